/*
 * Runs the HUD canvas as the campaign levels load it and checks that its panels are wired to each
 * other and to the message hub. Most tests share a fixture that instantiates the canvas template,
 * counts pause and resume events and presses the back key through the input driver; they look
 * parts up by path and read their active flags, texts and colours. The last two fixtures load
 * small scenes written as JSON, because restarting a level and the build order of a level only
 * show through the scene manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/units/HealthScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/state/GlobalManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/framework/F_PanelManager.h"
#include "hud/framework/F_StateManager.h"
#include "hud/panels/D_Panel_HUDFadeToBlack.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/panels/D_Panel_HUDMissionEndMenu.h"
#include "hud/panels/D_Panel_HUDPauseMenu.h"
#include "hud/panels/IngameController.h"
#include "hud/status/HUDHealth.h"
#include "hud/weapons/WeaponSelectButtonScript.h"
#include "menu/popups/PopupController.h"
#include "missions/CinematicController.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "missions/TutorialManager.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using State = MissionManagerScript::MissionState;
using TS = TutorialManager::TutorialState;

/// The campaign levels' shared HUD canvas, made from its template; counts pause and resume events.
class LevelHudPanelsTest : public testsupport::EngineTest {
protected:
    // GlobalManager and its selected mission exist before the canvas is made, so that panels can
    // find them as they start. If the template is missing, the fatal assertion makes GoogleTest
    // skip the test body, so the tests use canvas without checking it.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::InputDriver::Reset();
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
        canvas =
            engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Levels/CampaignLevelCanvas"));
        ASSERT_NE(canvas, nullptr);
        Frames(1);
        // Subscribed only after the first frame, so that events raised during start-up are not
        // counted.
        MM::PauseGameEventList.Subscribe(this, 1, [this] { ++pauses; });
        MM::UnPauseGameEventList.Subscribe(this, 1, [this] { ++resumes; });
    }
    // The event lists are static and outlive the test, while the handlers capture this; they must
    // be removed before the fixture is destroyed. The input driver is reset as well, so that no
    // key state leaks into the next test.
    void TearDown() override {
        MM::PauseGameEventList.Unsubscribe(this, 1);
        MM::UnPauseGameEventList.Unsubscribe(this, 1);
        engine::InputDriver::Reset();
        EngineTest::TearDown();
    }
    // Returns null when the path does not exist. Several tests use this to assert that a part is
    // present before they dereference it.
    GameObject* Child(const std::string& path) const {
        auto* t = canvas->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    void Back() {
        engine::InputDriver::TapKey(engine::KeyCode::Escape);
        Frames(2);  // the release lands a frame after the press
    }
    // Counts the popups of the menu's PopupController; the framework's F_StateManager keeps a
    // separate history.
    static std::size_t Popups() { return PopupController::Instance()->popUpHistory.size(); }

    GlobalManager* gm = nullptr;
    GameObject* canvas = nullptr;
    int pauses = 0;
    int resumes = 0;
};

TEST_F(LevelHudPanelsTest, TheBackKeyPausesAndClosesPopupsOneAtATime) {
    auto* ingame = Child("IngameController")->GetComponent<IngameController>();
    ASSERT_NE(ingame, nullptr);
    ASSERT_TRUE(ingame->m_HUD) << "wired to the level's HUD panel";
    EXPECT_FALSE(ingame->isCinematic) << "no Hovren with a cinematic controller here";

    Back();
    EXPECT_EQ(pauses, 1);
    ASSERT_EQ(Popups(), 1u);
    EXPECT_EQ(PopupController::Instance()->popUpHistory.back()->name(), "UGUIPauseMenu(Clone)");

    // Opened through the controller instead of the key, this adds a second popup without a second
    // pause event, as the final count of pauses confirms.
    PopupController::Instance()->ActivatePopup("UGUIPauseMenu");
    ASSERT_EQ(Popups(), 2u);
    Back();
    EXPECT_EQ(Popups(), 1u) << "only the top one closes";
    EXPECT_EQ(resumes, 0);
    Back();
    EXPECT_EQ(Popups(), 0u);
    EXPECT_EQ(resumes, 1) << "the last popup resumes the game";
    EXPECT_EQ(pauses, 1);
}

TEST_F(LevelHudPanelsTest, TheBackKeyIsRefusedInTheIntroAndTheEarlyTutorialAndIgnoredAfterTheEnd) {
    auto* ingame = Child("IngameController")->GetComponent<IngameController>();
    ingame->CameraEffectStart(CinematicController::ClipID::PVE_INTRO);
    Back();
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(Popups(), 0u);
    // Ending the intro must lift the refusal, or the later tutorial state could not pause either.
    ingame->CameraEffectEnd(CinematicController::ClipID::PVE_INTRO);

    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    struct Case {
        TS state;
        int pauses;
    };
    // The expected number of pauses doubles as the expected number of popups: a refused press
    // gives 0 of both, an accepted one 1 of both.
    for (const Case& c : {Case{TS::S3_GO_TO_HOMESCREEN, 0}, Case{TS::S3_HOMESCREEN_MSG_1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        pauses = 0;
        tutorial->m_currentState = c.state;
        Back();
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(Popups(), static_cast<std::size_t>(c.pauses));
        // Closes the pause menu opened by the accepted press; otherwise the next press would close
        // it instead of trying to pause.
        if (Popups()) Back();
    }
    pauses = 0;
    // The flag sits on the HUD panel, not on the controller, so this also depends on m_HUD being
    // wired.
    ingame->m_HUD->missionOver = true;
    Back();
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(Popups(), 0u);
}

TEST_F(LevelHudPanelsTest, TheMissionEndMenuShowsTheResultAndAppendsEachReason) {
    auto* menu = Child("MissionEndMenu")->GetComponent<D_Panel_HUDMissionEndMenu>();
    ASSERT_NE(menu, nullptr);
    auto* failed = Child("MissionEndMenu/Failed")->GetComponent<engine::Text>();
    // The reasons are appended to the text the template ships with, so that text is read here and
    // not written into the test.
    const std::string base = failed->text();
    struct Case {
        State state;
        bool complete;
        const char* appended;
    };
    // Only Completed counts as complete: a survival win shows the failed object with nothing added.
    for (const Case& c : {Case{State::Completed, true, ""}, Case{State::Completed_Survival, false, ""},
                          Case{State::Failed_TimeExpired, false, ": Time expired"},
                          Case{State::Failed_HovrenKilled, false, ": Hovren destroyed"},
                          Case{State::Failed_ProjFired, false, ""}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // Put back before each case, because OnMissionEnd adds to whatever text is there and the
        // reason from the case before would remain in front.
        failed->SetText(base);
        menu->OnMissionEnd(c.state);
        EXPECT_EQ(menu->m_MissionCompleteRef->activeSelf(), c.complete);
        EXPECT_EQ(menu->m_MissionFailedRef->activeSelf(), !c.complete);
        EXPECT_EQ(failed->text(), base + c.appended);
    }
    failed->SetText(base);
    menu->OnMissionEnd(State::Failed_TimeExpired);
    menu->OnMissionEnd(State::Failed_TimeExpired);
    EXPECT_EQ(failed->text(), base + ": Time expired: Time expired") << "each call appends again";
}

// Of three pooled objects only the first, Pooled0, survives. The fade starts when its object is
// activated, and the next destination is handed over through PlayerPrefs.
TEST_F(LevelHudPanelsTest, TheFadeEmptiesThePoolButItsFirstChildAndLeavesForTheMenu) {
    auto* pool = GameObject::Create("Pool");
    pool->SetTag("ObjectPool");
    for (int i = 0; i < 3; ++i)
        GameObject::Create("Pooled" + std::to_string(i))->transform()->SetParent(pool->transform());
    // A level name is stored beforehand, so that finding MainUI afterwards proves that the fade
    // replaced it.
    engine::PlayerPrefs::SetString("NextLevelToLoad", "T1_BOSS");
    Child("FadeToBlack")->SetActive(true);
    Frames(4);
    ASSERT_EQ(pool->transform()->childCount(), 1);
    EXPECT_EQ(pool->transform()->GetChild(0)->gameObject()->name(), "Pooled0");
    EXPECT_EQ(engine::PlayerPrefs::GetString("GoToScreen", ""), "ResultsScreen");
    EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad", ""), "MainUI");
}

/// The pause panel over the framework's own popups.
TEST_F(LevelHudPanelsTest, ThePausePanelsBackKeyClosesTheFrameworksPopups) {
    auto* framework = GameObject::Create("Framework");
    auto* states = framework->AddComponent<F_StateManager>();
    // The panel manager needs its state manager assigned by hand here, as both are added to a bare
    // object.
    framework->AddComponent<F_PanelManager>()->stateManager = states;
    auto* pauseObject = Child("D_Panel_HUDPauseMenu");
    pauseObject->SetActive(true);
    auto* pause = pauseObject->GetComponent<D_Panel_HUDPauseMenu>();
    ASSERT_NE(pause, nullptr);
    // The level's back key handler closes the menu popups; keep it out of the way.
    Child("IngameController")->SetActive(false);

    Back();
    EXPECT_EQ(resumes, 0) << "no popup: nothing";
    auto* first = GameObject::Create("First");
    auto* second = GameObject::Create("Second");
    // The list works as a stack: the back of it is the popup on top, so Second has to close before
    // First.
    states->popUpHistory = {first, second};
    // Set beforehand to show that closing a popup clears it, even while another popup remains open
    // and the game stays paused.
    pause->waitingForFeedback = true;
    Back();
    ASSERT_EQ(states->popUpHistory.size(), 1u);
    EXPECT_FALSE(pause->waitingForFeedback);
    EXPECT_EQ(resumes, 0);
    // The popup leaves the history at once, but its object is looked for only after one more
    // frame, when its destruction has taken effect.
    Frames(1);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    Back();
    EXPECT_TRUE(states->popUpHistory.empty());
    EXPECT_EQ(resumes, 1);
}

// The indicators of the shipped HUD answer the hub: stealth, hacking, jamming, the fire lock, the pip
// containers, the mission indicator's flash and the border picture.
TEST_F(LevelHudPanelsTest, TheShippedHUDsIndicatorsShowStealthHackingJammingAndTheMissionFlash) {
    // The path ends in a slash so that part names can be added to it. Child is also called with it
    // as it stands to get the panel itself, so Find has to accept a trailing slash.
    const std::string at = "HudContainer/QM7_HUDMainMenuPanel/";
    for (const char* part : {"StealthIndicator/Label", "HackIndicator", "JammedIndicator", "FireButton/Lock",
                             "Pips/Left", "Pips/Right", "MissionIndicator/Ring", "Border"})
        ASSERT_NE(Child(at + part), nullptr) << part;
    auto* panel = Child(at)->GetComponent<D_Panel_HUDMainMenu>();
    ASSERT_NE(panel, nullptr);
    auto* stealth = Child(at + "StealthIndicator")->GetComponent<engine::Image>();
    // The argument false stands for stealth being on: the picture turns green and the label says
    // so. With true the picture turns red.
    MM::StealthOnOff(false);
    EXPECT_EQ(stealth->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(Child(at + "StealthIndicator/Label")->GetComponent<engine::Text>()->text(), "Stealth On");
    MM::StealthOnOff(true);
    EXPECT_EQ(stealth->color, (engine::Color{1, 0, 0, 1}));

    // On comes before off, so that the second pass proves that each indicator is taken away again.
    for (const bool on : {true, false}) {
        MM::HackerEvent(on);
        EXPECT_EQ(Child(at + "HackIndicator")->activeSelf(), on);
        MM::JammerHUDVisibilityEvent(on, {JammerJeepFunctionality::ItemsToJam::FIREBUTTONJAMMER});
        EXPECT_EQ(Child(at + "JammedIndicator")->activeSelf(), on);
        EXPECT_EQ(Child(at + "FireButton")->activeSelf(), !on) << "a jammed fire button is taken away";
        // The argument says whether firing is possible, so the lock shows for false. activeSelf
        // reads the lock's own flag, which is why it can be checked while the jammed FireButton
        // above it is inactive.
        panel->SetFire(!on);
        EXPECT_EQ(Child(at + "FireButton/Lock")->activeSelf(), on);
    }

    const engine::Vector3 left(270.0f, -272.46f, 0.0f), right(354.43f, -272.46f, 0.0f);
    panel->WeaponAmmoSideLocation(left, right);
    EXPECT_EQ(Child(at + "Pips/Left")->transform()->localPosition(), left);
    EXPECT_EQ(Child(at + "Pips/Right")->transform()->localPosition(), right);

    auto* ring = Child(at + "MissionIndicator/Ring")->GetComponent<engine::Image>();
    // The regular colour is read before the first event. The second event still carries the alert
    // colour, yet the ring has to go back to the remembered one.
    const engine::Color regular = ring->color, alert{1, 0.2f, 0, 1};
    MM::ToggleMissionIndicatorColorEvent(true, alert);
    EXPECT_EQ(ring->color, alert);
    MM::ToggleMissionIndicatorColorEvent(false, alert);
    EXPECT_EQ(ring->color, regular) << "the flash returns to the colour the picture was made with";

    MM::SetBorderImage.Raise("blackborder");
    EXPECT_TRUE(Child(at + "Border")->activeSelf());
    EXPECT_NE(Child(at + "Border")->GetComponent<engine::Image>()->sprite, nullptr);
    // A name of a single space means no picture, and the border object is switched off as a whole.
    MM::SetBorderImage.Raise(" ");
    EXPECT_FALSE(Child(at + "Border")->activeSelf()) << "no picture, no border";
}

// Each shipped weapon button shows the class of the weapon bound to it, one pip per shot of its clip, and
// its overheat mark and sound while the weapon is overheated.
TEST_F(LevelHudPanelsTest, TheShippedWeaponButtonsShowTheirWeaponsClassPipsAndOverheat) {
    // One weapon serves all four buttons in turn; only its clip size changes from pass to pass.
    auto* gun = GameObject::Create("PlayerWeapon_Cannon");
    auto* weapon = gun->AddComponent<WeaponScript>();
    weapon->m_WeaponName = "Cannon";
    weapon->m_WeaponType = "Cannon";
    weapon->m_Silvete = "cannon_1Silvete";
    for (int i = 0; i < 4; ++i) {
        const std::string at = "HudContainer/QM7_HUDMainMenuPanel/Weapon" + std::to_string(i) + "/";
        for (const char* part : {"Class", "Picture", "Ammo", "Overheat", "OverheatSound", "ReadySound"})
            ASSERT_NE(Child(at + part), nullptr) << at << part;
        auto* button = Child(at)->GetComponent<WeaponSelectButtonScript>();
        ASSERT_NE(button, nullptr) << at;
        // Set before WeaponActivated, which builds the pips from it. The clips hold 2, 3, 4 and 5
        // shots, so Ammo gets 4, 6, 8 and 10 children, and a fixed number of pips would fail.
        weapon->m_ClipSize = weapon->m_currentClipAmmo = 2 + i;
        button->WeaponActivated("cannon_1_normal", gun);
        // Compared with the translation of the key and not with a literal word, so the check does
        // not depend on the language in use.
        EXPECT_EQ(Child(at + "Class")->GetComponent<engine::Text>()->text(),
                  LocalizationManager::GetTranslation("KEY_cannon"))
            << at;
        EXPECT_NE(Child(at + "Picture")->GetComponent<engine::Image>()->sprite, nullptr) << at;
        EXPECT_EQ(Child(at + "Ammo")->transform()->childCount(), 2 * (2 + i))
            << at << ": a pip and a backdrop a shot";

        EXPECT_FALSE(Child(at + "Overheat")->activeSelf()) << at;
        // The weapon's own event lists are raised directly, without heating it by firing. No frame
        // runs between an event and its checks, so the mark and the sound must change inside
        // Raise.
        weapon->WeaponOverheatEventList.Raise(gun);
        EXPECT_TRUE(Child(at + "Overheat")->activeSelf()) << at;
        EXPECT_TRUE(Child(at + "OverheatSound")->GetComponent<engine::AudioSource>()->isPlaying()) << at;
        weapon->WeaponReadyEventList.Raise(gun);
        EXPECT_FALSE(Child(at + "Overheat")->activeSelf()) << at;
        EXPECT_TRUE(Child(at + "ReadySound")->GetComponent<engine::AudioSource>()->isPlaying()) << at;
    }
}

// The shipped damage overlay sounds its alert once the Hovren's health drops below the threshold and a
// crack sound as the cracks spread; the blood stays hidden until asked for.
TEST_F(LevelHudPanelsTest, TheShippedDamageOverlaySoundsItsAlertBelowTheThresholdAndItsCracks) {
    for (const char* part : {"Cracks/AlertSound", "Cracks/CrackSound", "Cracks/Blood"})
        ASSERT_NE(Child(std::string("HudContainer/") + part), nullptr) << part;
    auto* hovren = GameObject::Create("Hovren");
    hovren->SetTag("Hovren");
    auto* health = hovren->AddComponent<HealthScript>();
    health->m_HealthMax = 100.0f;
    health->m_Health = 100.0f;
    auto* overlay = Child("HudContainer/Cracks")->GetComponent<HUDHealth>();
    // The canvas already ran a frame in SetUp, before this Hovren existed. Calling Start again
    // lets the overlay find the Hovren and its health.
    overlay->Start();
    // Looks the sound up again at each call and reads whether its source is playing at that
    // moment, so the order of frames and checks matters.
    auto playing = [this](const char* sound) {
        return Child(std::string("HudContainer/Cracks/") + sound)
            ->GetComponent<engine::AudioSource>()
            ->isPlaying();
    };
    // A frame at full health comes first, so that the crack sound heard later is known to come
    // from the fall to 50.
    Frames(1);
    EXPECT_FALSE(playing("CrackSound")) << "no crack at full health";
    // At half health cracks 4 to 7 show and crack 3 does not, so the edge between the two is
    // checked from both sides. The alert needs less than the threshold, which is why 49 is tried
    // next.
    health->m_Health = 50.0f;
    Frames(1);
    EXPECT_FALSE(playing("AlertSound")) << "at the threshold itself there is no alert";
    EXPECT_TRUE(Child("HudContainer/Cracks/Crack4")->activeSelf());
    EXPECT_FALSE(Child("HudContainer/Cracks/Crack3")->activeSelf());
    EXPECT_TRUE(playing("CrackSound"));
    health->m_Health = 49.0f;
    Frames(1);
    EXPECT_TRUE(playing("AlertSound"));
    EXPECT_FALSE(Child("HudContainer/Cracks/Blood")->activeSelf());
    overlay->ShowBlood();
    EXPECT_TRUE(Child("HudContainer/Cracks/Blood")->activeSelf());
}

class PauseRestartTest : public testsupport::EngineTest {};

// A restart goes through the loading scene, which then opens the level named in NextLevelToLoad.
// The scenes are written as small JSON files, so the whole path runs without the real levels.
TEST_F(PauseRestartTest, RestartingPlaysTheSameLevelAgainThroughLoadingOnce) {
    // The restart button starts the level being played again; a press while leaving does nothing.
    WriteContent("scenes/loading.json", R"({"objects":[{"name":"L","components":[{"type":"LoadingScreen"},
        {"type":"MemoryManager","m_loadingScreenRef":{"ref":"/L","component":"LoadingScreen"}}]}]})");
    // A campaign level and the PVP scene are both tried, since the level to restart has to come
    // from the scene being played.
    for (const char* level : {"T1_BOSS", "PVPScene"}) {
        SCOPED_TRACE(level);
        WriteContent(std::string("scenes/") + level + ".json",
                     R"({"objects":[{"name":"Pause","components":[{"type":"D_Panel_HUDPauseMenu"}]}]})");
        std::vector<std::string> scenes;
        // Subscribed before the first load, so the list starts with the level itself. The handler
        // refers to the local list and is removed further down, before that list goes out of
        // scope.
        engine::SceneManager::sceneLoaded.Subscribe(
            &scenes, 0, [&](engine::Scene s, engine::LoadSceneMode) { scenes.push_back(s.name()); });
        // Holds another destination at first, so that the last check can only pass if the restart
        // stored the current level.
        engine::PlayerPrefs::SetString("NextLevelToLoad", "MainUI");
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(level, engine::LoadSceneMode::Single));
        auto* pause = engine::FindObjectOfType<D_Panel_HUDPauseMenu>();
        ASSERT_NE(pause, nullptr);
        pause->waitingForFeedback = true;  // already leaving: a press does nothing
        pause->RestartGame({});
        // Gives a wrongly accepted press time to load something; the list must still hold the
        // first load alone.
        Frames(3);
        ASSERT_EQ(scenes, std::vector<std::string>{level});
        pause->waitingForFeedback = false;
        pause->RestartGame({});  // may replace the scene at once, the panel with it
        // The panel may be gone by now, so pause is not used again. The twelve frames leave time
        // for two loads, the loading scene and then the level.
        Frames(12);
        engine::SceneManager::sceneLoaded.Unsubscribe(&scenes, 0);
        EXPECT_EQ(scenes, (std::vector<std::string>{level, "loading", level}));
        EXPECT_EQ(engine::PlayerPrefs::GetString("NextLevelToLoad"), level);
    }
}

}  // namespace

namespace {

class LevelLoadBackKeyTest : public testsupport::EngineTest {};

// The scene lists the canvas before the Hovren, so the HUD is built while there is no Hovren to
// ask about an intro. The back key handler must still learn of the cinematic by the end of the
// first frame.
TEST_F(LevelLoadBackKeyTest, AHovrenBuiltAfterTheHudStillHoldsTheBackKeyDuringItsIntro) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    WriteContent("scenes/Level.json", R"({"objects": [
      {"name": "Canvas", "template": "Prefabs/Levels/CampaignLevelCanvas"},
      {"name": "Cinematic", "components": [{"type": "CinematicController"}]},
      {"name": "Hovren", "tag": "Hovren", "components": [{"type": "PlayerHovrenControllerScript",
        "m_CinematicController": {"ref": "/Cinematic", "component": "CinematicController"}}]}]})");
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Level", engine::LoadSceneMode::Single));
    Frames(1);
    auto* ingame = GameObject::Find("IngameController")->GetComponent<IngameController>();
    ASSERT_NE(ingame, nullptr);
    EXPECT_TRUE(ingame->isCinematic) << "the level opens on the Hovren's intro";
    // Called directly to clear the state, so that the event raised next is what sets it again.
    // That shows the handler is subscribed to the controller's start event and does not merely
    // check once at start-up.
    ingame->CameraEffectEnd(CinematicController::ClipID::PVE_INTRO);
    EXPECT_FALSE(ingame->isCinematic);
    CinematicController::CinematicStartEventList.Raise(CinematicController::ClipID::PVE_INTRO);
    EXPECT_TRUE(ingame->isCinematic) << "it follows the controller's events";
}

}  // namespace
