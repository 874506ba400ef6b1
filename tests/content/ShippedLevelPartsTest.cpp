/*
 * Runs shipped levels, menus and templates in the engine and checks that their parts work where
 * the content places them. The fixture points the engine at the asset folders and creates a
 * GlobalManager that outlives scene changes. A test first writes the settings its scene reads into
 * that object or into engine globals, then loads the scene, steps simulated frames and inspects
 * objects found by name, tag or type. Pointers into a scene last until the next load, so loops
 * look everything up again after each one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "arsenal/VehicleData.h"
#include "combat/units/HealthScript.h"
#include "combat/units/MovementEffectsScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/units/TankPhysicsScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/InputDriver.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Shader.h"
#include "engine/ui/Image.h"
#include "hud/controls/F_Button.h"
#include "hud/controls/F_Timer.h"
#include "hud/controls/InputManager.h"
#include "hud/framework/F_Animator.h"
#include "hud/framework/F_PanelManager.h"
#include "hud/framework/F_StateManager.h"
#include "hud/framework/HOVREN_PanelManager.h"
#include "hud/markers/UIUnitIdentScript.h"
#include "hud/markers/UIUnitScript.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/panels/D_Panel_HUDPauseMenu.h"
#include "menu/home/HomeScreenUIController.h"
#include "missions/FindVIP.h"
#include "missions/MissionData.h"
#include "store/WeaponGrpIconsManager.h"
#include "support/EngineTest.h"

// The smaller parts the shipped levels hold, each where it works: the HUD's class icons and side switch,
// the tank wheels, the truck's transform mover, the find-the-target search, the time-of-day set and the
// scene a level adds to itself.

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

const fs::path kShippedAssets = HOVREN_ASSETS_DIR;

class ShippedLevelPartsTest : public testsupport::EngineTest {
protected:
    // The asset roots are set before anything loads. The manager is made here, ahead of every
    // scene, so that a test can fill it in before the level's scripts wake.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot((kShippedAssets / "Resources").string());
        engine::SceneManager::SetScenesFolder((kShippedAssets / "scenes").string());
        m_gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        // Load() uses Single mode, which destroys the objects of the scene before it; without this
        // m_gm would dangle after the first load.
        engine::Object::DontDestroyOnLoad(m_gm->gameObject());
        m_gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
        // Fills the gap only if the manager has no game data yet, so data it already holds is kept
        // and tests can write through the pointer unchecked.
        if (!m_gm->m_gameData) m_gm->m_gameData = std::make_shared<GameDataManager>();
    }
    // Returns false if the scene cannot be loaded, which the callers turn into a stop with
    // ASSERT_TRUE. On success it steps two 20 ms frames, so that start-up work done in the first
    // updates is over before a test looks.
    bool Load(const std::string& scene) {
        if (!engine::SceneManager::LoadSceneNow(scene, engine::LoadSceneMode::Single)) return false;
        Frames(2, 0.02);
        return true;
    }
    // Borrowed: the component belongs to its GameObject, and the engine destroys it.
    GlobalManager* m_gm = nullptr;
};

TEST_F(ShippedLevelPartsTest, TheHudShowsEachWeaponGroupsClassIconFromItsIconList) {
    ASSERT_TRUE(Load("T1_C1_P1_HA_Annihilate"));
    auto* panel = GameObject::Find("QM7_HUDMainMenuPanel")->GetComponent<D_Panel_HUDMainMenu>();
    ASSERT_NE(panel, nullptr);
    const auto* icons = panel->m_refWeaponGrpIconsManager.get();
    ASSERT_NE(icons, nullptr);
    using G = TypeInfoScript::WeaponGroup;
    // Each group is paired with the name of the object that must carry its icon. Countermeasure
    // covers the case of a group that is answered with the shared "Fallback" icon rather than with
    // none.
    const std::pair<G, const char*> cases[] = {{G::Bomb, "Bomb"},     {G::Machinegun, "Machinegun"},
                                               {G::Cannon, "Cannon"}, {G::Rocket, "Rocket"},
                                               {G::AMR, "AMR"},       {G::Countermeasure, "Fallback"}};
    for (const auto& [group, name] : cases) {
        SCOPED_TRACE(name);
        const engine::Image* icon = icons->GetWeaponClassIcon(group);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->gameObject()->name(), name);
        EXPECT_NE(icon->sprite.get(), nullptr) << "the icon's picture is shipped";
    }
}

TEST_F(ShippedLevelPartsTest, TheWeaponCycleButtonSitsOnTheSideTheFireSettingChose) {
    // 2 means the right side and 1 the left; 7 is neither, and must land on the left like 1
    // instead of leaving the button unplaced.
    for (const int placement : {1, 2, 7}) {
        SCOPED_TRACE(placement);
        // Written before the load, since the side is chosen while the level comes up; the level is
        // therefore loaded anew for each value.
        m_gm->m_gameData->m_fireBtnPlacement = placement;
        ASSERT_TRUE(Load("T1_C1_P1_HA_Annihilate"));
        auto* cycle = GameObject::Find("WeaponCycle");
        ASSERT_NE(cycle, nullptr);
        ASSERT_NE(cycle->transform()->parent(), nullptr);
        EXPECT_EQ(cycle->transform()->parent()->name(), placement == 2 ? "Right" : "Left");
        EXPECT_EQ(cycle->transform()->parent()->parent()->name(), "CycleSide");
    }
}

TEST_F(ShippedLevelPartsTest, ATanksWheelsTouchTheGroundUntilItLiesOnItsSideAndThenItBurns) {
    ASSERT_TRUE(Load("T1_C1_P1_HA_Annihilate"));
    auto* tpl = engine::Resources::Load<GameObject>("Prefabs/GameObjects/EnemyTank");
    ASSERT_NE(tpl, nullptr);
    auto* tank = engine::Instantiate(tpl, engine::Vector3(200, 1, 200), engine::Quaternion::identity());
    auto* health = tank->GetComponent<HealthScript>();
    ASSERT_NE(health, nullptr);
    // 50 frames of 0.02 s give the tank one second to drop from its spawn height and settle on its
    // wheels.
    Frames(50, 0.02);
    const auto wheels = tank->GetComponentsInChildren<engine::WheelCollider>(true);
    ASSERT_EQ(wheels.size(), 4u);
    for (const auto* wheel : wheels) EXPECT_TRUE(wheel->isGrounded()) << wheel->gameObject()->name();
    const float upright = health->m_Health;
    EXPECT_FLOAT_EQ(upright, health->m_HealthMax) << "standing on its wheels it takes no topple damage";

    tank->GetComponent<TankPhysicsScript>()->SetEnabled(false);  // it would turn the tank back to its road
    // A roll of 100 degrees about z puts the tank just past its side, and the height of 2 leaves
    // it room to fall from there.
    tank->transform()->SetPositionAndRotation(engine::Vector3(200, 2, 200),
                                              engine::Quaternion::Euler(0, 0, 100));
    Frames(50, 0.02);
    for (const auto* wheel : wheels) EXPECT_FALSE(wheel->isGrounded()) << wheel->gameObject()->name();
    // The tolerance of 2 is two frames' worth: 50 damage a second over 0.02 s is 1 a frame, so the
    // moment at which the toppling is noticed may shift a little.
    EXPECT_NEAR(health->m_Health, upright - 50.0f, 2.0f) << "a second on its side at 50 damage a second";
}

TEST_F(ShippedLevelPartsTest, EachGroundVehiclesDustTrailRidesWithIt) {
    ASSERT_TRUE(Load("T1_C1_P1_HA_Annihilate"));
    int vehicles = 0;
    for (const auto& entry : fs::directory_iterator(kShippedAssets / "Resources/Prefabs/GameObjects")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Picks the vehicles by the component's quoted name in the raw JSON, so a new template
        // with that component is tested without being listed here. The quotes keep longer names
        // that contain this one from matching.
        if (text.find("\"MovementEffectsScript\"") == std::string::npos) continue;
        const std::string name = entry.path().stem().string();
        auto* tpl = engine::Resources::Load<GameObject>("Prefabs/GameObjects/" + name);
        ASSERT_NE(tpl, nullptr) << name;
        auto* unit = engine::Instantiate(tpl, engine::Vector3(200, 1, 200), engine::Quaternion::identity());
        auto* effects = unit->GetComponent<MovementEffectsScript>();
        ASSERT_NE(effects, nullptr) << name;
        ASSERT_TRUE(effects->m_DustEffectRef) << name << " makes its dust when it wakes";
        // No frame is stepped between the move and the check, so the dust has to follow the
        // transform at once; an effect that catches up in a later update would fail.
        unit->transform()->SetPosition(engine::Vector3(260, 1, 230));
        EXPECT_LT(
            (effects->m_DustEffectRef->transform()->position() - engine::Vector3(260, 1, 230)).magnitude(),
            0.01f)
            << name << "'s dust stayed where the vehicle was made";
        engine::Object::Destroy(unit);
        ++vehicles;
    }
    // Keeps the test from passing on an empty loop, should the folder or the component's name
    // change.
    EXPECT_GE(vehicles, 9) << "the tanks, jeeps and trucks";
}

TEST_F(ShippedLevelPartsTest, TheSupplyTruckDrivesItsRoadOnTheGround) {
    ASSERT_TRUE(Load("T1_C2_G_LA"));
    auto* truck = GameObject::Find("Truck_1");
    ASSERT_NE(truck, nullptr);
    const engine::Vector3 start = truck->transform()->position();
    Frames(250, 0.02);
    const engine::Vector3 now = truck->transform()->position();
    // 250 frames of 0.02 s are five seconds, so more than 10 units in a straight line asks for an
    // average above 2 units a second.
    EXPECT_GT((now - start).magnitude(), 10.0f) << "five seconds on the road";
    EXPECT_NEAR(now.y, 1.3f, 0.05f) << "kept on the ground by its collider's half height";
}

TEST_F(ShippedLevelPartsTest, TheFindTheTargetBossLevelSearchesItsVIPsOnFlaggedMarkers) {
    ASSERT_TRUE(Load("T1_BOSS"));
    auto* search = GameObject::FindWithTag("Hovren")->GetComponent<FindVIP>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(FindVIP::m_isFindVIPMission);
    // Two of the three VIPs are enough, which is why the search can complete with one still
    // unfound.
    EXPECT_EQ(search->RequiredVIPs(), 2);
    ASSERT_EQ(search->m_allVIPGO.size(), 3u);
    for (const auto& vip : search->m_allVIPGO) {
        SCOPED_TRACE(vip->name());
        auto* unit = vip->GetComponent<UIUnitScript>();
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(unit->m_IdentMarker.get(), nullptr);
        EXPECT_TRUE(unit->m_IdentMarker->isChallengeObjective) << "so that aiming at it can count it";
    }
}

TEST_F(ShippedLevelPartsTest, HoldingTheAimOnTwoVIPsForTwoSecondsEachCompletesTheSearch) {
    ASSERT_TRUE(Load("T1_BOSS"));
    auto* search = GameObject::FindWithTag("Hovren")->GetComponent<FindVIP>();
    ASSERT_NE(search, nullptr);
    // The statistic is global and may already hold a count, so the end of the test compares the
    // growth and not the total.
    const float before = StatManagerScript::GetStat("FindVIPs");
    // The VIP is kept where the aim meets the ground, so that the aim rests on it for the whole hold.
    const auto holdOn = [&](const char* vip, float seconds) {
        engine::Transform* unit = GameObject::Find(vip)->transform();
        const auto keepUnderAim = [&] {
            const engine::Ray ray =
                engine::Camera::main()->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0.0f));
            // Solves origin.y + t * direction.y = 1 for t, the point where the aim ray is at
            // height 1. From a height of 41 with direction.y = -0.8, t is 40 / 0.8 = 50, and 41 -
            // 50 * 0.8 = 1. The camera must look downwards: a level ray would divide by zero.
            unit->SetPosition(ray.origin + ray.direction * ((ray.origin.y - 1.0f) / -ray.direction.y));
        };
        // TouchEnd must name the same finger id, or the touch stays down into the next hold.
        engine::InputDriver::TouchBegin(5, engine::Vector2(960, 540));
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            // Repeated before each frame, because the camera and the car may both have moved in
            // the last one.
            keepUnderAim();
            Frames(1, 0.02);
        }
        engine::InputDriver::TouchEnd(5);
        // Lets the game see the finger lifted while the VIP is still under the aim; the two frames
        // after the move then let it see the target gone. Each hold thus starts afresh.
        Frames(2, 0.02);
        unit->SetPosition(engine::Vector3(0, 1, 400));  // out of the aim again
        Frames(2, 0.02);
    };
    // 1.5 s is 75 frames, short of the two seconds needed; the 2.2 s holds below are 110 frames,
    // with a margin for the frames in which the aim is first picked up.
    holdOn("VIP_Car_1", 1.5f);
    EXPECT_EQ(search->m_noOfVIPFound, 0) << "a hold shorter than the wait counts nothing";
    holdOn("VIP_Car_1", 2.2f);
    EXPECT_EQ(search->m_noOfVIPFound, 1);
    EXPECT_FALSE(search->m_allVIPFounds);
    holdOn("VIP_Car_2", 2.2f);
    EXPECT_EQ(search->m_noOfVIPFound, 2);
    EXPECT_TRUE(search->m_allVIPFounds);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FindVIPs"), before + 2.0f);
}

TEST_F(ShippedLevelPartsTest, TheHomeScreensAircraftIsShownWithItsCollisionMeshSwitchedOff) {
    auto vehicle = std::make_shared<VehicleData>();
    vehicle->m_3dModelName = "Gunship_High1";
    // The home screen builds its model from the equipped vehicle, so this has to be set before the
    // scene loads and SetAllUIInfo runs.
    m_gm->m_currentEquippedVehicle = vehicle;
    ASSERT_TRUE(Load("MainUI"));
    auto* home = engine::FindObjectOfType<HomeScreenUIController>(true);
    ASSERT_NE(home, nullptr);
    home->SetAllUIInfo();
    ASSERT_NE(home->m_instantiated3DVehicle.get(), nullptr);
    // Passing true also collects from inactive objects, so a mesh on a hidden part of the model is
    // counted too.
    const auto meshes = home->m_instantiated3DVehicle->GetComponentsInChildren<engine::MeshCollider>(true);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_FALSE(meshes[0]->enabled());
}

TEST_F(ShippedLevelPartsTest, TheCommandCentreTutorialLoadsTheTimeOfDaySetOfTheQualityLevel) {
    // The switch lies above 200 and no higher than 300: 200 takes the low set, 300 and 500 the
    // high one. "(Clone)" is what the engine adds to the name of an instantiated template.
    const std::pair<int, const char*> cases[] = {{200, "TOD_CommandCentre_Low(Clone)"},
                                                 {300, "TOD_CommandCentre_High(Clone)"},
                                                 {500, "TOD_CommandCentre_High(Clone)"}};
    for (const auto& [lod, set] : cases) {
        SCOPED_TRACE(lod);
        // A global of the shader system and not part of the scene, so it is set first and is in
        // force when the loader picks its set.
        engine::Shader::SetGlobalMaximumLOD(lod);
        ASSERT_TRUE(Load("TutorialScene2"));
        auto* loader = GameObject::Find("TimeOfDay");
        ASSERT_NE(loader, nullptr);
        // Exactly one child: the loader must not bring in both sets, nor the same one twice.
        ASSERT_EQ(loader->transform()->childCount(), 1);
        EXPECT_EQ(loader->transform()->GetChild(0)->name(), set);
        EXPECT_NE(GameObject::FindWithTag("Water"), nullptr);
        EXPECT_FALSE(engine::Shader::IsKeywordEnabled("WET_LAYER_ON"));
    }
}

TEST_F(ShippedLevelPartsTest, TheGrindLevelAddsItsBackdropSceneAndDropsItWithTheLevel) {
    ASSERT_TRUE(Load("T1_C2_G_LA"));
    Frames(2, 0.02);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("CampaignBackdrop").isLoaded());
    EXPECT_NE(GameObject::Find("Backdrop"), nullptr);
    // A Single load has to drop the added scene along with the level that brought it in, or the
    // backdrop would show up in the next level.
    ASSERT_TRUE(Load("T1_C1_P1_HA_Annihilate"));
    EXPECT_EQ(GameObject::Find("Backdrop"), nullptr);
}

TEST_F(ShippedLevelPartsTest, TheHudsConsumableBadgesSitInTheirGridsCellsInNameOrder) {
    using C = TypeInfoScript::ConsumableType;
    m_gm->m_playerProfile = std::make_shared<PlayerProfile>();
    m_gm->m_playerProfile->SetLastUsedVehicleType(eVehicleType::HIGHALTITUDE);
    // Equipped in the order opposite to their names' order.
    m_gm->m_equippedConsumables = {C::HA_RAPIDCANNON, C::HA_MISSILEDAMAGE};
    ASSERT_TRUE(Load("T1_C2_MB_HA"));
    auto* grid = GameObject::Find("/Canvas/HudContainer/Consumables/PassiveHaGrid");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->transform()->childCount(), 2);
    // Cells are 90 apart along x. HA_MISSILEDAMAGE sorts before HA_RAPIDCANNON, so it takes the
    // cell at 0 though it was equipped second.
    const std::pair<const char*, float> cells[] = {{"HA_MISSILEDAMAGE", 0.0f}, {"HA_RAPIDCANNON", 90.0f}};
    for (const auto& [name, x] : cells) {
        SCOPED_TRACE(name);
        auto* badge = grid->transform()->Find(name);
        ASSERT_NE(badge, nullptr);
        EXPECT_FLOAT_EQ(badge->localPosition().x, x);
        EXPECT_FLOAT_EQ(badge->localPosition().y, 0.0f);
    }
}

TEST_F(ShippedLevelPartsTest, TheLevelsPanelManagerCarriesItsStateManagerAndItsTimerRunsThroughAPause) {
    for (const char* level : {"T1_C1_P1_HA_Annihilate", "T2_C1_G_HA"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Load(level));
        auto* panels = F_PanelManager::Self<HOVREN_PanelManager>();
        ASSERT_NE(panels, nullptr);
        ASSERT_NE(panels->stateManager.get(), nullptr);
        // The panel manager's reference and the static one must be the same object; after the
        // second load a static left over from the first level would differ.
        EXPECT_EQ(panels->stateManager.get(), F_StateManager::self.get());
        EXPECT_EQ(panels->gameObject()->scene()->name, level) << "the level's own, not one kept from before";
        // A request to let input through is carried out at the next physics step of the level's component.
        panels->ToggleInput(true);
        // The flag is raised at once by the request and cleared by the step that carries it out,
        // so it is checked on both sides of a single frame.
        EXPECT_TRUE(InputManager::unlock);
        Frames(1, 0.02);
        EXPECT_FALSE(InputManager::unlock);
        EXPECT_TRUE(InputManager::isActive());

        MessageManagerScript::PauseGameEvent();
        // Two different steps show that the timer measures the frame: a fixed value, or one
        // multiplied by the time scale of 0, would fail.
        for (const double step : {0.02, 0.05}) {
            Frames(3, step);
            ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
            EXPECT_NEAR(F_Timer::UnscaledDeltaTime(), step, 1e-4) << "real frame time, measured while paused";
        }
        // The time scale is global, so the pause is lifted before the next level loads.
        MessageManagerScript::UnPauseGameEvent();
    }
}

// The HUD's buttons shrink under the finger and run their function once the press has played, in real
// time: the pause menu's Resume, pressed with the game stopped, starts it again, in every level's HUD.
TEST_F(ShippedLevelPartsTest, TheHudsAnimatedPauseAndResumeButtonsRunWithTheGameStopped) {
    // Gives null when the panel, the child or its button is missing, so the one ASSERT below
    // covers the whole chain for both buttons.
    auto button = [](engine::Component* panel, const char* name) -> F_Button* {
        auto* t = panel ? panel->transform()->Find(name) : nullptr;
        return t ? t->gameObject()->GetComponent<F_Button>() : nullptr;
    };
    for (const char* level : {"T1_C1_P1_HA_Annihilate", "CombatTestLevel", "TutorialScene2"}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(Load(level));
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        F_Button* pause = button(engine::FindObjectOfType<D_Panel_HUDMainMenu>(true), "Pause");
        auto* menu = engine::FindObjectOfType<D_Panel_HUDPauseMenu>(true);
        F_Button* resume = button(menu, "Resume");
        ASSERT_TRUE(pause && resume);
        // The order matters: Pause stops the game, and Resume is then pressed with the time scale
        // at 0, the case in which an animation on scaled time would never finish.
        for (F_Button* b : {pause, resume}) {
            // The tutorial shows its HUD once its opening has played.
            for (auto* t = b->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
            if (b == resume) menu->TurnOnPanel();
            ASSERT_NE(b->animator.get(), nullptr) << b->gameObject()->name();
            b->OnPress();
            // 0.06 s of frame time is enough for the shrink to show; the 0.2 s after the release
            // cover the way back to full size and the button's function.
            Frames(3, 0.02);
            EXPECT_LT(b->transform()->localScale().x, 0.95f) << b->gameObject()->name() << " shrinks";
            b->OnRelease(true);
            Frames(10, 0.02);
            EXPECT_FLOAT_EQ(b->transform()->localScale().x, 1.0f) << b->gameObject()->name() << " grows back";
            // Pause must leave the time scale at 0 and Resume must bring it back to 1, which
            // proves that the function ran and not just the animation.
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), b == pause ? 0.0f : 1.0f) << b->gameObject()->name();
        }
    }
}

}  // namespace
