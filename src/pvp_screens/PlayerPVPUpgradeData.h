#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class BasePvPUpgradeData;
class PVPUpgradeUIButton;
class PVPUpgradeUIDisplayGroup;
namespace engine {
class Behaviour;
}

/// The player's state of one base part inside the current tier: current and next row, levels, threat
/// ratings, the running timed upgrade, and the part's button and the details panel it refreshes. Parts are
/// held by std::shared_ptr (the button routine keeps only a weak one across its waits).
class PlayerPVPUpgradeData : public std::enable_shared_from_this<PlayerPVPUpgradeData> {
public:
    using CompletionCallback = std::function<void()>;

    PlayerPVPUpgradeData() = default;
    PlayerPVPUpgradeData(const PlayerPVPUpgradeData&) = delete;
    PlayerPVPUpgradeData& operator=(const PlayerPVPUpgradeData&) = delete;
    virtual ~PlayerPVPUpgradeData();

    /// The part's localised name.
    std::string key;
    int totalthreatrating = 0;
    /// Threat rating reached: the rows up to the part's level.
    int playerthreatrating = 0;
    int maxUpgradelevel = 0;
    int playerUpgradelevel = 0;
    const BasePvPUpgradeData* currentBasePVPupgradedata = nullptr;
    /// None at the top level.
    const BasePvPUpgradeData* nextBasePVPupgradedata = nullptr;
    /// Bound after construction; screen widgets the part only refers to.
    PVPUpgradeUIButton* objUIbutton = nullptr;
    PVPUpgradeUIDisplayGroup* objUIdisplaygroup = nullptr;
    /// Base timer key of the running upgrade; empty when none.
    std::string pendingUpgradetimestring;
    int totaltime = 0;
    bool isRoutineRuning = false;

    int playerNextupgradelevel() const { return playerUpgradelevel + 1; }
    bool isMaxoutUpgrade() const { return playerUpgradelevel >= maxUpgradelevel; }
    int Totaltime() const { return totaltime; }
    /// "key_gated" at the top level, else reached / total in units ("30/60", "12.5K/20K").
    std::string threatRatingstringRatio() const;

    void InitUI(bool interactable);
    /// Refreshes the button and shows this part in the details panel; the pending timer key.
    std::string UpdateUI();
    virtual void EntryAnimation();
    /// Gives the button the interface selection when `other` is this part.
    void Update(const PlayerPVPUpgradeData* other);
    /// One level step applied (an upgrade bought or finished); the base only drops the running upgrade.
    virtual void Update();
    virtual void Refresh(int /*upgradelevel*/) {}
    virtual void SetPendingUpgradeTimer(const std::string& timerKey, int m_totaltime,
                                        CompletionCallback upgradeCompleteCallback);
    virtual void RemovePendingUpgrade();

    void UpdatePlayerDataAndUI(const BasePvPUpgradeData* row);
    void UpdatePlayerDataAndUI(const BasePvPUpgradeData* row, const BasePvPUpgradeData* nextRow);
    /// Starts the once-a-second button routine on the host unless it runs already (or `forceStart`).
    void UpdateUpgradeTimer(engine::Behaviour* host, bool forceStart);
    void UpdateUISlider();

    /// The full length in seconds named by a base timer key (its last field); 0 for an empty key.
    static int GetPendingTotalTime(const std::string& key);
    /// Writes the profile's base records (`PlayerProfile.SavePvpData`).
    static void SavePvpProfile();

protected:
    engine::Routine RoutineUpgradeTimer();
    /// One step of the routine: false when it has to end.
    bool RoutineStep();

private:
    engine::Ref<engine::Behaviour> m_routineHost;
    engine::Coroutine m_routine;
};
