/*
 * Runs the shipped menu scene on its result screen and follows a finished match from the result
 * view through the reward screen to the map. A test sets the match's data, Open loads the scene
 * and by default presses the view's next button, and the counts then run by the scene's own
 * animation. Objects are found by hierarchy path and operated through their buttons or the Escape
 * key. Intel and victory points change only when the reward screen is left, so tests compare the
 * wallet before and after that step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PvPGameStateFixture.h"
#include "core/persistence/PlayerData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "pvp_screens/PVPRewardScreen.h"

namespace {

// Both prefixes end in a slash so that a relative path can be appended as it is.
constexpr const char* kPanel = "/Canvas/UGUIResultScreenPanel/";
constexpr const char* kPvp = "/Canvas/UGUIResultScreenPanel/RewardScreen/PVP/";

/// The shipped menu scene opened on the result screen after a PvP match, as the match's end leaves the
/// game state: the opponent's profile held, the end state recorded.
class ResultScreenSceneTest : public pvptest::PvPGameStateTest {
protected:
    void SetUp() override {
        PvPGameStateTest::SetUp();
        MakeMenuGameState();
        gm->m_IsPVP = true;
        gm->m_currentOpponentProfile = std::make_shared<PlayerProfile>();
        // Read as 02:05 by the match time text, 2 x 60 + 5 seconds.
        gm->currentPvpmatchsessiontime = 125.0f;
    }
    /// The menu opened on the result screen after a match that ended in `state`, and, unless the result
    /// view is to stay, moved on to the reward screen by the view's next.
    void Open(MissionState state, bool toReward = true) {
        // The end state and the forced screen must be in place before the scene loads, because the
        // menu opens on them while starting up.
        gm->lastmissionState = state;
        RawDataHandler::Instance()->ForceState = "UGUIResultScreenPanel";
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
        Frames(1);
        // Fetched again on each Open: a Single load replaces the scene, and the pointer from an
        // earlier one would refer to a destroyed screen.
        screen = engine::FindObjectOfType<PVPRewardScreen>(true);
        ASSERT_NE(screen, nullptr);
        if (!toReward) return;
        // The result view depends on the PvP flag, so a test for the campaign clears the flag
        // before calling Open.
        const std::string next =
            std::string(kPanel) + (gm->m_IsPVP ? "PVPResult" : "PVEResult") + "/Common/Next";
        ASSERT_TRUE(Shown(next));
        At(next)->GetComponent<engine::Button>()->Press();
        Frames(1);
    }
    /// The object at `path` under the PvP container, or at an absolute path; active or not.
    static engine::GameObject* At(const std::string& path) {
        // A leading slash marks an absolute path: "Time" becomes
        // "/Canvas/UGUIResultScreenPanel/RewardScreen/PVP/Time", while
        // "/Canvas/UGUIResultScreenPanel" is used unchanged. The comparison accepts hierarchy
        // paths with or without the first slash.
        const std::string full = !path.empty() && path.front() == '/' ? path : kPvp + path;
        for (auto* go : engine::GameObject::AllInScenes(true))
            if (go->transform()->HierarchyPath() == full.substr(1) ||
                go->transform()->HierarchyPath() == full)
                return go;
        return nullptr;
    }
    static std::string TextAt(const std::string& path) {
        auto* go = At(path);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // True only if the object and all its parents are active; a path that finds nothing counts as
    // not shown.
    static bool Shown(const std::string& path) {
        auto* go = At(path);
        return go && go->activeInHierarchy();
    }
    // Sixty frames to the second, so 1.6 seconds become 96 frames. A fraction of a frame is cut
    // off.
    void Seconds(double s) { Frames(static_cast<int>(s * 60), 1.0 / 60); }
    // Usable only once the buttons are revealed. The frames after the press let the change of
    // screen take place.
    void PressContinue() {
        ASSERT_TRUE(Shown("Buttons/Continue"));
        At("Buttons/Continue")->GetComponent<engine::Button>()->Press();
        Frames(2);
    }
    PVPRewardScreen* screen = nullptr;
};

TEST_F(ResultScreenSceneTest, AVictoryCountsTheRewardThenTheVictoryPointsThenOffersContinueWhichPays) {
    Open(MissionState::Completed);
    ASSERT_TRUE(Shown("/Canvas/UGUIResultScreenPanel/RewardScreen/PVP"));
    EXPECT_FALSE(Shown("/Canvas/UGUIResultScreenPanel/RewardScreen/PVE"))
        << "the campaign view stays hidden in PvP";
    EXPECT_EQ(TextAt("User/Stamp/Label"), "VICTORY");
    EXPECT_EQ(TextAt("Opponent/Stamp/Label"), "DEFEAT");
    EXPECT_TRUE(Shown("User/Stamp"));
    EXPECT_TRUE(Shown("Opponent/Stamp"));
    EXPECT_EQ(TextAt("Time"), "02:05");
    const int reward = screen->rewardIntelvalue;
    ASSERT_GT(reward, 0);
    // With room in the vault the reward is paid whole, so the sums below need no cap.
    ASSERT_LT(100 + reward, 3000) << "the test wants room in the vault";
    EXPECT_EQ(TextAt("/Canvas/UGUIResultScreenPanel/RewardScreen/Wallet/Intel"), "100");

    // The scene's animation: the intel count half a second in, the victory points two seconds in.
    Seconds(0.3);
    EXPECT_EQ(TextAt("Reward"), "") << "nothing counted before the reveal";
    // About 1.9 seconds in: the intel count is finished, but the victory points have not begun, so
    // the buttons must still be hidden.
    Seconds(1.6);
    EXPECT_EQ(TextAt("Reward"), std::to_string(reward));
    EXPECT_EQ(TextAt("/Canvas/UGUIResultScreenPanel/RewardScreen/Wallet/Intel"),
              std::to_string(100 + reward));
    EXPECT_FALSE(Shown("Buttons")) << "continue waits for the victory points";
    Seconds(1.0);
    EXPECT_EQ(TextAt("User/VP"), "4") << "the points won, counted from 0";
    ASSERT_TRUE(Shown("Buttons"));
    // The wallet text already shows the new total here, while the wallet itself still holds the
    // old one.
    EXPECT_EQ(Intel(), 100) << "the counts do not pay";

    PressContinue();
    EXPECT_EQ(Intel(), 100 + reward);
    EXPECT_EQ(profile->m_pvpVictoryPoints, 4);
    EXPECT_EQ(Mainscript::ActiveScreen, "UGUIMapScreen");
    EXPECT_FALSE(Shown("/Canvas/UGUIResultScreenPanel"));
}

TEST_F(ResultScreenSceneTest, ADefeatRevealsNoRewardAndContinuePaysNothing) {
    // Open reloads the scene for each state, so the second round starts from a fresh screen, with
    // the wallet the first must have left at 100.
    for (MissionState state : {MissionState::Failed_HovrenKilled, MissionState::Invalid}) {
        SCOPED_TRACE(MissionManagerScript::MissionStateName(state));
        Open(state);
        EXPECT_EQ(TextAt("User/Stamp/Label"), "DEFEAT");
        EXPECT_EQ(TextAt("Opponent/Stamp/Label"), "VICTORY");
        EXPECT_TRUE(Shown("Buttons")) << "a defeat offers continue at once";
        Seconds(3.0);
        // A lost match is revealed with zeros; an aborted one raises no result and is not revealed.
        EXPECT_EQ(TextAt("Reward"), state == MissionState::Invalid ? "" : "0");
        PressContinue();
        EXPECT_EQ(Intel(), 100);
        EXPECT_EQ(profile->m_pvpVictoryPoints, 0);
        EXPECT_EQ(Mainscript::ActiveScreen, "UGUIMapScreen");
    }
}

TEST_F(ResultScreenSceneTest, TheBackKeySettlesAVictoryOnceAsContinueDoes) {
    Open(MissionState::Completed_Survival);
    const int reward = screen->rewardIntelvalue;
    Seconds(3.0);
    // The key takes the same way out as continue, so it has to pay the same amount and lead to the
    // same screen.
    engine::InputDriver::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(Intel(), 100 + reward);
    EXPECT_EQ(profile->m_pvpVictoryPoints, 4);
    EXPECT_EQ(Mainscript::ActiveScreen, "UGUIMapScreen");
    screen->GoToMapScreen();  // continue reached again on the same showing
    EXPECT_EQ(Intel(), 100 + reward);
}

TEST_F(ResultScreenSceneTest, TheResultViewShowsThePvpIntelWonAsGemsStolenAndTheCampaignReward) {
    const std::string view = std::string(kPanel) + "PVPResult";
    // A PvP match: a win names the intel won, adds it to the gems stolen and continue pays that amount; a
    // defeat adds nothing.
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "won" : "lost");
        gm->m_IsPVP = true;
        gm->m_isPVEMissionWon = win;
        // Starting from 7 instead of 0 shows that the win is added to the total and does not
        // replace it.
        profile->PlayerData()->SetGemsStolen(7);
        profile->Wallet()->m_intelCurrency = 100;
        // Passing false stops at the result view, which would otherwise be left before it could be
        // checked.
        Open(win ? MissionState::Completed : MissionState::Failed_HovrenKilled, false);
        ASSERT_TRUE(Shown(view));
        EXPECT_EQ(Shown(view + "/Victory"), win);
        EXPECT_EQ(Shown(view + "/Defeat"), !win);
        EXPECT_FALSE(Shown(std::string(kPanel) + "PVEResult"));
        EXPECT_FALSE(Shown(std::string(kPanel) + "RewardScreen")) << "the reward screen waits for next";
        // The amount is taken from the text on screen and compared with the payment later, so what
        // is displayed and what is paid cannot drift apart unnoticed.
        const int stolen = win ? std::stoi(TextAt(view + "/Victory/GemsStolen")) : 0;
        if (win) {
            EXPECT_GT(stolen, 0);
        }
        // The total has already grown while the view is open, before next or continue is pressed.
        EXPECT_EQ(profile->PlayerData()->GemsStolen(), 7 + stolen);

        At(view + "/Common/Next")->GetComponent<engine::Button>()->Press();
        Frames(1);
        EXPECT_FALSE(Shown(view));
        ASSERT_TRUE(Shown("/Canvas/UGUIResultScreenPanel/RewardScreen/PVP"));
        Seconds(3.0);
        PressContinue();
        EXPECT_EQ(Intel(), 100 + stolen) << "the amount shown is the amount paid";
        EXPECT_EQ(profile->PlayerData()->GemsStolen(), 7 + stolen) << "counted once";
    }

    // A campaign win: the icon of the reward's first non-zero currency (premium, grind, intel) and its
    // amount, with the player XP.
    struct Case {
        // The initialisers are in the order grind, premium, intel, which differs from the order in
        // which the view looks for a non-zero amount.
        CurrencyHolder reward;
        const char* icon;
        const char* amount;
    };
    // The choice goes by order and not by size: {400, 50, 0} shows 50 premium although there is
    // more grind, and {0, 1, 9} shows 1 premium instead of 9 intel.
    for (const Case& c : {Case{{300, 0, 0}, "GrindIcon", "300"}, Case{{400, 50, 0}, "PremiumIcon", "50"},
                          Case{{0, 0, 120}, "IntelIcon", "120"}, Case{{0, 1, 9}, "PremiumIcon", "1"}}) {
        SCOPED_TRACE(c.icon + std::string(" ") + c.amount);
        gm->m_IsPVP = false;
        gm->m_isPVEMissionWon = true;
        auto mission = std::make_shared<MissionData>();
        mission->m_key = "probe";
        *mission->MissionReward().m_currencyReward = c.reward;
        mission->MissionReward().m_playerXPAmount = 20;
        gm->m_CurrentSelectedMission = mission;
        Open(MissionState::Completed, false);
        const std::string pve = std::string(kPanel) + "PVEResult";
        ASSERT_TRUE(Shown(pve + "/Victory"));
        EXPECT_FALSE(Shown(pve + "/Defeat"));
        EXPECT_FALSE(Shown(view));
        // Checks all three icons each time, so an icon left on beside the right one is noticed as
        // well.
        for (const std::string icon : {"GrindIcon", "PremiumIcon", "IntelIcon"})
            EXPECT_EQ(Shown(pve + "/Victory/" + icon), icon == c.icon) << icon;
        EXPECT_EQ(TextAt(pve + "/Victory/Reward"), c.amount);
        EXPECT_EQ(TextAt(pve + "/Victory/PlayerXP"), "20");
    }
}

TEST_F(ResultScreenSceneTest, TheBackKeyOnTheResultViewOpensTheRewardScreenAndSettlesNothing) {
    gm->m_IsPVP = false;
    gm->m_isPVEMissionWon = true;
    auto mission = std::make_shared<MissionData>();
    mission->m_key = "probe";
    mission->MissionReward().m_currencyReward->m_grindCurrency = 300;
    gm->m_CurrentSelectedMission = mission;
    // Noted before the scene opens, so a payment made while the view appears would also show.
    const int grind = profile->Wallet()->m_grindCurrency;
    Open(MissionState::Completed, false);
    // On this view Escape acts as next does, and must not lead to the map, because the mission's
    // reward has yet to be settled.
    engine::InputDriver::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_TRUE(PopupController::Instance() == nullptr || PopupController::Instance()->popUpHistory.empty())
        << "no navigation away from an unsettled mission";
    EXPECT_FALSE(Shown(std::string(kPanel) + "PVEResult"));
    EXPECT_TRUE(Shown(std::string(kPanel) + "RewardScreen/PVE"));
    EXPECT_EQ(Mainscript::ActiveScreen, "UGUIResultScreenPanel");
    EXPECT_EQ(profile->Wallet()->m_grindCurrency, grind) << "only the reward screen's continue pays";
}

}  // namespace
