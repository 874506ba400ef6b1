/*
 * Fires weapons in a small simulated scene and checks ammunition, reloading, heat and fire modes,
 * then where shots go and what they damage. The fixture's Make builds a weapon and lets a callback
 * adjust its fields before it wakes; a test then triggers it and advances frames by a chosen time
 * step. Results come from the weapon's fields and event lists, from the hits counted by a test
 * unit, and from static stat counters. Those counters are shared by the weapons of a test, so two
 * weapons can be told apart there just by their group.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/MockRigidBodyScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace {

/// Moves its object at a fixed velocity in code, as the ground movers do, and counts the hits it takes.
class CrossingUnit : public engine::Behaviour {
public:
    void Update() override {
        // With a velocity of zero the transform is not written, so a Rigidbody on the same object
        // can move it without interference.
        if (velocity != engine::Vector3::zero())
            transform()->SetPosition(transform()->position() + velocity * engine::Time::deltaTime());
    }
    // The argument is ignored; a test cares how often damage arrived, not who caused it.
    void OnTakeDamage(engine::GameObject*) { ++hits; }
    engine::Vector3 velocity;
    int hits = 0;
};

}  // namespace

// Binds the name OnTakeDamage to the method, so that code knowing just the name can call it. The
// hit counts in the last two tests depend on this.
ENGINE_COMPONENT(CrossingUnit) {
    type.Method("OnTakeDamage", &CrossingUnit::OnTakeDamage);
}

namespace {

using engine::GameObject;
using engine::Vector3;
using WG = TypeInfoScript::WeaponGroup;

// Provides the object pool, the stat manager and a plain shell, all of them in place before a test
// makes its first weapon.
class WeaponScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        combattest::CreateObjectPool();
        // The counters read through GetStat belong to this component, so it is created before any
        // weapon can fire.
        auto* stats = GameObject::Create("Stats");
        stats->SetTag("StatManager");
        stats->AddComponent<StatManagerScript>();
        // This shell has no body, collider or projectile script, so it stays where it was
        // launched. The tests about flight use their own Slug instead.
        WriteContent("Resources/Prefabs/Shell.json", R"({"object": {"name": "Shell",
            "components": [{"type": "DamageCauseScript"}]}})");
        shell = engine::Resources::Load<GameObject>("Prefabs/Shell");
    }
    /// A weapon built inactive so that its fields are set before it wakes.
    WeaponScript* Make(WG group, const std::function<void(WeaponScript&)>& setUp) {
        auto* go = GameObject::Create("Weapon");
        go->SetActive(false);
        auto* type = go->AddComponent<TypeInfoScript>();
        // These values are defaults. The callback runs after them and may replace any, as the
        // countermeasure test does with the weapon type and many tests do with the rate of fire.
        type->m_WeaponGroup = group;
        type->m_WeaponType = TypeInfoScript::WeaponType::Gattling_20mm;
        auto* w = go->AddComponent<WeaponScript>();
        w->m_FireTemplate = shell;
        w->m_RateOfFire = 0.5f;
        setUp(*w);
        go->SetActive(true);
        return w;
    }
    GameObject* shell = nullptr;
    int tag = 0;
};

// The rows also fix the edges: a negative value keeps its sign, and a percentage above 100 is not
// capped, so 200 percent of 30 is 60. For 80 and 12.5 the result is 80 / 100 * 12.5 = 10.
TEST(WeaponScriptPercentTest, APercentageOfAValueIsItsHundredthPartTimesThePercent) {
    for (const auto& [value, percent, expected] : {std::tuple{200.0f, 15.0f, 30.0f},
                                                   {80.0f, 12.5f, 10.0f},
                                                   {50.0f, 0.0f, 0.0f},
                                                   {-40.0f, 50.0f, -20.0f},
                                                   {30.0f, 200.0f, 60.0f}}) {
        EXPECT_FLOAT_EQ(WeaponScript::PercentageOfValue(value, percent), expected) << value << " " << percent;
    }
}

TEST_F(WeaponScriptTest, RocketsLeaveFromTheRightWingFirstThenAlternate) {
    auto* right = GameObject::Create("RightWing");
    right->transform()->SetPosition(Vector3(5, 0, 0));
    auto* left = GameObject::Create("LeftWing");
    left->transform()->SetPosition(Vector3(-5, 0, 0));
    // A rate of 0 leaves no waiting time between shots, so three can be fired without advancing a
    // frame.
    WeaponScript* pod = Make(WG::Rocket, [](WeaponScript& w) { w.m_RateOfFire = 0; });
    std::vector<float> launches;
    for (int i = 0; i < 3; ++i) {
        pod->FireWeapon();
        // No muzzle: the shot starts at the wing; find the newest active shell.
        for (auto* s : engine::FindObjectsOfType<DamageCauseScript>())
            if (s->gameObject()->activeSelf() && s->gameObject()->name() == "Shell") {
                launches.push_back(s->transform()->position().x);
                // Switched off once recorded, so the next pass finds just the newest shot and the
                // list ends up with three entries.
                s->gameObject()->SetActive(false);
            }
    }
    EXPECT_EQ(launches, (std::vector<float>{5, -5, 5}));
}

TEST_F(WeaponScriptTest, ClipOfFourReloadingOverTimeReturnsARoundEveryTwoSeconds) {
    // One round comes back every 8 s / 4 rounds = 2 s. The rate of 0 lets the four shots below
    // empty the clip within a single frame.
    WeaponScript* gun = Make(WG::Cannon, [](WeaponScript& w) {
        w.m_ClipSize = 4;
        w.m_ReloadTime = 8;
        w.m_ReloadOverTime = true;
        w.m_RateOfFire = 0;
    });
    int startReload = 0, returned = 0;
    gun->WeaponStartReloadEventList.Subscribe(this, 1, [&](GameObject*) { ++startReload; });
    gun->WeaponReloadOverTimeReadyList.Subscribe(this, 2, [&](GameObject*) { ++returned; });
    // The fourth shot empties the clip, and that is the one point where the start of the reload is
    // announced.
    for (int i = 0; i < 4; ++i) gun->StartFiring();
    EXPECT_EQ(gun->m_currentClipAmmo, 0);
    EXPECT_EQ(startReload, 1);
    EXPECT_FALSE(gun->IsReloading()) << "reload over time starts no timed reload";
    gun->StartFiring();
    EXPECT_EQ(gun->m_currentClipAmmo, 0) << "empty: no shot";
    Frames(95, 0.02);  // 1.9 s
    EXPECT_EQ(returned, 0);
    Frames(10, 0.02);  // 2.1 s
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(gun->m_currentClipAmmo, 1);
    // 6 s more make 8.1 s in all, just past the 8 s at which the fourth round returns and the clip
    // is full.
    Frames(300, 0.02);
    EXPECT_EQ(gun->m_currentClipAmmo, 4) << "never past the clip";
}

TEST_F(WeaponScriptTest, TimedReloadMakesTheWeaponReloadingUntilDone) {
    WeaponScript* gun = Make(WG::Cannon, [](WeaponScript& w) {
        w.m_ClipSize = 2;
        w.m_ReloadTime = 1;
        w.m_RateOfFire = 0;
    });
    gun->StartFiring();
    // The second shot empties the clip of two and starts the timed reload at once, without a
    // further trigger pull.
    gun->StartFiring();
    EXPECT_TRUE(gun->IsReloading());
    EXPECT_FALSE(gun->IsReadyToFire());
    Frames(30, 0.02);
    EXPECT_TRUE(gun->IsReloading());
    // After 30 frames of 0.02 s, 0.6 s of the 1 s reload has passed. Despite its name the field
    // holds a fraction from 0 to 1.
    EXPECT_NEAR(gun->m_CurrentAmmoReloadPercent, 0.6f, 0.05f);
    // This brings the total to 1.1 s, past the reload time, so the full clip is back.
    Frames(25, 0.02);
    EXPECT_FALSE(gun->IsReloading());
    EXPECT_EQ(gun->m_currentClipAmmo, 2);
    EXPECT_TRUE(gun->IsReadyToFire());
}

TEST_F(WeaponScriptTest, OverheatingStopsFireUntilTheWeaponHasCooled) {
    // In automatic mode one StartFiring keeps the shots coming. At one every 0.1 s the weapon
    // needs 0.5 s of fire to overheat.
    WeaponScript* gun = Make(WG::Machinegun, [](WeaponScript& w) {
        w.m_FireMode = WeaponScript::WeaponFireMode::EFM_Auto;
        w.m_RateOfFire = 0.1f;
        w.m_OverheatTime = 0.5f;
        w.m_CooldownTime = 1.0f;
        w.m_ReleaseCooldownDelay = 0.2f;
    });
    int overheats = 0, ready = 0;
    gun->WeaponOverheatEventList.Subscribe(this, 1, [&](GameObject*) { ++overheats; });
    gun->WeaponReadyEventList.Subscribe(this, 2, [&](GameObject*) { ++ready; });
    gun->StartFiring();
    // 1.2 s is long enough to overheat at about 0.5 s, but too short to finish the 0.2 s delay and
    // 1 s of cooling that follow, so the weapon must still be blocked.
    Frames(60, 0.02);
    EXPECT_EQ(overheats, 1);
    EXPECT_TRUE(gun->m_Overheated);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("OverheatedCount"), 1);
    // Kept as the mark to compare with later. The check for at least 5 matches 0.5 s of fire at
    // 0.1 s per shot and leaves room for one more, depending on how the frames fall.
    const float firedAtOverheat = StatManagerScript::GetStat("FiredAny");
    EXPECT_GE(firedAtOverheat, 5);
    gun->StartFiring();
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredAny"), firedAtOverheat) << "no shot while overheated";
    // Cooling waits for the release delay, then takes the cooldown time from full heat.
    Frames(75, 0.02);
    // The 76 frames since the refused trigger pull make 1.52 s, more than the 0.2 s delay and 1 s
    // of cooling together.
    EXPECT_FALSE(gun->m_Overheated);
    EXPECT_FLOAT_EQ(gun->m_CurrentHeatValue, 0);
    EXPECT_GE(ready, 1);
    // Ends the earlier trigger pull first. No frame runs after the new StartFiring, so the count
    // can rise just by an immediate shot.
    gun->OnStopFiring();
    gun->StartFiring();
    EXPECT_GT(StatManagerScript::GetStat("FiredAny"), firedAtOverheat);
}

TEST_F(WeaponScriptTest, WithoutOverheatHeatStaysZeroAndTheDisplayGoesToMinusOne) {
    // None of the overheat fields is set here, unlike in the test above.
    WeaponScript* gun = Make(WG::Machinegun, [](WeaponScript& w) { w.m_RateOfFire = 0.05f; });
    gun->StartFiring();
    Frames(60, 0.02);
    EXPECT_FLOAT_EQ(gun->m_CurrentHeatValue, 0);
    // The value -1 lies outside the range of a real heat reading, so a weapon without heat can be
    // told from one that is merely cold.
    EXPECT_FLOAT_EQ(gun->m_CurrentOverHeatPercent, -1);
}

TEST_F(WeaponScriptTest, FireModesAndBurstsScheduleTheirShots) {
    WeaponScript* single = Make(WG::Cannon, [](WeaponScript& w) {
        w.m_FireMode = WeaponScript::WeaponFireMode::EFM_Single;
        w.m_RateOfFire = 0.1f;
    });
    single->StartFiring();
    // 0.4 s is four times the rate of fire, so the refused second shot is due to the fire mode and
    // not to the waiting time.
    Frames(20, 0.02);
    single->StartFiring();
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredCannon"), 1) << "single mode needs a stop";
    single->OnStopFiring();
    single->StartFiring();
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredCannon"), 2);

    // Another weapon group than the single-shot gun, so its shots are counted under a separate
    // stat that starts at 0.
    WeaponScript* burst = Make(WG::Machinegun, [](WeaponScript& w) {
        w.m_BurstAmount = 3;
        w.m_BurstRate = 0.1f;
        w.m_RateOfFire = 1.0f;
    });
    burst->StartFiring();
    burst->OnStopFiring();  // does not cut the burst short
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredMachinegun"), 1);
    // The first shot left at once. Six frames make 0.12 s, just past the burst rate of 0.1 s, so
    // each of these two steps brings one more shot.
    Frames(6, 0.02);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredMachinegun"), 2);
    Frames(6, 0.02);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredMachinegun"), 3);
    EXPECT_TRUE(burst->IsWaitingToFire());
    // 1.2 s passes the rate of fire of 1 s. The weapon is ready again but starts no new burst,
    // since the trigger was released.
    Frames(60, 0.02);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredMachinegun"), 3);
    EXPECT_TRUE(burst->IsReadyToFire());
}

TEST_F(WeaponScriptTest, CountermeasuresFireEvenWhenNotReadyAndCountNoFiredAny) {
    WeaponScript* flare = Make(WG::Countermeasure, [](WeaponScript& w) {
        w.m_RateOfFire = 5.0f;
        // Make gave the weapon a gun's type, so the type is changed here along with the group
        // passed in above.
        w.GetComponent<TypeInfoScript>()->m_WeaponType = TypeInfoScript::WeaponType::Countermeasures;
    });
    flare->StartFiring();
    // No time has passed since the first call and the rate is 5 s, so an ordinary weapon would
    // still be waiting at this point.
    flare->StartFiring();
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredCountermeasure"), 2);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredAny"), 0);
    // With a shot count of 0 the rate has nothing to divide by, and 0 is the agreed answer.
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("HitRateWithAny"), 0) << "no shot counted: rate 0";
}

TEST_F(WeaponScriptTest, OverridesTheLastEntryWinsAndDamageReachesPooledShots) {
    WriteContent("Resources/Prefabs/Heavy.json", R"({"object": {"name": "Heavy",
        "components": [{"type": "DamageCauseScript"}]}})");
    auto* heavy = engine::Resources::Load<GameObject>("Prefabs/Heavy");
    WeaponScript* gun = Make(WG::Cannon, [&](WeaponScript& w) {
        // Both entries keep their default conditions and both apply, so their order alone decides
        // which one is used.
        w.m_FireTemplateOverrideList.resize(2);
        w.m_FireTemplateOverrideList[0].m_FireTemplateOverride = shell;
        w.m_FireTemplateOverrideList[1].m_FireTemplateOverride = heavy;
        w.m_baseDamage = 42;
    });
    // Checked before any shot: the override replaces the weapon's own template, the shell set by
    // Make, as soon as the weapon wakes.
    EXPECT_EQ(gun->m_FireTemplate.get(), heavy);
    gun->StartFiring();
    // Without this flag the loop would pass silently if no Heavy shot had been launched at all.
    bool found = false;
    for (auto* c : engine::FindObjectsOfType<DamageCauseScript>())
        if (c->gameObject()->name() == "Heavy" && c->gameObject()->activeSelf()) {
            found = true;
            // The Heavy prefab sets no damage itself, so 42 must have been handed over from the
            // weapon's base damage.
            EXPECT_FLOAT_EQ(c->m_DamageAmount, 42);
        }
    EXPECT_TRUE(found);
}

TEST_F(WeaponScriptTest, DisablingCancelsPendingCallsAndRevivalRefills) {
    WeaponScript* gun = Make(WG::Cannon, [](WeaponScript& w) {
        w.m_ClipSize = 3;
        w.m_RateOfFire = 1.0f;
    });
    gun->StartFiring();
    // The shot started a wait of 1 s. Disabling must drop that pending call, or the weapon would
    // stay marked as waiting.
    EXPECT_TRUE(gun->IsWaitingToFire());
    gun->SetEnabled(false);
    EXPECT_FALSE(gun->IsWaitingToFire());
    gun->SetEnabled(true);
    // Lowered by hand, so that the refill can be told from a clip that was never used.
    gun->m_currentClipAmmo = 1;
    // The same event serves both ways: the first call marks the weapon dead, the second revives it
    // and fills the clip back to 3.
    MessageManagerScript::ToggleHovrenDeathEvent();
    EXPECT_TRUE(gun->isDead);
    MessageManagerScript::ToggleHovrenDeathEvent();
    EXPECT_EQ(gun->m_currentClipAmmo, 3);
}

TEST_F(WeaponScriptTest, ThePlayersWeaponsAimWhereTheViewsRayMeetsTheGroundNotAlongTheAircraft) {
    // A low-altitude aircraft 30 m up and 40 m back, its view on a point of the ground 160 m ahead: its
    // own forward passes over the ground, so only a weapon that follows the view's ray can hit there.
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* ground = GameObject::Create("Ground");
    ground->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    // The box is 1 m high and centred at -0.5, which puts its upper face exactly at height 0.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<engine::BoxCollider>()->SetSize(Vector3(600, 1, 600));
    auto* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition(Vector3(0, 30, -40));
    auto* raycaster = GameObject::Create("Raycaster");
    raycaster->transform()->SetPosition(Vector3(0, 30, -40));
    // From a height of 30, going down 30 while moving 160 forward, the ray reaches height 0 at z =
    // -40 + 160 = 120. That is the aimed point below.
    raycaster->transform()->SetForward(Vector3(0, -30, 160));
    const Vector3 aimed(0, 0, 120);
    for (const char* name : {"PlayerWeapon_MachineGun", "PlayerWeapon_Cannon", "PlayerWeapon_RocketLauncher",
                             "PlayerWeapon_Missile"}) {
        SCOPED_TRACE(name);
        auto* made = engine::Instantiate(
            engine::Resources::Load<GameObject>(std::string("Prefabs/GameObjects/Weapons/") + name),
            rig->transform());
        // If the prefab is missing, the weapon stays null and the assertion below reports it under
        // the traced name instead of crashing here.
        auto* weapon = made ? made->GetComponent<WeaponScript>() : nullptr;
        ASSERT_NE(weapon, nullptr);
        // Called directly, without frames, so the target position is the one worked out for this
        // shot.
        weapon->FireWeapon();
        EXPECT_LT((weapon->m_TargetPos - aimed).magnitude(), 0.5f)
            << weapon->m_TargetPos.x << "," << weapon->m_TargetPos.y << "," << weapon->m_TargetPos.z;
        // The shot is put away, so that the next weapon's ray meets the ground and not this shot.
        for (auto* shot : engine::FindObjectsOfType<DamageCauseScript>())
            shot->gameObject()->SetActive(false);
        made->SetActive(false);
    }
}

TEST_F(WeaponScriptTest, ShotsLeadAUnitCrossingTheLineOfFireByHowItMoves) {
    // A shell at 100 m/s and a unit 100 m ahead crossing at 20 m/s: unled, the shell arrives where the
    // unit was, 20 m behind it; led along the unit's heading it meets the unit.
    WriteContent("Resources/Prefabs/Slug.json", R"({"object": {"name": "Slug", "components": [
        {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.3},
        {"type": "DamageCauseScript"}, {"type": "ProjectileScript", "m_InitialSpeed": 100, "m_MaxSpeed": 100}]}})");
    // The slug has no gravity, and its initial speed equals its top speed, so it flies straight at
    // a steady 100 m/s.
    auto* slug = engine::Resources::Load<GameObject>("Prefabs/Slug");
    ASSERT_NE(slug, nullptr);
    struct Case {
        const char* name;
        bool mock;       // moved in code, its motion reported by a mock rigid body
        bool rigidbody;  // moved by physics, facing where it goes
        bool hit;
    };
    // The first two units show their motion in different ways and must be hit. The third moves
    // just as fast but offers nothing to measure, so the shot goes to where it was and misses.
    for (const Case& c : {Case{"moved without physics, with a mock", true, false, true},
                          Case{"moved by its rigid body", false, true, true},
                          Case{"moved without physics, no motion known", false, false, false}}) {
        SCOPED_TRACE(c.name);
        auto* unit = GameObject::Create("Unit");
        unit->SetLayer(engine::LayerMask::NameToLayer("TeamEnemy"));
        unit->transform()->SetPosition(Vector3(-2, 0, 100));
        // Facing along x turns the 4 m side of the box into the direction of travel, so the box
        // reaches 2 m ahead of and behind its centre. An unled shell, 20 m behind, misses it
        // clearly.
        unit->transform()->SetForward(Vector3(1, 0, 0));
        unit->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2, 2, 4));
        auto* crossing = unit->AddComponent<CrossingUnit>();
        if (c.rigidbody) {
            auto* body = unit->AddComponent<engine::Rigidbody>();
            // Without this the unit would fall out of the line of fire while the shell is on its
            // way.
            body->SetUseGravity(false);
            body->SetVelocity(Vector3(20, 0, 0));
        } else {
            crossing->velocity = Vector3(20, 0, 0);
        }
        if (c.mock) unit->AddComponent<MockRigidBodyScript>();
        // From x = -2 to x = 8 is 10 m, or half a second at 20 m/s, so 30 frames cover 0.5 s.
        Frames(30);  // the mock has measured the motion; the unit is now near x = 8

        WeaponScript* gun = Make(WG::Cannon, [&](WeaponScript& w) {
            w.m_FireTemplate = slug;
            w.m_RateOfFire = 0;
            w.gameObject()->SetLayer(engine::LayerMask::NameToLayer("TeamHovren"));
            WeaponScript::MuzzleInfo muzzle;
            // The weapon's own object serves as its muzzle, so the shot starts at the origin and
            // not at a wing.
            muzzle.m_MuzzleRef = w.gameObject();
            w.m_MuzzleInfoList.push_back(muzzle);
        });
        gun->OnStartFiringTarget(unit);
        // 1.5 s of flight. At these speeds a straight intercept takes about 1.04 s and lies near x
        // = 29, so the shell has time to arrive or to pass.
        Frames(90);
        EXPECT_EQ(crossing->hits, c.hit ? 1 : 0) << "unit at x " << unit->transform()->position().x;
        // The gun, the unit and any shots left are switched off, so that they cannot disturb the
        // next case, which uses the same places.
        gun->gameObject()->SetActive(false);
        unit->SetActive(false);
        for (auto* shot : engine::FindObjectsOfType<ProjectileScript>()) shot->gameObject()->SetActive(false);
    }
}

TEST_F(WeaponScriptTest, AShellDamagesOnlyTheUnitItTouchesNotItsNeighbour) {
    WriteContent("Resources/Prefabs/Slug.json", R"({"object": {"name": "Slug", "components": [
        {"type": "Rigidbody", "useGravity": false}, {"type": "SphereCollider", "radius": 0.3},
        {"type": "DamageCauseScript"}, {"type": "ProjectileScript", "m_InitialSpeed": 100, "m_MaxSpeed": 100}]}})");
    std::vector<CrossingUnit*> units;
    // The neighbour's side is 2 m from where the shell meets the target, within its 2.5 m direct-hit radius.
    for (const auto& [name, at] :
         {std::pair{"Target", Vector3(0, 0, 50)}, std::pair{"Neighbour", Vector3(2.5f, 0, 49)}}) {
        auto* unit = GameObject::Create(name);
        unit->SetLayer(engine::LayerMask::NameToLayer("TeamEnemy"));
        unit->transform()->SetPosition(at);
        unit->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1, 1, 1));
        // The order matters for the checks below: index 0 is the target, index 1 the neighbour.
        // Neither is given a velocity, so both stand still.
        units.push_back(unit->AddComponent<CrossingUnit>());
    }
    WeaponScript* gun = Make(WG::Cannon, [&](WeaponScript& w) {
        w.m_FireTemplate = engine::Resources::Load<GameObject>("Prefabs/Slug");
        w.m_RateOfFire = 0;
        w.gameObject()->SetLayer(engine::LayerMask::NameToLayer("TeamHovren"));
        WeaponScript::MuzzleInfo muzzle;
        muzzle.m_MuzzleRef = w.gameObject();
        w.m_MuzzleInfoList.push_back(muzzle);
    });
    // Aims at a fixed point instead of a unit, so no lead comes into it. The shell flies along x =
    // 0 with a radius of 0.3 and passes the neighbour's side at x = 2 without touching it.
    gun->OnStartFiringPosition(Vector3(0, 0, 50));
    // One second, twice what the shell needs for the 50 m, so a late or repeated hit would be
    // counted too.
    Frames(60);
    EXPECT_EQ(units[0]->hits, 1);
    EXPECT_EQ(units[1]->hits, 0) << "a contact damages what it touched, not what stands near it";
}

}  // namespace
