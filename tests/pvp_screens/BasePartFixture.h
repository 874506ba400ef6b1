/*
 * Declares test doubles that log or count the calls a base part makes, and the fixture that hosts
 * such a part. A test lets the part call the doubles and then compares the recorded calls in
 * order, or reads the stored record back through Saved.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PVPUpgradeUIButton.h"
#include "pvp_screens/PVPUpgradeUIDisplayGroup.h"
#include "pvp_screens/PlayerBaseUIController.h"
#include "support/EngineTest.h"

namespace basetest {

/// A part button that records what the part asks of it.
class RecordingButton : public PVPUpgradeUIButton {
public:
    // One short text per call, in call order, so a test can compare the whole sequence at once.
    std::vector<std::string> calls;
    std::vector<float> sliderValues;
    std::string lastStatus;
    void Update(PlayerPVPUpgradeData* part, bool interactable) override;
    void SetButtonInteraction(bool interactable) override {
        calls.push_back(interactable ? "interaction on" : "interaction off");
    }
    void Init(const BasePvPUpgradeData* row) override;
    void EntryAnimation(PlayerPVPUpgradeData*) override { calls.push_back("entry"); }
    void Reset() override { calls.push_back("reset"); }
    void UpdateSlider(const std::string& key, int total) override;
};

class RecordingPanel : public PVPUpgradeUIDisplayGroup {
public:
    int updates = 0;
    // An update counts when it is for the part the panel currently has selected; updates for other
    // parts leave the count alone.
    void Update(PlayerPVPUpgradeData* part) override {
        if (part == selectedUpgradeData) ++updates;
    }
};

/// A game state (which ticks the persistent timers) with a profile, and the base screen as host.
class BasePartTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class Row>
    static std::vector<Row> Ladder(const std::string& prefix, const std::vector<int>& ratings) {
        // The index serves as both key suffix and level: Ladder("C", {10, 20}) gives C0 at level 0
        // rated 10 and C1 at level 1 rated 20. Empty ratings give no rows.
        std::vector<Row> rows(ratings.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_key = prefix + std::to_string(i);
            rows[i].m_upgradeLevel = static_cast<int>(i);
            rows[i].m_threatRating = ratings[i];
        }
        return rows;
    }
    /// The record as written to the preferences store.
    PvPUpgradeData Saved(const std::string& suffix) const {
        // Loading into a new record shows what was stored, not what the profile holds in memory.
        PvPUpgradeData d;
        d.LoadData(profile->PlayerKey() + suffix);
        return d;
    }

    // Raw pointers here refer to components of scene objects; the profile and timers are shared
    // with the game state and AsyncController.
    GlobalManager* gm = nullptr;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<TimerManager> timers;
    PlayerBaseUIController* screen = nullptr;
};

}  // namespace basetest
