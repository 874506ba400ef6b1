/*
 * Plays the CombatTestLevel scene with the built-in assets, once for weapons and flight controls
 * and once for the HUD with a player profile. Both fixtures create a GlobalManager that survives
 * the scene load and fill it before loading, so the level's objects wake with the mission, and for
 * the HUD the profile, already in place. The first fixture hears deaths through a static event
 * list and records the tank's killer for its tests. Time moves in steps of 0.02 s, and results are
 * read from components, statistics and HUD text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/units/HealthScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engine/platform/InputDriver.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Text.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "hud/status/HUDConsumableContainer.h"
#include "hud/status/HUDConsumableManager.h"
#include "hud/status/HUDHealth.h"
#include "hud/weapons/SpecialWeaponController.h"
#include "menu/settings/PauseMenuPopup.h"
#include "missions/MissionData.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using Consumable = TypeInfoScript::ConsumableType;

/// The built-in content and a kept game state whose mission takes its health table from the level.
GlobalManager* CombatTestLevelGame() {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    // The level is loaded in Single mode, which replaces the current scene. Without this the
    // manager and its mission would go with the old scene.
    engine::Object::DontDestroyOnLoad(gm->gameObject());
    gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    // This key picks the table that gives the tank its 300 health in the machine gun test, so it
    // has to be set before the level loads.
    gm->m_CurrentSelectedMission->m_healthDataKey = "CombatTestLevel";
    return gm;
}

/// The sample level with the built-in content, as a mission would load it.
class CombatTestLevelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        CombatTestLevelGame();
        // Subscribed before the load, so that a death while the level wakes is counted too. Each
        // death raises the count, but the killer is kept just for the tank; a later death of
        // another unit does not overwrite it.
        MM::SceneObjectDiedEventList.Subscribe(this, 1, [this](GameObject* unit, GameObject* killer) {
            if (unit->name() == "T72_Prefab") tankKiller = killer;
            ++deaths;
        });
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CombatTestLevel", engine::LoadSceneMode::Single));
        hovren = GameObject::FindWithTag("Hovren");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use these
        // pointers without checking them again.
        ASSERT_NE(hovren, nullptr);
        gun = hovren->GetComponentInChildren<WeaponScript>();
        ASSERT_NE(gun, nullptr);
        // The aircraft assembly makes the Hovren the instigator of each mounted weapon.
        gun->GetComponent<InstigatorScript>()->SetInstigator(hovren);
        tank = GameObject::Find("T72_Prefab");
        ASSERT_NE(tank, nullptr);
    }
    void TearDown() override {
        // The handler captures this fixture while the event list is static and outlives it, so the
        // handler has to be removed here, with the same owner and number it was subscribed with.
        MM::SceneObjectDiedEventList.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    GameObject* hovren = nullptr;
    WeaponScript* gun = nullptr;
    GameObject* tank = nullptr;
    GameObject* tankKiller = nullptr;
    int deaths = 0;
};

TEST_F(CombatTestLevelTest, HoldingFireOnTheTankKillsItAndTheTableCountsIt) {
    auto* health = tank->GetComponent<HealthScript>();
    EXPECT_FLOAT_EQ(health->m_Health, 300) << "health from the mission table";
    Frames(1, 0.02);
    gun->OnStartFiringTarget(tank);
    // At most 400 frames, or 8 s; the loop ends early once the tank is deactivated, which is how
    // its death shows in the scene.
    for (int i = 0; i < 400 && tank->activeSelf(); ++i) Frames(1, 0.02);
    EXPECT_FALSE(tank->activeSelf());
    EXPECT_TRUE(health->m_Dead);
    // The killer in the event is the weapon's object, not the aircraft. The aircraft is reached
    // one step further, through the weapon's InstigatorScript that SetUp filled in.
    EXPECT_EQ(tankKiller, gun->gameObject()) << "the kill is credited to the firing weapon";
    ASSERT_NE(tankKiller, nullptr);
    EXPECT_EQ(tankKiller->GetComponent<InstigatorScript>()->GetInstigator(), hovren);
    EXPECT_EQ(deaths, 1);
    // One shot counts under its class, its weapon name and the overall total, so the three figures
    // must agree. The number fired may exceed 30, since not each shot has to hit.
    const float fired = StatManagerScript::GetStat("FiredMachinegun");
    EXPECT_GE(fired, 30);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredGattling_20mm"), fired);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredAny"), fired);
    // The tank's 300 health falls in exactly 30 hits, which makes 10 damage a hit.
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("HitsWithMachinegun"), 30);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("DamageWithMachinegun"), 300);
    // The rate is a percentage of shots fired: with 40 fired it would be 30 * 100 / 40 = 75.
    EXPECT_NEAR(StatManagerScript::GetStat("HitRateWithMachinegun"), 30 * 100.0f / fired, 0.01f);
    gun->OnStopFiring();
}

TEST_F(CombatTestLevelTest, AnAlliedGunnerCreditsItsKillToTheAllies) {
    auto* ally = GameObject::Create("Ally_Rifleman");
    ally->SetLayer(engine::LayerMask::NameToLayer("TeamAlly"));
    auto* rifle = engine::Instantiate(
        engine::Resources::Load<GameObject>("Prefabs/GameObjects/Weapons/PlayerWeapon_InstantHitGun"),
        engine::Vector3(30, 1, 40), engine::Quaternion::identity(), ally->transform());
    // The rifle gets the ally's layer explicitly, and the ally as its instigator, so both the
    // weapon and its owner stand on the allied side when it fires.
    rifle->SetLayer(ally->layer());
    rifle->GetComponent<InstigatorScript>()->SetInstigator(ally);
    Frames(1, 0.02);
    auto* soldier = GameObject::Find("Soldier_Rifleman_Prefab");
    ASSERT_NE(soldier, nullptr);
    auto* weapon = rifle->GetComponent<WeaponScript>();
    // Set high enough for the single 0.02 s frame below to kill the soldier.
    weapon->m_baseDamage = 30;
    weapon->OnStartFiringTarget(soldier);
    Frames(1, 0.02);
    EXPECT_FALSE(soldier->activeSelf());
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("EnemiesKilledByAllies"), 1);
}

TEST_F(CombatTestLevelTest, AScriptedFlightDragsTheAimOntoTheTankAndTheCannonKillsItFromTheAir) {
    using engine::InputDriver;
    using engine::Vector2;
    using engine::Vector3;
    // The weapon controller makes its first selection during this frame, so the weapon check below
    // depends on it.
    Frames(1, 0.02);
    auto* controller = hovren->GetComponent<PlayerHovrenControllerScript>();
    auto* weapons = hovren->GetComponent<PlayerWeaponControllerScript>();
    auto* cannon = GameObject::Find("PlayerWeapon_Cannon");
    ASSERT_NE(cannon, nullptr);
    ASSERT_EQ(weapons->GetWeaponRef(), cannon) << "the first frame selects the last slot";
    // SetUp gave an instigator to the machine gun alone; the cannon is a separate weapon and needs
    // its own.
    cannon->GetComponent<InstigatorScript>()->SetInstigator(hovren);
    auto* aim = GameObject::Find("HovrenAimPoint");
    auto* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Drops the height, so that the distances below are measured along the ground, whatever the
    // heights of the aim point and the tank's origin.
    auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z); };
    const Vector3 tankGround = flat(tank->transform()->position());
    // Makes sure that the drag has real work to do; an aim that began on the tank would pass the
    // later check without moving.
    ASSERT_GT(Vector3::Distance(flat(aim->transform()->position()), tankGround), 50.0f)
        << "the aim starts off the tank";

    // Drag: the finger moves by part of the tank's offset from the aim on the screen, and rests while the aim
    // glides after it, until the aim lies on the tank.
    Vector2 finger(960, 540);
    InputDriver::TouchBegin(0, finger);
    // Lets the controls see the touch begin before the finger first moves.
    Frames(1, 0.02);
    // At most 30 moves of 60 frames each, 36 s in all. The loop aims for 1 unit, tighter than the
    // 3 units accepted after release, which leaves room for a last glide.
    for (int step = 0; step < 30 && Vector3::Distance(flat(aim->transform()->position()), tankGround) > 1.0f;
         ++step) {
        // Measured afresh at each step from the current camera, aim and tank, so a step corrects
        // what the previous one left over.
        const Vector3 gap = camera->WorldToScreenPoint(tank->transform()->position()) -
                            camera->WorldToScreenPoint(aim->transform()->position());
        // Half the gap, held within 300 pixels per axis: a gap of 800 gives 400 and is cut to 300,
        // while a gap of 100 gives 50. The moves shrink as the aim closes in.
        finger +=
            Vector2(std::clamp(gap.x * 0.5f, -300.0f, 300.0f), std::clamp(gap.y * 0.5f, -300.0f, 300.0f));
        InputDriver::TouchMove(0, finger);
        Frames(60, 0.02);
    }
    InputDriver::TouchEnd(0);
    // 0.6 s after the finger lifts, so the check sees where the aim comes to rest.
    Frames(30, 0.02);
    EXPECT_LT(Vector3::Distance(flat(aim->transform()->position()), tankGround), 3.0f)
        << "the aim rests on the tank";
    // The limit is measured in full 3D from the Hovren's parent object, not from the Hovren
    // itself.
    EXPECT_LE(Vector3::Distance(aim->transform()->position(), hovren->transform()->parent()->position()),
              controller->m_CameraConstraintRadius);

    // Fire: the HUD's fire button holds the cannon's trigger until the tank is gone.
    auto* hud = GameObject::Find("QM7_HUDMainMenuPanel")->GetComponent<D_Panel_HUDMainMenu>();
    hud->WeaponFire();
    // At most 1500 frames, or 30 s. One WeaponFire call has to keep the cannon firing over all
    // these frames until WeaponStopFiring.
    for (int i = 0; i < 1500 && tank->activeSelf(); ++i) Frames(1, 0.02);
    hud->WeaponStopFiring();
    EXPECT_FALSE(tank->activeSelf());
    EXPECT_TRUE(tank->GetComponent<HealthScript>()->m_Dead);
    EXPECT_EQ(tankKiller, cannon) << "the cannon's shell killed it";
    // A lower bound of one shot, because how many shells the kill takes is left open here.
    EXPECT_GE(StatManagerScript::GetStat("FiredCannon"), 1.0f);
}

/// The level's HUD beside a profile holding two missile strikes, with a strike and a damage boost equipped.
class CombatTestLevelHUDTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto* gm = CombatTestLevelGame();
        // Profile and equipment are set before the load, since the HUD builds its consumable
        // buttons and badges from them when the level wakes.
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_playerProfile->SetLastUsedVehicleType(eVehicleType::LOWALITITUDE);
        gm->m_playerProfile->AddConsumables(Consumable::LA_MISSILESTRIKE, 2);
        // The boost is equipped without a count being added to the profile, so the badge test
        // rests on the equipped list; the strike has both.
        gm->m_equippedConsumables = {Consumable::LA_ROCKETDAMAGE, Consumable::LA_MISSILESTRIKE};
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CombatTestLevel", engine::LoadSceneMode::Single));
        Frames(1, 0.02);
    }
    static constexpr const char* kHud = "/Canvas/HudContainer/";
    // Yields null for a hidden object as well as for one that does not exist, which is why the
    // tests can check for a hidden element by comparing with null.
    static GameObject* At(const std::string& path) { return GameObject::Find(kHud + path); }
};

TEST_F(CombatTestLevelHUDTest, TheEquippedStrikeGetsAButtonTheBoostABadgeAndCracksFollowTheHealth) {
    auto* strike = At("Consumables/LaGrid/LA_MISSILESTRIKE");
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->GetComponent<HUDConsumableContainer>()->m_CountValue->text(), "2");
    EXPECT_NE(strike->GetComponent<HUDConsumableContainer>()->m_ConsumableIcon->sprite, nullptr)
        << "the level's icon folder holds the strike's icon";
    EXPECT_NE(At("Consumables/PassiveLaGrid/LA_ROCKETDAMAGE"), nullptr);
    EXPECT_EQ(At("Consumables/Generic"), nullptr) << "hidden: the class has a strike button";
    ASSERT_NE(At("MessageWindow"), nullptr);

    auto* cracks = At("Cracks")->GetComponent<HUDHealth>();
    ASSERT_EQ(cracks->crackObjects.size(), 8u);
    // Writes one character per crack in list order, so a failed comparison shows the whole row at
    // once.
    auto shown = [&] {
        std::string out;
        for (auto& crack : cracks->crackObjects) out += crack->activeSelf() ? '#' : '.';
        return out;
    };
    EXPECT_EQ(shown(), "........") << "full health";
    auto* health = GameObject::FindWithTag("Hovren")->GetComponent<HealthScript>();
    // Health is written straight to the field with no damage message, so the cracks have to pick
    // it up from the component in the next frame.
    health->m_Health = 0.45f * health->m_HealthMax;
    Frames(1, 0.02);
    EXPECT_EQ(shown(), "...#####") << "cracks 3 to 7 at 45 %";
}

TEST_F(CombatTestLevelHUDTest, AStrikeIsSpentWhenItFliesAndKeptWhileItCannot) {
    auto* strike = At("Consumables/LaGrid/LA_MISSILESTRIKE")->GetComponent<HUDConsumableContainer>();
    auto* profile = GlobalManager::Get()->m_playerProfile.get();
    // Invokes the button's own click event, so the press takes the route a player's click would
    // take.
    auto press = [&] { strike->m_ActiveSelBtn->onClick.Invoke(); };
    // Counts by object name, so shots of other weapons in the level do not disturb the result.
    auto shotsInFlight = [] {
        int n = 0;
        for (auto* shot : engine::FindObjectsOfType<ProjectileScript>())
            n += shot->gameObject()->name() == "Proj_SOLCannon_Prefab" ? 1 : 0;
        return n;
    };
    // With no such shot at the start, the one found later must come from the press.
    ASSERT_EQ(shotsInFlight(), 0);
    press();
    Frames(5, 0.02);
    EXPECT_EQ(profile->GetConsumableCount(Consumable::LA_MISSILESTRIKE), 1);
    EXPECT_EQ(strike->m_CountValue->text(), "1");
    EXPECT_EQ(shotsInFlight(), 1) << "the missile strike is in the air";

    // Reloading: the request only sounds the alert, and the strike stays in the hangar.
    engine::FindObjectOfType<HUDConsumableManager>()->ClickedConsumable(Consumable::LA_MISSILESTRIKE);
    EXPECT_EQ(profile->GetConsumableCount(Consumable::LA_MISSILESTRIKE), 1);
}

TEST_F(CombatTestLevelHUDTest, AStrikeWithoutItsWeaponIsNotSpent) {
    // A level whose strike has no weapon (its template missing, or no launcher at all).
    for (auto* launcher : engine::FindObjectsOfType<SpecialWeaponController>())
        engine::Object::DestroyImmediate(launcher->gameObject());
    // DestroyImmediate removes the launchers at once rather than at the end of a frame, so this
    // click already finds none.
    At("Consumables/LaGrid/LA_MISSILESTRIKE")
        ->GetComponent<HUDConsumableContainer>()
        ->m_ActiveSelBtn->onClick.Invoke();
    // Gives a delayed spend time to show before the count is compared with the initial 2.
    Frames(2, 0.02);
    EXPECT_EQ(GlobalManager::Get()->m_playerProfile->GetConsumableCount(Consumable::LA_MISSILESTRIKE), 2);
}

TEST_F(CombatTestLevelHUDTest, ThePauseButtonOpensTheLevelsPauseMenu) {
    auto* panel =
        GameObject::Find("/Canvas/HudContainer/QM7_HUDMainMenuPanel")->GetComponent<D_Panel_HUDMainMenu>();
    ASSERT_NE(panel, nullptr);
    panel->PauseGame();
    Frames(1, 0.02);
    // The "(Clone)" suffix marks an instance made from a prefab, and the path shows that it hangs
    // under the Viewport, not inside the HUD container.
    auto* menu = GameObject::Find("/Canvas/Viewport/UGUIPauseMenu(Clone)");
    ASSERT_NE(menu, nullptr) << "the level's popup service holds the pause menu";
    EXPECT_NE(menu->GetComponent<PauseMenuPopup>(), nullptr);
}

}  // namespace
