/*
 * Checks how a unit loses health, dies and reports it, from a single damage cause up to starting
 * health read from a mission table. The fixture builds units, weapons and shots: a shot points to
 * its weapon, and the weapon to its shooter, so the killer and the statistics can be traced from
 * the hit. Global events for death and deactivation are collected in two vectors that the tests
 * compare with what each kind of unit should announce. Armour, filters, god mode and the end of a
 * mission are then tried as ways to change or hold back damage.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "combat/units/DamageCauseScript.h"
#include "combat/units/DamageFilterScript.h"
#include "combat/units/HealthScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/state/GlobalManager.h"
#include "missions/MissionData.h"
#include "missions/MissionManagerScript.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using DT = DamageCauseScript::DamageType;

class HealthScriptTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        auto* stats = GameObject::Create("Stats");
        stats->SetTag("StatManager");
        // The statistics are read through static calls, so a tagged manager has to be in the scene
        // before a kill is counted.
        stats->AddComponent<StatManagerScript>();
        MM::SceneObjectDiedEventList.Subscribe(
            this, 1, [this](GameObject* u, GameObject* k) { died.emplace_back(u, k); });
        MM::SceneObjectDeactivatedEventList.Subscribe(this, 1,
                                                      [this](GameObject* u) { deactivated.push_back(u); });
    }
    void TearDown() override {
        // The lists are static and their handlers capture this fixture, so they are removed before
        // the base class tears the scene down.
        MM::SceneObjectDiedEventList.Unsubscribe(this, 1);
        MM::SceneObjectDeactivatedEventList.Unsubscribe(this, 1);
        testsupport::EngineTest::TearDown();
    }
    HealthScript* Unit(const char* layer, float health, const char* tag = "Untagged") {
        auto* go = GameObject::Create("Unit");
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->SetTag(tag);
        // Inactive until the maximum is set, because a unit takes its starting health on
        // activation.
        go->SetActive(false);
        auto* h = go->AddComponent<HealthScript>();
        h->m_HealthMax = health;
        go->SetActive(true);
        return h;
    }
    /// A damaging object fired by `weapon` (with a machine-gun type) of `shooter`.
    GameObject* Shot(float amount, GameObject* weapon = nullptr, DT type = DT::DT_Bullet,
                     const char* tag = "Untagged") {
        auto* go = GameObject::Create("Shot");
        go->SetTag(tag);
        auto* cause = go->AddComponent<DamageCauseScript>();
        cause->m_DamageAmount = amount;
        cause->m_DamageType = type;
        // Without a weapon the shot has no instigator at all, which is the plain case most damage
        // tests use.
        if (weapon) go->AddComponent<InstigatorScript>()->SetInstigator(weapon);
        return go;
    }
    GameObject* Weapon(GameObject* shooter) {
        auto* w = GameObject::Create("PlayerWeapon_Gun");
        w->transform()->SetParent(shooter->transform(), false);
        auto* type = w->AddComponent<TypeInfoScript>();
        type->m_WeaponGroup = TypeInfoScript::WeaponGroup::Machinegun;
        w->AddComponent<WeaponScript>();
        // Names the shooter directly, whereas Shot passes the weapon to SetInstigator; together
        // they form the chain from shot to weapon to shooter.
        w->AddComponent<InstigatorScript>()->m_InstigatorRef = shooter;
        return w;
    }
    std::vector<std::pair<GameObject*, GameObject*>> died;
    std::vector<GameObject*> deactivated;
};

TEST(DamageCauseScriptTest, BonusAndModifiersFollowTheirRules) {
    struct Case {
        DamageCauseScript::BonusDamageType against;
        float bonus;
        const char* victimClass;
        float expectedLoss;
    };
    using B = DamageCauseScript::BonusDamageType;
    // The base loss is 10 * 2 = 20. A matching class with bonus 1.5 makes it 30, but a bonus of
    // 0.5 does not lower it. DT_None never earns a bonus, even when the victim's class carries the
    // same name.
    for (const Case& c : {Case{B::DT_Heavy, 1.5f, "DT_Heavy", 30}, Case{B::DT_Heavy, 0.5f, "DT_Heavy", 20},
                          Case{B::DT_Heavy, 1.5f, "DT_Light", 20}, Case{B::DT_None, 3.0f, "DT_None", 20}}) {
        DamageCauseScript cause;
        cause.m_DamageAmount = 10;
        cause.m_DamageMultiplier = 2;
        cause.bonusDamageAgainst = c.against;
        cause.m_BonusDamageMultiplier = c.bonus;
        float value = 100;
        cause.ApplyDamage(value, nullptr, cause.GetBonusDamage(c.victimClass));
        EXPECT_FLOAT_EQ(100 - value, c.expectedLoss) << c.victimClass << " " << c.bonus;
    }
    // The percentage is added to the default amount of 10: 50 gives 15 and 100 gives 20. Values
    // outside 0 to 100, here 150 and -5, change nothing.
    for (auto [percent, expected] :
         {std::pair{50.0f, 15.0f}, {150.0f, 10.0f}, {-5.0f, 10.0f}, {100.0f, 20.0f}}) {
        DamageCauseScript cause;
        cause.ModifyDamage(percent);
        EXPECT_FLOAT_EQ(cause.m_DamageAmount, expected) << percent;
    }
}

TEST_F(HealthScriptTest, ReactiveArmourSpillsOverOnceAndStopsMissilesOnVehicles) {
    HealthScript* bunker = Unit("TeamEnemy", 100);
    bunker->SetReactiveArmor(10);
    std::vector<std::pair<float, float>> reported;
    bunker->ActualDamageTakenEventList.Subscribe(this, 2,
                                                 [&](float h, float a) { reported.emplace_back(h, a); });
    // The armour of 10 takes its share of the 14 and the remaining 4 reach the health. Its maximum
    // drops to 0 with it, so the armour is used up for good.
    bunker->OnTakeDamage(Shot(14));
    EXPECT_FLOAT_EQ(bunker->m_Health, 96);
    EXPECT_FLOAT_EQ(bunker->m_HealthReactiveArmor, 0);
    EXPECT_FLOAT_EQ(bunker->m_HealthReactiveArmorMax, 0);
    bunker->OnTakeDamage(Shot(5));
    EXPECT_FLOAT_EQ(bunker->m_Health, 91) << "spent armour lets the next hit through";
    ASSERT_EQ(reported.size(), 2u);
    // The event carries the loss of health first and the loss of armour second: 4 and 10 for the
    // hit that broke the armour, 5 and 0 for the next.
    EXPECT_EQ(reported[0], std::make_pair(4.0f, 10.0f));
    EXPECT_EQ(reported[1], std::make_pair(5.0f, 0.0f));

    HealthScript* tank = Unit("TeamEnemy", 100, "Vehicle");
    tank->SetReactiveArmor(10);
    // On a vehicle the armour answers to the Missile tag: the hit of 30 is swallowed whole, though
    // it is larger than the armour, and the armour is not worn down.
    tank->OnTakeDamage(Shot(30, nullptr, DT::DT_ExplosiveOrdinance, "Missile"));
    EXPECT_FLOAT_EQ(tank->m_Health, 100);
    EXPECT_FLOAT_EQ(tank->m_HealthReactiveArmor, 10);
    // An untagged shot passes a vehicle's armour by: the full 30 comes off the health and the
    // armour stays at 10.
    tank->OnTakeDamage(Shot(30));
    EXPECT_FLOAT_EQ(tank->m_Health, 70);
    EXPECT_FLOAT_EQ(tank->m_HealthReactiveArmor, 10);
}

TEST_F(HealthScriptTest, WeaknessAndFiltersShapeTheDamage) {
    HealthScript* truck = Unit("TeamEnemy", 100);
    truck->bonusDamageWeakness = HealthScript::BonusDamageType::DT_Light;
    auto* shot = Shot(10);
    auto* cause = shot->GetComponent<DamageCauseScript>();
    cause->bonusDamageAgainst = DamageCauseScript::BonusDamageType::DT_Light;
    // The bonus counts because shot and truck name the same class: 10 * 2.5 = 25, which leaves 75.
    cause->m_BonusDamageMultiplier = 2.5f;
    truck->OnTakeDamage(shot);
    EXPECT_FLOAT_EQ(truck->m_Health, 75);

    HealthScript* shielded = Unit("TeamEnemy", 100);
    auto* filter = shielded->gameObject()->AddComponent<DamageFilterScript>();
    // Damage types in this list are stopped, so the bullet does nothing while the explosive hit of
    // the same size gets through.
    filter->m_DamageFilterList = {DT::DT_Bullet};
    filter->m_unitGroup = TypeInfoScript::UnitGroup::TANK;
    shielded->OnTakeDamage(Shot(10));
    EXPECT_FLOAT_EQ(shielded->m_Health, 100);
    shielded->OnTakeDamage(Shot(10, nullptr, DT::DT_ExplosiveOrdinance));
    EXPECT_FLOAT_EQ(shielded->m_Health, 90);
    auto* spare = Shot(10, nullptr, DT::DT_ExplosiveOrdinance);
    // Here the shot does the sparing: its list of groups to avoid contains the group set on the
    // filter, so an explosive hit that passed before now has no effect.
    spare->GetComponent<DamageCauseScript>()->m_AvoidDamageRuntarGroup = {TypeInfoScript::UnitGroup::TANK};
    shielded->OnTakeDamage(spare);
    EXPECT_FLOAT_EQ(shielded->m_Health, 90);
    // No damage cause: nothing at all.
    shielded->OnTakeDamage(GameObject::Create("Rock"));
    EXPECT_FLOAT_EQ(shielded->m_Health, 90);
}

TEST_F(HealthScriptTest, DeathIsAnnouncedOnceWithTheKillingWeaponAndCounted) {
    auto* hovren = GameObject::Create("PlayerHovren_Prefab");
    GameObject* gun = Weapon(hovren);
    HealthScript* soldier = Unit("TeamEnemy", 20);
    int ownDied = 0;
    soldier->DiedEventList.Subscribe(this, 3, [&](GameObject* killer, bool suicide) {
        ++ownDied;
        // The killer reported is the weapon, not the shot that hit and not the shooter who holds
        // it.
        EXPECT_EQ(killer, gun);
        EXPECT_FALSE(suicide);
    });
    soldier->OnTakeDamage(Shot(50, gun));
    // The second shot hits a unit that is already dead; it must add no event, no damage and no hit
    // to the counts below.
    soldier->OnTakeDamage(Shot(50, gun));
    ASSERT_EQ(died.size(), 1u);
    EXPECT_EQ(died[0].first, soldier->gameObject());
    EXPECT_EQ(died[0].second, gun);
    EXPECT_EQ(deactivated, std::vector<GameObject*>{soldier->gameObject()});
    EXPECT_EQ(ownDied, 1);
    EXPECT_FALSE(soldier->gameObject()->activeSelf());
    // The shot carries 50 but the unit had 20 left, so 20 is credited.
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("DamageWithAny"), 20)
        << "credits no more than the health left";
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("DamageWithMachinegun"), 20);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("HitsWithMachinegun"), 1);
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("HitRateWithMachinegun"), 0)
        << "nothing fired: rate 0, not a division by 0";
}

// The operations a death dialog would use: the death test at health 0 exactly, once; the revive to full
// health; the give-up that finishes the death with the kept killer.
TEST_F(HealthScriptTest, TheDeathTestReviveAndGiveUpOfADeathDialog) {
    HealthScript* unit = Unit("TeamEnemy", 100);
    // Keeps the object active after death, so that the same unit can be revived and die again
    // below.
    unit->m_KeepActiveOnDead = true;
    GameObject* killer = GameObject::Create("Killer");
    unit->AdjustHealthMax(20);
    EXPECT_FLOAT_EQ(unit->m_HealthMax, 120);
    EXPECT_FLOAT_EQ(unit->m_Health, 100) << "only the maximum moves";

    // Death needs health to be gone entirely: half a point still counts as alive.
    unit->m_Health = 0.5f;
    EXPECT_FALSE(unit->CheckForDeath(killer, false));
    EXPECT_FALSE(unit->m_Dead);
    unit->m_Health = 0;
    EXPECT_TRUE(unit->CheckForDeath(killer, false));
    EXPECT_TRUE(unit->m_Dead);
    // The call reports whether this test caused the death, so a repeat on a dead unit returns
    // false and sends no second event.
    EXPECT_FALSE(unit->CheckForDeath(killer, false)) << "a dead unit dies once";
    ASSERT_EQ(died.size(), 1u);
    EXPECT_EQ(died[0].second, killer);

    int toggles = 0, unpauses = 0;
    MM::ToggleHovrenDeathEventList.Subscribe(this, 4, [&] { ++toggles; });
    MM::UnPauseGameEventList.Subscribe(this, 5, [&] { ++unpauses; });
    unit->Revive();
    EXPECT_FALSE(unit->m_Dead);
    // Revive fills up to the raised maximum of 120, not to the 100 the unit had before.
    EXPECT_FLOAT_EQ(unit->m_Health, 120);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(unpauses, 1);

    // ContinueDeath takes no argument and reads the killer from this field, so it has to be set
    // first.
    unit->continueDeathKilledBy = killer;
    unit->ContinueDeath();
    EXPECT_EQ(unpauses, 2);
    EXPECT_EQ(toggles, 1) << "giving up does not resume the weapons";
    // Giving up announces the death again, although the revived unit was at full health; the
    // second entry comes from this call, not from a hit.
    ASSERT_EQ(died.size(), 2u);
    EXPECT_EQ(died[1].first, unit->gameObject());
    EXPECT_EQ(died[1].second, killer);
    MM::ToggleHovrenDeathEventList.Unsubscribe(this, 4);
    MM::UnPauseGameEventList.Unsubscribe(this, 5);
}

TEST_F(HealthScriptTest, SuicideTriggerKillsAndBuildingsAnnounceAsThePartsSay) {
    HealthScript* deserter = Unit("TeamEnemy", 50);
    // This path switches the object off but announces nothing, so neither list grows.
    deserter->OnSuicide();
    EXPECT_TRUE(died.empty());
    EXPECT_TRUE(deactivated.empty());
    EXPECT_FALSE(deserter->gameObject()->activeSelf());

    HealthScript* drowned = Unit("TeamEnemy", 50);
    auto* trigger = GameObject::Create("Water");
    trigger->SetTag("AITrigger");
    auto* shot = Shot(60);
    shot->AddComponent<InstigatorScript>();
    // A weapon tagged AITrigger changes the outcome: the death is announced, the deactivation is
    // not.
    shot->GetComponent<InstigatorScript>()->m_WeaponRef = trigger;
    drowned->OnTakeDamage(shot);
    EXPECT_EQ(died.size(), 1u);
    EXPECT_TRUE(deactivated.empty());

    HealthScript* depot = Unit("TeamEnemy", 50);
    depot->m_IsBuilding = true;
    depot->OnTakeDamage(Shot(60));
    // A building stays active when it dies and yet announces its deactivation, which makes it the
    // single entry in that list.
    EXPECT_TRUE(depot->gameObject()->activeSelf());
    EXPECT_EQ(deactivated.size(), 1u);

    HealthScript* wreck = Unit("TeamEnemy", 50);
    wreck->m_KeepActiveOnDead = true;
    wreck->OnTakeDamage(Shot(60));
    // The three deaths are the drowned unit, the depot and the wreck. The wreck stays active
    // without announcing a deactivation, so that count remains at 1.
    EXPECT_EQ(died.size(), 3u);
    EXPECT_EQ(deactivated.size(), 1u);
}

TEST_F(HealthScriptTest, StartingHealthComesFromTheMissionTableUnlessPvp) {
    WriteContent("Resources/MissionHealth/M1.json", R"({"type": "MissionHealthData", "m_key": "M1",
        "m_enemyHealthData": [{"m_unitName": "T72", "m_healthValues": 300},
                              {"m_unitName": "T72", "m_healthValues": 0},
                              {"m_unitName": "T72", "m_healthValues": 450, "m_damageValues": 7}],
        "m_allyHealthData": [{"m_unitName": "T72", "m_healthValues": 80}]})");
    auto* gmObject = GameObject::Create("Global");
    // Units look up the selected mission through this manager while they start, so it must exist
    // before the first one is made.
    auto* gm = gmObject->AddComponent<GlobalManager>();
    gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
    gm->m_CurrentSelectedMission->m_healthDataKey = "M1";
    auto make = [&](const char* layer, const char* unitName) {
        auto* go = GameObject::Create("Tank");
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->SetActive(false);
        // The unit name is the key into the table and has to be set before activation. Each check
        // builds a new unit, since starting health is settled at that moment.
        go->AddComponent<TypeInfoScript>()->m_unitName = unitName;
        auto* h = go->AddComponent<HealthScript>();
        go->SetActive(true);
        return h;
    };
    // The rows read 300, 0 and 450. The 0 is skipped and does not reset the value, and 450
    // replaces 300.
    EXPECT_FLOAT_EQ(make("TeamEnemy", "T72")->m_Health, 450) << "the last row above 0 wins";
    // The layer picks the list: the same unit name yields 80 for an ally.
    EXPECT_FLOAT_EQ(make("TeamAlly", "T72")->m_HealthMax, 80);
    // The table has no row for this name, so the default of 100 stays.
    EXPECT_FLOAT_EQ(make("TeamEnemy", "BMP")->m_Health, 100);
    float damage = 1;
    gm->SetDamageValueForUnitType("T72", 16, damage);
    // The value is handed back through the last argument: the 1 passed in is replaced by the 7 of
    // the third enemy row.
    EXPECT_FLOAT_EQ(damage, 7);
    gm->m_IsPVP = true;
    EXPECT_FLOAT_EQ(make("TeamEnemy", "T72")->m_Health, 100);
    gm->m_IsPVP = false;
    // Drops the table that is already loaded, so that the changed key is looked up again. No data
    // exists under that key, and the unit keeps the default of 100.
    gm->SetMissionHealthDataToNull();
    gm->m_CurrentSelectedMission->m_healthDataKey = "Missing";
    EXPECT_FLOAT_EQ(make("TeamEnemy", "T72")->m_Health, 100);
}

TEST_F(HealthScriptTest, GodModeAndMissionEndHoldDamage) {
    HealthScript* hero = Unit("TeamHovren", 100, "Hovren");
    HealthScript* enemy = Unit("TeamEnemy", 100);
    std::vector<float> fractions;
    hero->DamageTakenEventList.Subscribe(this, 4, [&](float f) { fractions.push_back(f); });
    hero->m_GodMode = true;
    hero->OnTakeDamage(Shot(30));
    hero->OnTakeDamageAmount(30);
    EXPECT_FLOAT_EQ(hero->m_Health, 100);
    // Both ways of taking damage still raise the event in god mode, with the health fraction
    // unchanged at 1.
    EXPECT_EQ(fractions, (std::vector<float>{1.0f, 1.0f}));
    // God mode goes off first, so that the end of the mission is the one thing left to hold back
    // the next hit.
    hero->m_GodMode = false;
    Frames(1);
    MM::MissionEndEvent(MissionManagerScript::MissionState::Completed);
    hero->OnTakeDamage(Shot(30));
    EXPECT_FLOAT_EQ(hero->m_Health, 100);
    // The end of the mission shields only the player's aircraft.
    enemy->OnTakeDamage(Shot(30));
    EXPECT_FLOAT_EQ(enemy->m_Health, 70);
}

}  // namespace
