#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/foundations/LocalizationManager.h"
#include "core/persistence/PvPUpgradeData.h"
#include "engine/Debug.h"
#include "pvp_screens/PlayerPVPUpgradeData.h"

/// What the four kinds of base part share: the typed ladder of the tier, the typed current and next row
/// (the same rows as the base's), and the part's saved record in the player profile.
template <class Row>
class PlayerTypedUpgradeData : public PlayerPVPUpgradeData {
public:
    std::vector<Row> progressionData;
    const Row* currentUpgradedata = nullptr;
    const Row* nextUpgradedata = nullptr;
    /// The part's record in the player profile.
    std::shared_ptr<PvPUpgradeData> m_profileRecord;

    /// One level up, the record written, the running upgrade dropped.
    void Update() override {
        SetNextUpgrade();
        SavePlayerProfile();
        RemovePendingUpgrade();
    }
    using PlayerPVPUpgradeData::Update;

    void SetPendingUpgradeTimer(const std::string& timerKey, int m_totaltime,
                                CompletionCallback upgradeCompleteCallback) override {
        PlayerPVPUpgradeData::SetPendingUpgradeTimer(timerKey, m_totaltime,
                                                     std::move(upgradeCompleteCallback));
        m_profileRecord->m_pendingUpgradekey = timerKey;
        SavePvpProfile();
    }

    void RemovePendingUpgrade() override {
        PlayerPVPUpgradeData::RemovePendingUpgrade();
        m_profileRecord->m_pendingUpgradekey.clear();
        SavePvpProfile();
    }

    /// Nothing at the top level; else the next row becomes the current one.
    virtual void SetNextUpgrade() {
        if (isMaxoutUpgrade()) return;
        const Row* next = nextUpgradedata ? nextUpgradedata : GetNextUpgrade();
        if (!next) {
            engine::Debug::LogError("PlayerPVPUpgradeData: " + key + " has no row at level " +
                                    std::to_string(playerNextupgradelevel()));
            return;
        }
        currentUpgradedata = next;
        UpdatePlayerDataAndUI(next);
        nextUpgradedata = GetNextUpgrade();
        nextBasePVPupgradedata = nextUpgradedata;
    }

    /// The record takes the current row's key and the level.
    void SavePlayerProfile() {
        // Without a current row (an empty ladder) the saved key stays as it was rather than emptied.
        if (!currentUpgradedata) return;
        m_profileRecord->m_upgradeKey = currentUpgradedata->m_key;
        m_profileRecord->m_upgradeLevel = playerUpgradelevel;
        SavePvpProfile();
    }

    /// The first row at the next level, or none.
    const Row* GetNextUpgrade() const {
        for (const auto& row : progressionData)
            if (row.UpgradeLevel() == playerNextupgradelevel()) return &row;
        return nullptr;
    }

protected:
    PlayerTypedUpgradeData(const char* nameKey, std::vector<Row> rows, std::shared_ptr<PvPUpgradeData> record,
                           CompletionCallback upgradeCompleteCallback)
        : progressionData(std::move(rows)), m_profileRecord(std::move(record)) {
        key = LocalizationManager::GetTranslation(nameKey);
        if (!m_profileRecord) m_profileRecord = std::make_shared<PvPUpgradeData>();
        playerUpgradelevel = LevelWithARow(m_profileRecord->m_upgradeLevel);
        for (const auto& row : progressionData) {
            if (row.UpgradeLevel() == playerUpgradelevel) currentUpgradedata = &row;
            if (row.UpgradeLevel() == playerUpgradelevel + 1) nextUpgradedata = &row;
            totalthreatrating += row.ThreatRating();
            if (row.UpgradeLevel() <= playerUpgradelevel) playerthreatrating += row.ThreatRating();
            if (row.UpgradeLevel() > maxUpgradelevel) maxUpgradelevel = row.UpgradeLevel();
        }
        currentBasePVPupgradedata = currentUpgradedata;
        nextBasePVPupgradedata = nextUpgradedata;
        SavePlayerProfile();
        // An upgrade that was running when the tier state was last built is taken up again.
        const std::string pending = m_profileRecord->m_pendingUpgradekey;
        SetPendingUpgradeTimer(pending, GetPendingTotalTime(pending), std::move(upgradeCompleteCallback));
    }

private:
    /// The saved level when the ladder has a row for it; else the highest level below it that has one (the
    /// first row's when none), with one logged line.
    int LevelWithARow(int saved) const {
        const Row* best = nullptr;
        for (const auto& row : progressionData) {
            if (row.UpgradeLevel() == saved) return saved;
            if (row.UpgradeLevel() < saved && (!best || row.UpgradeLevel() > best->UpgradeLevel()))
                best = &row;
        }
        if (!best && !progressionData.empty()) best = &progressionData.front();
        engine::Debug::LogError("PlayerPVPUpgradeData: " + key + " has no row at the saved level " +
                                std::to_string(saved) +
                                (best ? ", it stands at level " + std::to_string(best->UpgradeLevel()) : ""));
        return best ? best->UpgradeLevel() : saved;
    }
};
