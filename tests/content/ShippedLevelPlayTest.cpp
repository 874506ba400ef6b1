/*
 * Plays shipped scenes frame by frame and checks the outcomes a player would meet, from an enemy
 * air strike to the kill that wins a mission. The fixture keeps one GlobalManager alive across
 * scene loads. Load writes the mission's keys into that manager's selected mission, loads the
 * scene and runs two frames so that the level has started. The tests then act through damage
 * calls, events or button presses, step the engine by kStep and read the state of the scene's own
 * components. Presses that may change the scene go through PressInAFrame, so they run within a
 * frame's update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/special/StealthUnit.h"
#include "combat/units/AIPanicArea.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/AirStrikeWeapon.h"
#include "combat/weapons/ExplosionIncendiaryScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/controls/F_Button.h"
#include "hud/panels/D_Panel_HUDFadeToBlack.h"
#include "hud/panels/D_Panel_HUDMissionEndMenu.h"
#include "hud/weapons/SpecialWeaponController.h"
#include "menu/settings/PauseMenuPopup.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "store/CurrencyManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using State = MissionManagerScript::MissionState;
// Seconds per frame, so 50 frames make one second. The loop limits below are times in this unit:
// 450 frames are 9 s and 600 frames are 12 s.
constexpr double kStep = 0.02;

/// Runs a press from inside a frame, where a player's press lands.
class FramePress : public engine::Behaviour {
public:
    // Holds a press until the next Update and is empty afterwards.
    std::function<void()> press;
    void Update() override {
        // The member is emptied before the call, so the press runs once although Update comes
        // round each frame, and a press that sets a new one from inside does not have it wiped.
        if (auto pressed = std::exchange(press, nullptr)) pressed();
    }
};

/// The press runs in the next frame.
void PressInAFrame(const std::function<void()>& press) {
    // Each call makes its own object, so two presses asked for in the same frame do not overwrite
    // each other.
    auto* presser = GameObject::Create("Press")->AddComponent<FramePress>();
    // Kept across scene loads, so a press that is still waiting is not lost when a Single load
    // clears the scene.
    engine::Object::DontDestroyOnLoad(presser->gameObject());
    presser->press = press;
}

ENGINE_COMPONENT(FramePress) {}

/// A shipped level loaded from the tree as the mission record `win` / `lose` would load it, played on.
class ShippedLevelPlayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Resources and scenes both come from the asset tree; the two folders must be set before
        // the first prefab or scene is asked for.
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        engine::InputDriver::Reset();
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        // Load replaces the scene in Single mode, which would take the manager with it if it were
        // not kept.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        // Load writes into this record in place. A test that puts a catalogue record here has to
        // load its scene directly, or Load would write over that record's keys.
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    }
    void TearDown() override {
        // A test may end with a finger still down, as the stealth test does; the reset keeps that
        // touch out of the next test.
        engine::InputDriver::Reset();
        EngineTest::TearDown();
    }
    // The keys are written before the scene loads, so that they are there when the level starts
    // its mission. The result is false when the scene cannot be loaded, and callers wrap it in
    // ASSERT_TRUE to stop before they look up objects of a level that is not there.
    bool Load(const std::string& level, const std::string& win = "", const std::string& lose = "") {
        gm->m_CurrentSelectedMission->m_key = level;
        gm->m_CurrentSelectedMission->m_winConditionKeys = win;
        gm->m_CurrentSelectedMission->m_loseConditionsKeys = lose;
        if (!engine::SceneManager::LoadSceneNow(level, engine::LoadSceneMode::Single)) return false;
        Frames(2, kStep);
        return true;
    }
    // Null both when no object has the name and when the object itself carries no HealthScript;
    // its children are not searched.
    static HealthScript* Health(const std::string& name) {
        auto* unit = GameObject::Find(name);
        return unit ? unit->GetComponent<HealthScript>() : nullptr;
    }
    // Null for none and also for several, so a result that is not null proves there is exactly
    // one.
    template <class T>
    static T* Only() {
        // The argument takes in inactive objects: the end panel and the fade are looked up while
        // they are still switched off.
        const auto found = engine::FindObjectsOfType<T>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }

    /// A shot of `amount` fired by a weapon of the aircraft, as the aircraft's own shots are made.
    static GameObject* HovrenShot(GameObject* hovren, float amount) {
        // The way back to the aircraft has two links: the shot names the launcher as its
        // instigator, and the launcher names the aircraft. OnTakeDamageAmount, by contrast, is
        // given a bare number and no source.
        auto* launcher = GameObject::Create("Launcher");
        launcher->AddComponent<WeaponScript>();
        launcher->AddComponent<InstigatorScript>()->SetInstigator(hovren);
        auto* shot = GameObject::Create("Shot");
        shot->AddComponent<DamageCauseScript>()->m_DamageAmount = amount;
        shot->AddComponent<InstigatorScript>()->SetInstigator(launcher);
        return shot;
    }

    // Set anew for each test and owned by its GameObject, so it must not be deleted here.
    GlobalManager* gm = nullptr;
};

// The test neither fires nor steers the strike. It lets the level run for 450 frames, 9 s, samples
// the run's position in each of them and judges the damage at the end.
TEST_F(ShippedLevelPlayTest, TheEnemyAirStrikeFliesItsRunOverTheOutpostAndBombsIt) {
    ASSERT_TRUE(Load("T2_BOSS"));
    auto* strike = GameObject::Find("EnemyAirStrike")->GetComponent<SpecialWeaponController>();
    ASSERT_TRUE(strike->weapon) << "the level's enemy strike is set up without a HUD button";
    EXPECT_EQ(strike->weapon->transform()->parent(),
              GameObject::Find("EnemyAirStrike/LaunchPoint")->transform());
    std::vector<HealthScript*> outpost = {Health("Outpost_1"), Health("Outpost_2")};
    std::vector<HealthScript*> tanks = {Health("T72_1"), Health("T72_2"), Health("T72_3")};
    // Health gives null for a missing name, and the checks after the flight read through these
    // pointers.
    for (auto* h : outpost) ASSERT_NE(h, nullptr);
    for (auto* h : tanks) ASSERT_NE(h, nullptr);

    bool flown = false;
    // The limits start the wrong way round, so the first sample replaces both. Without a sample
    // their difference would mean nothing, which is why `flown` is asserted before it is used.
    float westmost = 1e9f, eastmost = -1e9f;
    for (int i = 0; i < 450; ++i) {
        Frames(1, kStep);
        // Looked up afresh in each frame, so no pointer to a run is carried over from one frame to
        // the next.
        for (auto* run : engine::FindObjectsOfType<AirStrikeWeapon>())
            if (run->started && run->airplane && run->airplane->activeSelf()) {
                flown = true;
                // The position is that of the run's own object, not of the aeroplane it shows.
                // Samples from x = -200 to x = 150, for instance, give a span of 350 and pass the
                // limit of 300.
                const float x = run->transform()->position().x;
                westmost = std::min(westmost, x);
                eastmost = std::max(eastmost, x);
            }
    }
    ASSERT_TRUE(flown) << "the aeroplane showed on its run";
    EXPECT_GT(eastmost - westmost, 300.0f)
        << "a straight run east, from the launch point towards the outpost";
    // Either sign counts as a hit: the unit is dead, or it has less than its full health.
    for (auto* h : outpost) EXPECT_TRUE(h->m_Dead || h->m_Health < h->m_HealthMax) << h->gameObject()->name();
    for (auto* h : tanks) EXPECT_FLOAT_EQ(h->m_Health, h->m_HealthMax) << "nothing falls off the run's line";
}

TEST_F(ShippedLevelPlayTest, StealthTanksHideTheirMarkersUntilTheAimFindsOne) {
    ASSERT_TRUE(Load("T2_C1_P1_HA_Escort"));
    std::vector<StealthUnit*> stealth;
    for (const char* name : {"Stealth_1", "Stealth_2"}) {
        auto* unit = GameObject::Find(name);
        ASSERT_NE(unit, nullptr) << name;
        stealth.push_back(unit->GetComponent<StealthUnit>());
        ASSERT_TRUE(stealth.back()->m_IdentMarkerRef) << name << " has a unit marker";
        EXPECT_TRUE(stealth.back()->m_StealthOn);
        EXPECT_FALSE(stealth.back()->m_IdentMarkerRef->activeSelf()) << name << "'s marker hidden";
    }
    // The view's centre held on the first tank while a finger is down.
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The finger stays down for the rest of the test; TearDown lifts it.
    engine::InputDriver::TouchBegin(0, {100, 100});
    for (int i = 0; i < 5; ++i) {
        // The aim is set again before each frame, so that a camera turned during one frame is back
        // on the tank for the next.
        camera->transform()->LookAt(stealth[0]->transform()->position());
        Frames(1, kStep);
    }
    EXPECT_TRUE(stealth[0]->m_IdentMarkerRef->activeSelf());
    EXPECT_FALSE(stealth[0]->m_StealthOn);
    EXPECT_FALSE(stealth[1]->m_IdentMarkerRef->activeSelf()) << "the other one stays hidden";
}

TEST_F(ShippedLevelPlayTest, AWonMissionShowsTheEndPanelAndLeavesThroughTheClosingFade) {
    ASSERT_TRUE(Load("T1_C1_P1_HA_Annihilate", "KillTanks3", "TimeOut90"));
    auto* endPanel = Only<D_Panel_HUDMissionEndMenu>();
    auto* fade = Only<D_Panel_HUDFadeToBlack>();
    ASSERT_NE(endPanel, nullptr);
    ASSERT_NE(fade, nullptr);
    // Both start switched off, so seeing one active later means that the mission's end has
    // switched it on.
    ASSERT_FALSE(endPanel->gameObject()->activeSelf());
    ASSERT_FALSE(fade->gameObject()->activeSelf());

    // One hit of a million is meant to be far above what a vehicle can have, so every enemy
    // vehicle with a HealthScript dies from a single call and the kill objective is met at once.
    for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer(
             "Vehicle", static_cast<int>(MissionManagerScript::LayerType::Enemy)))
        if (auto* health = unit->GetComponent<HealthScript>()) health->OnTakeDamageAmount(1e6f);
    Frames(3, kStep);
    ASSERT_EQ(MissionManagerScript::GetMissionState(), State::Completed);
    EXPECT_TRUE(endPanel->gameObject()->activeSelf()) << "the end panel takes the HUD's place";
    EXPECT_TRUE(endPanel->m_MissionCompleteRef->activeSelf());
    EXPECT_FALSE(endPanel->m_MissionFailedRef->activeSelf());
    EXPECT_FALSE(fade->gameObject()->activeSelf()) << "the fade waits for the result to be read";

    // Hand-over 3 s on, the title 1 s later, its fade-in 1 s after that, then the 4 s before leaving.
    int frames = 0;
    while (!fade->gameObject()->activeSelf() && frames < 600) Frames(1, kStep), ++frames;
    // The loop also ends after 600 frames, so a fade that does not come fails here and does not
    // hang the test.
    ASSERT_TRUE(fade->gameObject()->activeSelf());
    // The waits add up to 3 + 1 + 1 + 4 = 9 s, or 450 frames. The tolerance of 0.2 s is ten frames
    // and covers the three that ran before the count began.
    EXPECT_NEAR(frames * kStep, 9.0, 0.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "T1_C1_P1_HA_Annihilate");
    // Ten frames put the check 0.2 s into the fade, and the twenty after them reach 0.6 s. The
    // level must therefore be left between those two times.
    Frames(10, kStep);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "T1_C1_P1_HA_Annihilate") << "still fading";
    Frames(20, kStep);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "T1_C1_P1_HA_Annihilate")
        << "the fade played and the level is left";
}

TEST_F(ShippedLevelPlayTest, TheAirStrikesBombsLeaveFiresThatHitTheirAreaAgainEachSecond) {
    // The chain from bomb to projectile to burning explosion is checked on the prefabs first, so a
    // fire that fails to appear later points at the play and not at the content.
    auto* bomb = engine::Resources::Load<GameObject>("Prefabs/Shots/Proj_Bomb_AirStrike");
    ASSERT_NE(bomb, nullptr);
    auto* shot = bomb->GetComponent<ProjectileScript>();
    ASSERT_TRUE(shot && shot->m_ExplosionAOETemplate);
    ASSERT_NE(shot->m_ExplosionAOETemplate->GetComponent<ExplosionIncendiaryScript>(), nullptr);

    // One strike is owned and equipped before the level loads, so that the HUD can offer it from
    // the level's start.
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    gm->m_playerProfile->SetLastUsedVehicleType(eVehicleType::HIGHALTITUDE);
    gm->m_playerProfile->AddConsumables(TypeInfoScript::ConsumableType::HA_AIRSTRIKE, 1);
    gm->m_equippedConsumables = {TypeInfoScript::ConsumableType::HA_AIRSTRIKE};
    ASSERT_TRUE(Load("T1_C2_MB_HA"));
    GameObject::Find("/Canvas/HudContainer/Consumables/HaGrid/HA_AIRSTRIKE/Active")
        ->GetComponent<engine::Button>()
        ->Press();
    ExplosionIncendiaryScript* fire = nullptr;
    // Waits up to 500 frames, 10 s, for the strike to arrive, and stops in the frame that shows a
    // fire. If several burn in that frame, the last one found is taken.
    for (int i = 0; i < 500 && !fire; ++i) {
        Frames(1, kStep);
        for (auto* f : engine::FindObjectsOfType<ExplosionIncendiaryScript>())
            if (f->isActiveAndEnabled()) fire = f;
    }
    ASSERT_NE(fire, nullptr) << "a bomb's end takes a burning explosion from the pool";
    // A target set down in the fire before its first hit: the template burns 4 s at 30 a hit, a hit a second.
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition(fire->transform()->position());
    // The collider gives the target a body for the fire's area to meet.
    target->AddComponent<engine::BoxCollider>();
    auto* health = target->AddComponent<HealthScript>();
    // Four hits of 30 take 120, so a health of 1000 keeps the target alive to be measured through
    // the whole fire.
    health->SetHealthMax(1000);
    // The time counts from the previous call, not from the start, so the three calls read the
    // health at 0.5 s, 1.5 s and 4.0 s. Adding 0.5 rounds the frame count: should 0.5 / 0.02 come
    // out just under 25, the cast would otherwise drop a frame.
    const auto healthAfter = [&](double seconds) {
        Frames(static_cast<int>(seconds / kStep + 0.5), kStep);
        return health->m_Health;
    };
    const float first = healthAfter(0.5);
    EXPECT_LT(first, 1000.0f) << "the first hit 0.1 s after it spread";
    EXPECT_LT(healthAfter(1.0), first) << "and again a second later";
    // The target may have at most 1000 - 120 = 880 left. The limit is one-sided, so further damage
    // does not fail the check.
    EXPECT_LE(healthAfter(2.5), 1000.0f - 4 * 30.0f) << "four hits in its four seconds";
}

TEST_F(ShippedLevelPlayTest, QuitOnTheEndPanelLeavesForTheResultScreenWithTheOutcome) {
    // Pressed before the result overlay takes over, the end panel's Quit must not load the level again (the
    // level's name is still in "NextLevelToLoad") and must hand the menu the outcome the overlay would have.
    // The pause menu's Quit ends the mission as aborted and shows the same panel.
    enum class End { Win, Loss, PauseQuit };
    // `state` is both what the mission manager must report when the panel shows and what the
    // global manager must hold after Quit.
    struct Case {
        const char* name;
        End end;
        State state;
    };
    auto* raw = GameObject::Create("RawData")->AddComponent<RawDataHandler>();
    for (const Case& c :
         {Case{"win", End::Win, State::Completed}, Case{"loss", End::Loss, State::Failed_HovrenKilled},
          Case{"pause menu's quit", End::PauseQuit, State::Invalid}}) {
        SCOPED_TRACE(c.name);
        // The same handler serves all three cases, and a value left by one would let the next pass
        // its last check without doing anything.
        raw->ForceState.clear();
        engine::PlayerPrefs::SetString("NextLevelToLoad", "T1_C1_P1_HA_Annihilate");
        ASSERT_TRUE(Load("T1_C1_P1_HA_Annihilate", "KillTanks3", "TimeOut90"));
        auto* endPanel = Only<D_Panel_HUDMissionEndMenu>();
        ASSERT_NE(endPanel, nullptr);
        if (c.end == End::Win) {
            for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer(
                     "Vehicle", static_cast<int>(MissionManagerScript::LayerType::Enemy)))
                if (auto* health = unit->GetComponent<HealthScript>()) health->OnTakeDamageAmount(1e6f);
        } else if (c.end == End::Loss) {
            auto* hovren = GameObject::FindWithTag("Hovren");
            ASSERT_NE(hovren, nullptr);
            ASSERT_TRUE(MissionManagerScript::IsHovren(hovren));
            // The loss is brought about by the death event alone; the test does not touch the
            // aircraft's health, and it passes null as the event's second argument.
            MessageManagerScript::SceneObjectDiedEvent(hovren, nullptr);
        } else {
            // The HUD's pause button stops the game and asks for the pause menu, which the popup service
            // would open over the level.
            auto* pause = GameObject::Find("/Canvas/HudContainer/QM7_HUDMainMenuPanel/Pause");
            ASSERT_NE(pause, nullptr);
            // The press runs a frame later than it is asked for, so it holds a Ref and tests it at
            // that time.
            PressInAFrame([button = engine::Ref<F_Button>(pause->GetComponent<F_Button>())] {
                if (button) button->ExcecuteFunction();
            });
            // The first frame runs the press and the second lets its effects follow before the
            // menu is opened.
            Frames(2, kStep);
            auto* menu =
                engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Menu/UGUIPauseMenu"));
            ASSERT_NE(menu, nullptr);
            auto* popup = menu->GetComponent<PauseMenuPopup>();
            ASSERT_TRUE(popup && popup->m_BtnQuit);
            menu->SetActive(true);
            PressInAFrame([quit = popup->m_BtnQuit] {
                if (quit) quit->Press();
            });
        }
        // The wait is counted in frames and not in game time, so it ends after 600 even if the
        // pause has stopped the clock.
        int frames = 0;
        while (!endPanel->gameObject()->activeSelf() && frames < 600) Frames(1, kStep), ++frames;
        ASSERT_EQ(MissionManagerScript::GetMissionState(), c.state);
        ASSERT_TRUE(endPanel->gameObject()->activeSelf());
        EXPECT_EQ(gm->lastmissionState, State::InProgress) << "the overlay has not taken over yet";

        auto* quit = endPanel->gameObject()->transform()->Find("Quit");
        ASSERT_NE(quit, nullptr);
        std::vector<std::string> scenes;
        std::string forced;  // the menu's root takes it once it opens
        // Subscribed after the level's own load, so the list starts with the scene that Quit
        // brings. The address of `scenes` is the key by which the subscription is taken back.
        engine::SceneManager::sceneLoaded.Subscribe(&scenes, 0, [&](engine::Scene s, engine::LoadSceneMode) {
            scenes.push_back(s.name());
            // Read at the first load, the loading scene, because by the second the menu may have
            // taken the value away.
            if (scenes.size() == 1) forced = raw->ForceState;
        });
        PressInAFrame([button = engine::Ref<F_Button>(quit->GetComponent<F_Button>())] {
            if (button) button->ExcecuteFunction();
        });
        // Ends as soon as the second scene has loaded, or after 60 frames, 1.2 s.
        for (int i = 0; i < 60 && scenes.size() < 2; ++i) Frames(1, kStep);
        // The callback refers to locals of this pass, and the next pass loads scenes again, so it
        // must go now. Keep any ASSERT out of the lines between the two calls: it would return
        // with the callback still subscribed.
        engine::SceneManager::sceneLoaded.Unsubscribe(&scenes, 0);
        // The whole list is compared, so loading the level once more would fail here even if the
        // menu followed.
        EXPECT_EQ(scenes, (std::vector<std::string>{"loading", "MainUI"}));
        EXPECT_EQ(engine::PlayerPrefs::GetString("GoToScreen"), "ResultsScreen");
        EXPECT_EQ(gm->lastmissionState, c.state) << "the result screen reads the outcome from here";
        EXPECT_EQ(forced, "UGUIResultScreenPanel");
    }
}

// A squad's panic area is a trigger around its soldiers: a shot flying through it scatters them and flies on
// to what it was fired at, as a Scud launcher standing behind the squad.
TEST_F(ShippedLevelPlayTest, AShotThroughASquadsPanicAreaScattersItAndHitsTheUnitBehind) {
    ASSERT_TRUE(Load("T1_C2_MB_HA"));
    auto* squad = GameObject::Find("Squad_1");
    auto* scud = Health("Scud_1");
    ASSERT_TRUE(squad && scud);
    auto* area = squad->GetComponent<AIPanicArea>();
    ASSERT_NE(area, nullptr);
    ASSERT_FALSE(area->panicActivated);
    const float before = scud->m_Health;
    // At the upper half of the launcher's box, above the ground it stands on, from above and beyond the
    // squad, so that the line to the launcher crosses the area near its middle.
    const auto box = scud->GetComponent<engine::Collider>()->bounds();
    // Extents are half sizes, so this is three quarters of the way up the box: with its centre at
    // height 2 and an extent of 2, the box reaches from 0 to 4 and the aim is at 3.
    const engine::Vector3 target = box.center + engine::Vector3(0, box.extents.y * 0.5f, 0);
    const engine::Vector3 centre = squad->transform()->position();
    const engine::Vector3 away = (centre - target).normalized();
    // With the launcher at x = 0, the squad at x = 20 and both at the same height, the shot starts
    // at x = 80 and 10 up. Its line comes down to the launcher and passes 2.5 above the squad's
    // centre, within reach of the area.
    const engine::Vector3 from = centre + away * 60.0f + engine::Vector3(0, 10, 0);
    auto* hovren = GameObject::Create("Aircraft");
    // This aircraft is a bare object: it lends its team layer to the launcher and stands at the
    // end of the instigator chain.
    hovren->SetLayer(engine::LayerMask::NameToLayer("TeamHovren"));
    auto* launcher = GameObject::Create("Launcher");
    launcher->SetLayer(hovren->layer());
    auto* weapon = launcher->AddComponent<WeaponScript>();
    // The projectile is handed the weapon when it is fired, so the aim point has to be on the
    // weapon by then.
    weapon->m_TargetPos = target;
    launcher->AddComponent<InstigatorScript>()->SetInstigator(hovren);
    auto* shot = engine::Instantiate(engine::Resources::Load<GameObject>("Prefabs/Shots/Proj_Cannon_Prefab"),
                                     from, engine::Quaternion::LookRotation(target - from));
    ASSERT_NE(shot, nullptr);
    // Set before OnFired, so that the shell has its source from the start of its flight.
    shot->GetComponent<InstigatorScript>()->SetInstigator(launcher);
    shot->GetComponent<ProjectileScript>()->OnFired(weapon);
    // Stops at the first change of health or after 100 frames, 2 s, so the amount compared below
    // is that of the first hit.
    for (int i = 0; i < 100 && scud->m_Health == before; ++i) Frames(1, kStep);
    EXPECT_TRUE(area->panicActivated) << "the soldiers scatter";
    EXPECT_FLOAT_EQ(scud->m_Health, before - 40.0f) << "the cannon's shell reaches the launcher";
}

// A shipped level played from its catalogue record: every enemy lives until exactly the health its record
// gives it (the level's health table for the tanks, the template for the rest), dies
// at that health by the aircraft's shot and adds its kill bonus; the mission is won at the kill count that
// its win objective's key names, not one kill before.
TEST_F(ShippedLevelPlayTest, EachEnemyDiesAtItsRecordsHealthPaysItsBonusAndTheKillCountWins) {
    auto* warehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
    ASSERT_NE(warehouse, nullptr);
    // What the record should give for one enemy: its full health and the premium currency paid for
    // its kill.
    struct Unit {
        const char* name;
        float health;
        int premium;
    };
    struct Level {
        const char* key;
        std::vector<Unit> killed;  // in order; the last one wins the mission
    };
    // The bonuses add up along each list: in the first level the total after each kill is 3, 5, 7
    // and 9.
    const Level levels[] = {
        {"T1_C1_P1_HA_Annihilate",
         {{"Heli_1", 120, 3}, {"T72_1", 60, 2}, {"T72_2", 60, 2}, {"T72_3", 60, 2}}},
        {"T1_C2_G_LA", {{"T72_1", 60, 2}, {"APC_1", 180, 2}, {"T72_2", 60, 2}, {"Truck_1", 90, 2}}},
    };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.key);
        auto record = warehouse->m_missionDataManager.GetMissionForKey(level.key);
        ASSERT_NE(record, nullptr);
        // The catalogue's record takes the place of the fixture's own, and the scene is loaded
        // directly so that the record keeps its own win and lose keys.
        gm->m_CurrentSelectedMission = record;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(level.key, engine::LoadSceneMode::Single));
        Frames(2, kStep);
        auto* hovren = GameObject::FindWithTag("Hovren");
        ASSERT_NE(hovren, nullptr);
        // Counted from zero for each level, so the check below also requires the currency earned
        // in the level before to be gone.
        int premium = 0;
        for (size_t i = 0; i < level.killed.size(); ++i) {
            const Unit& unit = level.killed[i];
            SCOPED_TRACE(unit.name);
            auto* health = Health(unit.name);
            ASSERT_NE(health, nullptr);
            EXPECT_FLOAT_EQ(health->m_HealthMax, unit.health);
            // For a health of 120 this takes 119 and leaves 1, and the shot of 1 that follows must
            // kill. The first damage comes without a source, the fatal one from the aircraft,
            // which is the hit the bonus follows.
            health->OnTakeDamageAmount(unit.health - 1.0f);
            EXPECT_FALSE(health->m_Dead) << "one point short of its health";
            health->OnTakeDamage(HovrenShot(hovren, 1.0f));
            EXPECT_TRUE(health->m_Dead) << "dead at exactly its health";
            premium += unit.premium;
            EXPECT_EQ(CurrencyManagerScript::GetPremiumCurrency(), premium);
            EXPECT_EQ(CurrencyManagerScript::GetStandardCurrency(), 0);
            // Gives the mission two frames to take in the kill before its state is read.
            Frames(2, kStep);
            // With four units this is true at i = 3 alone; after the first three kills the mission
            // must still be in progress.
            const bool last = i + 1 == level.killed.size();
            EXPECT_EQ(MissionManagerScript::GetMissionState(), last ? State::Completed : State::InProgress);
        }
    }
}

}  // namespace
