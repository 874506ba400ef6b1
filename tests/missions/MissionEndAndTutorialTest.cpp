/*
 * Plays the end of a mission, the back key in a level and the tutorial's state changes on objects
 * built in code, advancing game time in steps of mostly 0.02 s. A mission end event goes to the
 * HUD panel, which waits for a time that depends on the end state and then hands the state to the
 * result overlay; the overlay shows the outcome and leaves by setting a forced UI state and the
 * next level. The event lists are shared beyond a single fixture, so fixtures that subscribe also
 * unsubscribe in their teardown. Time spans are checked by counting frames on either side of the
 * expected moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/MessageManagerScript.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/panels/IngameController.h"
#include "missions/MissionData.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/ResultScreen.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "services/NativePlugins.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using State = MissionManagerScript::MissionState;
using MM = MessageManagerScript;
using TS = TutorialManager::TutorialState;

/// A level's HUD panel and result overlay; records when the overlay receives the end state.
class MissionEndTest : public testsupport::EngineTest {
protected:
    // Also called in the middle of a test to rebuild the scene, so it has to assign every member
    // again. The closing frame lets the new components run once before a test raises events.
    void SetUp() override {
        EngineTest::SetUp();
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
        gm->m_CurrentSelectedMission->m_key = "m1";
        raw = GameObject::Create("Raw")->AddComponent<RawDataHandler>();
        overlay = GameObject::Create("ResultOverlay")->AddComponent<ResultScreen>();
        hudObject = GameObject::Create("QM7_HUDMainMenuPanel");
        panel = hudObject->AddComponent<D_Panel_HUDMainMenu>();
        panel->resultScreen = overlay;
        Frames(1, 0.02);
    }
    void TearDown() override {
        // The time scale is global: a value left by a mission end would stretch or stop the
        // timings of the next test.
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }
    /// Seconds of game time from now until the overlay gets the hand-over (-1: not within `limit`).
    float HandOverAfter(float limit) {
        const float start = engine::Time::time();
        // Only hand-overs logged after this point count. One that happens inside the event call
        // itself is missed, which is why the abort test looks at the overlay directly.
        const int before = CountLogged("handed to the result overlay");
        // A limit of 2 s gives 100 frames plus 2 spare ones. The log is checked before each frame,
        // so the time returned is that of the frame in which the message appeared.
        for (int i = 0; i < static_cast<int>(limit / 0.02f) + 2; ++i) {
            if (CountLogged("handed to the result overlay") > before) return engine::Time::time() - start;
            Frames(1, 0.02);
        }
        return -1.0f;
    }

    GlobalManager* gm = nullptr;
    RawDataHandler* raw = nullptr;
    ResultScreen* overlay = nullptr;
    GameObject* hudObject = nullptr;
    D_Panel_HUDMainMenu* panel = nullptr;
};

TEST_F(MissionEndTest, HandOverWaitsByEndState) {
    struct Case {
        State state;
        // Game seconds: waits of 0.5, 3 and 9 s, each with the one frame added. The tolerance of
        // 0.03 used below is one and a half frames.
        float seconds;
    };
    // One frame (0.02 s) plus the wait of the state.
    for (const Case& c : {Case{State::Failed_TimeExpired, 0.52f}, Case{State::Completed, 3.02f},
                          Case{State::Failed_HovrenKilled, 9.02f}}) {
        SCOPED_TRACE(MissionManagerScript::MissionStateName(c.state));
        MM::MissionEndEvent(c.state);
        EXPECT_TRUE(panel->missionOver);
        // The limit lies above the longest wait, so a hand-over that never comes shows up as -1
        // and not as a cut-off time.
        EXPECT_NEAR(HandOverAfter(12.0f), c.seconds, 0.03f);
        EXPECT_EQ(overlay->localstoreendstate, c.state);
        // Gives each case a new scene without a finished mission in it. The last SetUp is matched
        // by the TearDown the test framework runs.
        TearDown();
        SetUp();
    }
}

TEST_F(MissionEndTest, AnAbortHandsOverAtOnceAndTheOverlayLeavesAfterFourSeconds) {
    // No frame runs between the event and the next check, so the hand-over must happen within the
    // event call.
    MM::MissionEndEvent(State::Invalid);
    EXPECT_EQ(overlay->localstoreendstate, State::Invalid);
    // 1300 frames are 26 s, one more than the 25 s the three waits add up to.
    Frames(1300, 0.02);  // 20 s to the title, 1 s to the loss text, 4 s to the leave
    EXPECT_TRUE(gm->m_IsAbortedMission);
    EXPECT_EQ(gm->lastmissionState, State::Invalid);
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad", ""), "MainUI");
}

TEST_F(MissionEndTest, BackOnlineTheOverlayLeavesOnceAndStopsListening) {
    // The snapshot may be null when nobody listens, which counts as zero.
    auto listeners = [] {
        auto list = AsyncController::OnNetworkEventTrigger.Snapshot();
        return list ? list->size() : 0u;
    };
    // Taken before subscribing, so getting back to this number proves that exactly the overlay's
    // subscription is gone.
    const auto before = listeners();
    AsyncController::OnNetworkEventTrigger.Subscribe(overlay, &ResultScreen::GotoMenu);
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::OFFLINE);
    // 5 s, longer than the 4 s the leave routine takes; a leave wrongly begun while offline would
    // have set ForceState by now.
    Frames(250, 0.02);
    EXPECT_EQ(raw->ForceState, "") << "offline: the overlay stays";
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::ONLINE);
    EXPECT_EQ(listeners(), before) << "the handler took itself off";
    // 210 frames are 4.2 s, just past the wait.
    Frames(210, 0.02);  // the leave routine's 4 s
    EXPECT_EQ(raw->ForceState, "UGUIResultScreenPanel");
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad", ""), "MainUI");
}

TEST_F(MissionEndTest, AHiddenHudStillHandsOver) {
    // Hidden before the event arrives: the panel must still receive it and keep the same 0.5 s
    // wait as when visible.
    hudObject->SetActive(false);
    MM::MissionEndEvent(State::Failed_TimeExpired);
    EXPECT_NEAR(HandOverAfter(2.0f), 0.52f, 0.03f);
}

TEST_F(MissionEndTest, HidingTheHudDuringTheSequenceStillHandsOver) {
    // Here the wait has already begun when the panel's object is switched off, so the sequence
    // must not depend on that object staying active.
    MM::MissionEndEvent(State::Completed);
    hudObject->SetActive(false);  // as the tutorial's aircraft switch does right after its win
    EXPECT_NEAR(HandOverAfter(4.0f), 3.02f, 0.03f);
}

TEST_F(MissionEndTest, TheReplayReportLeadsWithTheCategoryNameAndTheMissionKey) {
    struct Case {
        eMissionCategory category;
        const char* param;
    };
    // A value outside the list goes out as its number, as in the other mission reports.
    for (const Case& c :
         {Case{eMissionCategory::Mini_Boss, "Mini_Boss.m1"}, Case{eMissionCategory::None, "None.m1"},
          Case{static_cast<eMissionCategory>(42), "42.m1"}}) {
        SCOPED_TRACE(c.param);
        // Drops the calls recorded for the previous case; the expectation of exactly one event
        // below relies on it.
        services::NativePlugins::Reset();
        gm->m_CurrentSelectedMission->m_missionCategory = c.category;
        overlay->SendKVApveReplay();
        const auto sent = services::NativePlugins::Calls("_SendEvent");
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].args.size(), 5u);
        EXPECT_EQ(sent[0].args[0], "PVE_Mission_Replay");
        // The second argument is a list separated by semicolons, and only its first entry is
        // compared. Without a semicolon the whole argument would be compared.
        EXPECT_EQ(sent[0].args[1].substr(0, sent[0].args[1].find(';')), c.param);
    }
}

TEST_F(MissionEndTest, AWinShowsVictoryAfterOneSecondAndLeavesForTheResultScreen) {
    gm->m_isPVEMissionWon = true;
    overlay->SetPlayEndAnimation(State::Completed);
    // 45 frames are 0.9 s and the next 10 lead to 1.1 s, which puts the title's 1 s between the
    // two checks.
    Frames(45, 0.02);
    EXPECT_FALSE(Logged("result: key_victory"));
    Frames(10, 0.02);
    EXPECT_TRUE(Logged("result: key_victory"));
    // Emptied so that the value found at the end must come from the leave routine of this run.
    raw->ForceState.clear();
    // Brings the total to 5.1 s: the end state is already stored while the leave is still waiting.
    // The 60 frames after it reach 6.3 s, past the 6 s at which the forced state is due.
    Frames(200, 0.02);  // 1 s to the fade, 4 s to the leave
    EXPECT_EQ(gm->lastmissionState, State::Completed);
    Frames(60, 0.02);
    EXPECT_EQ(raw->ForceState, "UGUIResultScreenPanel");
}

TEST_F(MissionEndTest, ALossShowsTheLastObjectivesReasonWithTheDefeatTitle) {
    // Starts inactive because the test takes the label's active state as the sign that a reason is
    // shown.
    auto* reason = GameObject::Create("FailedInfo");
    reason->SetActive(false);
    overlay->failedText = GameObject::Create("Failed")->AddComponent<engine::Text>();
    overlay->failedTextInfo = reason->AddComponent<engine::Text>();
    auto timeOut = engine::DataAsset::CreateInstance<MissionObjectiveBase>();
    timeOut->m_loseResultKey = "key_result_time_expired";
    struct Case {
        bool won, objective;
        std::string reason;  // shown text, empty when the label stays hidden
    };
    // Only a loss with a known last objective shows a reason. A loss without one has no text to
    // show, and a win ignores the objective even though it carries a lose key.
    for (const Case& c :
         {Case{false, true, "key_result_time_expired"}, Case{false, false, ""}, Case{true, true, ""}}) {
        SCOPED_TRACE(std::string(c.won ? "won" : "lost") + (c.objective ? " with" : " without") +
                     " objective");
        // The label and its text survive from the case before, so both are reset; otherwise the
        // first case's reason would seem to appear in the second.
        reason->SetActive(false);
        overlay->failedTextInfo->SetText("");
        gm->m_isPVEMissionWon = c.won;
        gm->SetLastCompleteObjective(c.objective ? timeOut.get() : nullptr);
        overlay->SetPlayEndAnimation(c.won ? State::Completed : State::Failed_TimeExpired);
        // A win runs 50 + 30 frames (1.6 s) and a loss 1000 + 30 (20.6 s), which is 0.6 s after
        // the title either way. The following 30 frames pass the 1 s mark at which the loss text
        // is due.
        Frames(static_cast<int>((c.won ? 1.0f : 20.0f) / 0.02f) + 30, 0.02);  // the title, then 0.6 s
        EXPECT_FALSE(reason->activeSelf()) << "not before the loss text";
        Frames(30, 0.02);
        EXPECT_EQ(reason->activeSelf() ? overlay->failedTextInfo->text() : std::string(), c.reason);
        // Scheduled calls of this case would otherwise fire during the next one, which reuses the
        // same overlay. The overlay is switched back on for the same reason.
        overlay->CancelInvoke();
        overlay->gameObject()->SetActive(true);
    }
}

TEST_F(MissionEndTest, ReplayForcesTheConsumableScreenAndLossesInARowAreCounted) {
    // Three calls with the same mission key count up to 3; the changed key below starts again at 1
    // instead of 0, because that call is itself counted.
    for (int i = 0; i < 3; ++i) overlay->ButtonsActivate();
    EXPECT_EQ(gm->m_SuggestiveMissionRepeatCnt, 3);
    gm->m_CurrentSelectedMission->m_key = "m2";
    overlay->ButtonsActivate();
    EXPECT_EQ(gm->m_SuggestiveMissionRepeatCnt, 1);
    overlay->ButtonReplayClick();
    Frames(2);
    EXPECT_EQ(raw->ForceState, "UGUIConsumables");
}

/// The back key in a level.
class BackKeyTest : public MissionEndTest {
protected:
    void SetUp() override {
        // Must come first, since the controller is given the panel the base fixture creates.
        MissionEndTest::SetUp();
        ingame = GameObject::Create("IngameController")->AddComponent<IngameController>();
        ingame->m_HUD = panel;
        // The handler captures the fixture, so it has to be removed with the same owner and number
        // before the fixture is destroyed.
        MM::PauseGameEventList.Subscribe(this, 1, [this] { ++pauses; });
    }
    void TearDown() override {
        MM::PauseGameEventList.Unsubscribe(this, 1);
        MissionEndTest::TearDown();
    }
    void Back() {
        // The tap is only queued input; the controller reacts to it in the frame that follows.
        engine::InputDriver::TapKey(engine::KeyCode::Escape);
        Frames(1);
    }
    IngameController* ingame = nullptr;
    int pauses = 0;
};

TEST_F(BackKeyTest, WithoutACinematicControllerTheBackKeyPauses) {
    // With no cinematic controller in the scene the flag must stay false, or the back key would be
    // refused for the whole level.
    EXPECT_FALSE(ingame->isCinematic);
    Back();
    EXPECT_EQ(pauses, 1);
}

TEST_F(BackKeyTest, RefusedDuringACinematicAndTheEarlyTutorialAndIgnoredAfterTheEnd) {
    ingame->CameraEffectStart(CinematicController::ClipID::PVE_INTRO);
    Back();
    EXPECT_EQ(pauses, 0);
    // Ends the cinematic so that the next refusal can only come from the tutorial state.
    ingame->CameraEffectEnd(CinematicController::ClipID::PVE_INTRO);
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    // The two states used here mark the boundary: the back key is still refused in the first and
    // pauses in the second.
    tutorial->m_currentState = TS::S3_GO_TO_HOMESCREEN;
    Back();
    EXPECT_EQ(pauses, 0);
    tutorial->m_currentState = TS::S3_HOMESCREEN_MSG_1;
    Back();
    EXPECT_EQ(pauses, 1);
    // The tutorial state still permits a pause, so the unchanged count is due to this flag alone.
    panel->missionOver = true;
    Back();
    EXPECT_EQ(pauses, 1);
}

/// A tutorial manager with a short step list.
class TutorialTest : public testsupport::EngineTest {
protected:
    // Builds the steps in the order given. The manager begins at the first one, and SetNextState
    // moves along this list, so a test puts the state it wants to enter second.
    TutorialManager* Make(std::initializer_list<TS> states) {
        auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        for (TS s : states) {
            auto& step = tutorial->tutorialSteps.emplace_back();
            step.state = s;
            step.nextTutorialTriggerType = TutorialManager::TutorialSection::NextTriggerType::EventTrigger;
        }
        return tutorial;
    }
    // Once per test, however many managers it makes: a second subscription would outlive the fixture.
    void SetUp() override {
        EngineTest::SetUp();
        // Counts progression events, which lets a test show that a jump raised none.
        MM::TutorialProgressionEventList.Subscribe(this, 1, [this] { ++progressions; });
    }
    void TearDown() override {
        MM::TutorialProgressionEventList.Unsubscribe(this, 1);
        EngineTest::TearDown();
    }
    int progressions = 0;
};

TEST_F(TutorialTest, SteppingIntoTheCampaignEndCompletesTheTutorial) {
    // Completing the tutorial writes flags to the player's profile, so a manager with a profile
    // must exist first.
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    auto* tutorial = Make({TS::S5_REWARDS_5, TS::PVE_ENDS, TS::S6_LOADOUT_MSG});
    // One call is enough: entering PVE_ENDS carries on through the step after it, whose visit
    // count becomes 1, and finishes in the completed state.
    tutorial->SetNextState();
    EXPECT_EQ(tutorial->CurrentState(), TS::TUTORIAL_COMPLETED);
    EXPECT_EQ(tutorial->tutorialSteps[2].visitCount, 1);
    auto data = gm->m_playerProfile->PlayerData();
    EXPECT_TRUE(data->m_tutorialCompleted && data->m_isPvpFtueVisited && data->m_isBaseVisited);
    EXPECT_TRUE(TutorialManager::Get());
}

TEST_F(TutorialTest, JumpsToUnknownStatesChangeNothingAndToCompletedDestroyTheManager) {
    auto* tutorial = Make({TS::PVP_LEVEL_1, TS::CINE_START});
    // S4_CONSUMABLE is not among the steps, so the jump is dropped: the state stays and no
    // progression event goes out.
    tutorial->GoToState(TS::S4_CONSUMABLE, true, false);
    EXPECT_EQ(tutorial->CurrentState(), TS::PVP_LEVEL_1);
    EXPECT_EQ(progressions, 0);
    tutorial->GoToState(TS::TUTORIAL_COMPLETED, false, false);
    EXPECT_EQ(progressions, 0);
    // The removal is looked for after a frame, not directly after the jump.
    Frames(1);
    EXPECT_FALSE(TutorialManager::Get());
}

TEST_F(TutorialTest, ThePurchaseStepPaysItsGiftOnEveryProgressionEventInIt) {
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    auto* tutorial = Make({TS::S5_LOADOUT_ARROW, TS::S5_PURCHASE_POPUP, TS::S5_PURCHASE_MSG});
    Frames(1);
    // A reference into the wallet, so it follows each payment, while before is a copy of the
    // starting amount. It stays valid only as long as the profile is not replaced.
    const int& premium = gm->m_playerProfile->Wallet()->m_premiumCurrency;
    const int before = premium;
    tutorial->SetNextState();
    EXPECT_EQ(premium, before + 2) << "the entry";
    // Two events at 2 each add 4 to the 2 paid on entry, which makes 6.
    MM::TutorialProgressionEvent();
    MM::TutorialProgressionEvent();
    EXPECT_EQ(premium, before + 6) << "each further event in the step";
    tutorial->SetNextState();
    MM::TutorialProgressionEvent();
    EXPECT_EQ(premium, before + 6) << "nothing once the step is left";
    // Jumping back counts as an entry like stepping in, so the total goes from 6 to 8 within the
    // same run.
    tutorial->GoToState(TS::S5_PURCHASE_POPUP, false, false);
    EXPECT_EQ(premium, before + 8) << "a new entry pays again";
}

// The checkpoint lies before the purchase step: a restart after the gift replays the step's entry, which
// pays nothing, whether the run ended with a save or not.
TEST_F(TutorialTest, ThePurchaseGiftAnEarlierRunPaidIsNotPaidAgainWhenARestartReplaysTheStep) {
    // Preferences outlast a single test; a record of a gift already paid would keep the first run
    // below from paying it.
    engine::PlayerPrefs::DeleteAll();
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    gm->m_playerProfile->Wallet()->m_premiumCurrency = 5;
    // Stores the 5 so that the reloads below have a starting amount: 5 plus the gift of 2 gives
    // the 7 expected from every run.
    gm->m_playerProfile->SavePlayerData();
    auto run = [&](bool savedBeforeTheStep) {
        // With true, the run begins from a profile read afresh from the store; with false, it goes
        // on with the one already in memory.
        if (savedBeforeTheStep) {
            gm->m_playerProfile = std::make_shared<PlayerProfile>();
            gm->m_playerProfile->LoadPlayerData();
        }
        auto* tutorial = Make({TS::S5_LOADOUT_ARROW, TS::S5_PURCHASE_POPUP, TS::S5_PURCHASE_MSG});
        Frames(1);
        tutorial->SetNextState();
        gm->m_playerProfile->SavePlayerData();  // the frame's commit
        // Takes effect at once, so the old manager cannot answer events meant for the one the next
        // run creates.
        engine::Object::DestroyImmediate(tutorial->gameObject());
        // Killed: the next start reads the store.
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        // The wallet in memory has been thrown away, so the amount returned is what was really
        // saved.
        gm->m_playerProfile->LoadPlayerData();
        return gm->m_playerProfile->Wallet()->m_premiumCurrency;
    };
    EXPECT_EQ(run(false), 7) << "the first run pays the gift";
    EXPECT_EQ(run(false), 7) << "the restart replays the entry";
    EXPECT_EQ(run(true), 7) << "and again";
    // Within the run that skipped the replayed gift, a further event in the step still pays (as in play
    // it never comes).
    auto* tutorial = Make({TS::S5_LOADOUT_ARROW, TS::S5_PURCHASE_POPUP, TS::S5_PURCHASE_MSG});
    Frames(1);
    tutorial->SetNextState();
    // Entering the step pays nothing here because an earlier run did. The event after it still
    // adds 2, giving 9.
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_premiumCurrency, 7);
    MM::TutorialProgressionEvent();
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_premiumCurrency, 9);
}

}  // namespace
