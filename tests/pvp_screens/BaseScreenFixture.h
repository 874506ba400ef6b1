#pragma once
#include <memory>
#include <string>

#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "missions/TutorialManager.h"
#include "pvp_screens/PlayerBaseUIController.h"
#include "pvp_screens/PlayerBaseUpgradePopup.h"
#include "support/EngineTest.h"

namespace basetest {

/// A menu canvas with the shipped base screen and base popups, the shipped catalogue, a game state that
/// ticks the persistent timers, and a profile with a wallet.
class BaseScreenTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads the menu scene (the base screen hidden) and makes the game state and the timers.
    void LoadMenu();
    /// Shows the base screen and runs its first frame.
    void OpenBase();
    /// Hides the base screen (another menu screen is shown).
    void HideBase();
    /// Leaves the menu scene and starts again: the timers and the profile are read back from the store.
    void Restart();
    /// Frames of one second each.
    void Seconds(int n) { Frames(n, 1.0); }

    PlayerBaseUIController* Base() const { return PlayerBaseUIController::Instance(); }
    PlayerBaseUpgradePopup* Popup() const { return Base() ? Base()->upgradePopup.get() : nullptr; }
    /// Presses a button of the open upgrade popup by its path under the popup.
    void Press(const std::string& path);
    engine::GameObject* PopupObject(const std::string& path) const;
    TutorialManager* AddTutorial(int state);
    PvPUpgradeData Saved(const std::string& suffix) const;
    const CurrencyHolder& Wallet() const { return *profile->Wallet(); }

    GlobalManager* gm = nullptr;
    std::shared_ptr<PlayerProfile> profile;
    std::shared_ptr<TimerManager> timers;
};

}  // namespace basetest
