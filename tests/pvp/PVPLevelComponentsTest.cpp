/*
 * Raises events on the static message hub, or calls components directly, and checks how kill
 * statistics, the mission clock, deck vehicles and a text with a shadow respond. The fixture
 * listens to the hub's two statistic lists for the length of a test and keeps what arrives in
 * `inc` and `set`, so the statistics tests compare maps instead of looking into components. `Unit`
 * and `Projectile` build the two arguments of a death event. Scene components get at least one
 * frame to start before events are raised or values read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "combat/units/HealthScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/state/GlobalManager.h"
#include "engine/ui/Text.h"
#include "missions/MissionManagerScript.h"
#include "pvp/DeckPlayerVehicles.h"
#include "pvp/PVPBaseTextObject.h"
#include "pvp/PVPGlobalTimer.h"
#include "pvp/PVPLevelControllerTutorial.h"
#include "pvp/PVPWaveSpawnerScript.h"
#include "store/CurrencyOnDeathScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using MM = MessageManagerScript;
using UT = TypeInfoScript::UnitType;

/// Records the statistics the hub is asked to increase or set.
class PVPLevelComponentsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Increments add up per name while sets overwrite, so `inc` holds totals and `set` the
        // last value reported. The ids 1 and 2 tell these subscriptions apart, so a test that adds
        // its own picks another number.
        MM::IncStatEventList.Subscribe(this, 1, [this](const std::string& s, float v) { inc[s] += v; });
        MM::SetStatEventList.Subscribe(this, 2, [this](const std::string& s, float v) { set[s] = v; });
    }
    void TearDown() override {
        // The hub lists are static and outlive the fixture, and their callbacks write to its maps.
        // They have to go first, or a later event would write to a destroyed object.
        MM::IncStatEventList.Unsubscribe(this, 1);
        MM::SetStatEventList.Unsubscribe(this, 2);
        EngineTest::TearDown();
    }
    GameObject* Unit(int layer, UT type) {
        auto* gob = GameObject::Create("Unit");
        gob->SetLayer(layer);
        gob->AddComponent<TypeInfoScript>()->m_UnitType = type;
        return gob;
    }
    /// A projectile fired by `shooter` (none: no instigator information) from a weapon of `group`.
    GameObject* Projectile(GameObject* shooter,
                           TypeInfoScript::WeaponGroup group = TypeInfoScript::WeaponGroup::None) {
        auto* proj = GameObject::Create("Proj");
        // No InstigatorScript is added at all in this case, and `group` has no effect since no
        // weapon is made.
        if (!shooter) return proj;
        auto* inst = proj->AddComponent<InstigatorScript>();
        inst->m_InstigatorRef = shooter;
        auto* weapon = GameObject::Create("Weapon");
        weapon->AddComponent<TypeInfoScript>()->m_WeaponGroup = group;
        inst->m_WeaponRef = weapon;
        return proj;
    }
    std::map<std::string, float> inc, set;
};

TEST_F(PVPLevelComponentsTest, TheTutorialKillStatisticsCountBySideAndShooter) {
    auto* gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
    GameObject::Create("Stats")->AddComponent<PVPLevelControllerTutorial>();
    Frames(1);
    EXPECT_EQ(gm->lastmissionState, MissionManagerScript::MissionState::InProgress);
    // The two shooters differ only in name and tag, so these decide whether a kill counts for the
    // player.
    auto* hovren = GameObject::Create("Hovren");
    hovren->SetTag("Hovren");
    auto* enemyGunner = GameObject::Create("Gunner");
    using Stats = std::map<std::string, float>;
    auto premium = [&] {
        auto* u = Unit(16, UT::Tank);
        auto* c = u->AddComponent<CurrencyOnDeathScript>();
        c->m_CurrencyType = CurrencyOnDeathScript::CurrencyType::Premium;
        // The 9 shows up in no expected statistic, while the 25 of a standard unit is expected
        // under three names.
        c->m_CurrencyAmount = 9;
        return u;
    };
    auto standard = [&] {
        auto* u = Unit(16, UT::Tank);
        u->AddComponent<CurrencyOnDeathScript>()->m_CurrencyAmount = 25;
        return u;
    };
    struct Case {
        const char* what;
        std::function<GameObject*()> unit;
        std::function<GameObject*()> projectile;
        Stats expected;
    };
    // Layer 15 is expected to count as an ally, 16 as an enemy and 26 as a building. An enemy
    // counts only when the player shot it, an ally in either case. The cannon kill of a tank
    // expects three prefixes (none, AllVehicle, Tank) times three endings (Killed, KilledByPlayer,
    // KilledByCannon), so nine entries of 1.
    const Case cases[] = {
        {"an ally killed by an enemy",
         [&] { return Unit(15, UT::Tank); },
         [&] { return Projectile(enemyGunner); },
         {{"AlliesKilled", 1}, {"AllVehicleAlliesKilled", 1}, {"TankAlliesKilled", 1}}},
        {"an ally killed by the player",
         [&] { return Unit(15, UT::Jeep); },
         [&] { return Projectile(hovren); },
         {{"AlliesKilled", 1},
          {"AllVehicleAlliesKilled", 1},
          {"JeepAlliesKilled", 1},
          {"AlliesKilledByPlayer", 1}}},
        {"an enemy killed without instigator",
         [&] { return Unit(16, UT::Tank); },
         [&] { return Projectile(nullptr); },
         {}},
        {"an enemy killed by an enemy",
         [&] { return Unit(16, UT::Tank); },
         [&] { return Projectile(enemyGunner); },
         {}},
        {"an enemy with premium currency killed by the player",
         premium,
         [&] { return Projectile(hovren, TypeInfoScript::WeaponGroup::Cannon); },
         {{"EnemiesKilled", 1},
          {"EnemiesKilledByPlayer", 1},
          {"EnemiesKilledByCannon", 1},
          {"AllVehicleEnemiesKilled", 1},
          {"AllVehicleEnemiesKilledByPlayer", 1},
          {"AllVehicleEnemiesKilledByCannon", 1},
          {"TankEnemiesKilled", 1},
          {"TankEnemiesKilledByPlayer", 1},
          {"TankEnemiesKilledByCannon", 1}}},
        {"an enemy with standard currency killed by the player",
         standard,
         [&] { return Projectile(hovren); },
         {{"EnemiesKilled", 1},
          {"EnemiesKilledByPlayer", 1},
          {"StandardCurrency", 25},
          {"AllVehicleEnemiesKilled", 1},
          {"AllVehicleEnemiesKilledByPlayer", 1},
          {"AllVehicleStandardCurrency", 25},
          {"TankEnemiesKilled", 1},
          {"TankEnemiesKilledByPlayer", 1},
          {"TankStandardCurrency", 25}}},
        {"a building killed by the player",
         [&] { return Unit(26, UT::None); },
         [&] { return Projectile(hovren); },
         {{"BuildingKilledByPlayer", 1}}},
        {"a building killed otherwise",
         [&] { return Unit(26, UT::None); },
         [&] { return Projectile(enemyGunner); },
         {}},
    };
    for (const auto& c : cases) {
        // The sums would otherwise carry over from case to case. Whole maps are compared, so a
        // surplus name fails as well, and an empty map demands that nothing was counted.
        inc.clear();
        MM::SceneObjectDiedEvent(c.unit(), c.projectile());
        EXPECT_EQ(inc, c.expected) << c.what;
    }
}

TEST_F(PVPLevelComponentsTest, TheMissionClockReportsWholeSecondsSinceItsStart) {
    Frames(10);  // the clock starts late: its own start is zero
    auto* clock = GameObject::Create("Clock")->AddComponent<PVPGlobalTimer>();
    Frames(1, 0.1);
    const float start = clock->m_MissionStartTime;
    EXPECT_GT(start, 0.0f);
    EXPECT_FLOAT_EQ(set["MissionDuration"], 0.0f);
    // 619 frames of 0.1 s make 61.9 s since the start, and 61 is expected: the fraction is cut
    // off, as rounding would give 62.
    Frames(619, 0.1);
    ASSERT_NEAR(engine::Time::time() - start, 61.9f, 0.001f);
    EXPECT_FLOAT_EQ(set["MissionDuration"], 61.0f);
}

TEST_F(PVPLevelComponentsTest, ADeckVehicleIsUnhurtUntilTheFirstSwitchAndCountsAsADefendingUnit) {
    int units = 0;
    // The callback holds a reference to the local `units`, so the subscription has to end inside
    // this test, at its last line.
    MM::PVPUnitAddedEvent.Subscribe(this, 3, [&](int v) { units += v; });
    auto make = [] {
        auto* v = GameObject::Create("Deck");
        v->SetLayer(16);
        v->AddComponent<HealthScript>()->m_HealthMax = 100;
        v->AddComponent<DeckPlayerVehicles>();
        return v;
    };
    auto* first = make();
    auto* second = make();
    Frames(1);
    EXPECT_EQ(units, 2);
    auto* health = first->GetComponent<HealthScript>();
    health->OnTakeDamageAmount(40);
    EXPECT_FLOAT_EQ(health->m_Health, 100) << "god mode before any switch";
    // A switch to high altitude is enough to end the protection: 100 - 40 leaves 60, and the next
    // hit of 100 is more than that and kills.
    MM::PVPVehicleAlterdEvent(eVehicleType::HIGHALTITUDE);
    health->OnTakeDamageAmount(40);
    EXPECT_FLOAT_EQ(health->m_Health, 60);
    health->OnTakeDamageAmount(100);
    EXPECT_TRUE(health->m_Dead);
    EXPECT_EQ(units, 1) << "its death lowers the count";
    // Removal from the scene is not a death: the first unit's death took the count from 2 to 1,
    // and this must not take it to 0.
    GameObject::DestroyImmediate(second);
    EXPECT_EQ(units, 1) << "destroyed without dying";
    MM::PVPUnitAddedEvent.Unsubscribe(this, 3);
}

TEST_F(PVPLevelComponentsTest, TheShadowedTextMovesWithAnOutBounceAndReportsItsPlace) {
    auto* text = GameObject::Create("Text")->AddComponent<engine::Text>();
    auto* shadow = GameObject::Create("Shadow")->AddComponent<engine::Text>();
    PVPBaseTextObject label;
    label.txt = text;
    label.shadowtxt = shadow;
    label.setText("+250");
    EXPECT_EQ(text->text(), "+250");
    EXPECT_EQ(shadow->text(), "+250");
    const Vector3 target(0, 100, 0);
    int done = 0;
    label.MoveText(target, 1.0f, [&] { ++done; });
    // The move lasts one second: 30 frames are too few for it, and the 40 after them carry it past
    // its end, with the callback made exactly once.
    Frames(30);
    EXPECT_FALSE(label.IsMovedToPosition(target));
    Frames(40);
    EXPECT_TRUE(label.IsMovedToPosition(target, true));
    EXPECT_EQ(done, 1);
    // The position check has a tolerance that lies between 0.009 and 0.02 units.
    EXPECT_TRUE(label.IsMovedToPosition(target + Vector3(0.009f, 0, 0)));
    EXPECT_FALSE(label.IsMovedToPosition(target + Vector3(0.02f, 0, 0)));
}

}  // namespace
