/*
 * Reads numbers from the shipped prefabs, tables, objectives and missions and compares them with
 * rows written in the tests. The fixture sets the resource folder, loads the warehouse for
 * catalogue lookups and offers OnTemplate for values that sit on a prefab's component. Each test
 * walks its rows under a trace that names the failing one. A missing asset ends the test through
 * ASSERT, whereas a wrong number is reported and the other rows are still compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "combat/units/DamageCauseScript.h"
#include "combat/units/HealthScript.h"
#include "core/state/WarehouseData.h"
#include "missions/DefendObjective.h"
#include "missions/KillObjective.h"
#include "missions/MissionData.h"
#include "missions/MissionHealthData.h"
#include "missions/PointObjective.h"
#include "missions/ProjFiredObjective.h"
#include "missions/TimeObjective.h"
#include "missions/UnitsRemaining.h"
#include "store/CurrencyManagerScript.h"
#include "store/CurrencyOnDeathScript.h"
#include "support/EngineTest.h"

// The balance values of the shipped content, read through the game's own loaders and held against the
// numbers of the game's design, written here: a shipped value changed by mistake (a tenfold damage, a health,
// a kill's pay, a reward) fails here even where every rule that uses it still holds.

namespace {

using engine::GameObject;

class ShippedValuesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must come before the load below, which resolves its path against this folder.
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        m_warehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
        ASSERT_NE(m_warehouse, nullptr);
    }
    // Searches the template and its children, inactive ones included because of the true argument.
    // Null means either that the template is missing or that it has no such component. The pointer
    // belongs to the loaded template itself, not to a copy, so callers must only read it.
    template <class T>
    static T* OnTemplate(const std::string& path) {
        auto* tpl = engine::Resources::Load<GameObject>(path);
        return tpl ? tpl->GetComponentInChildren<T>(true) : nullptr;
    }
    WarehouseData* m_warehouse = nullptr;
};

TEST_F(ShippedValuesTest, EachShotAndEachCatalogueWeaponHitsForItsDamage) {
    // Explosions have rows of their own because their damage sits on a separate template. The
    // flare is listed with 0, so it must still carry a DamageCauseScript, or the null check fails.
    const std::pair<const char*, float> shots[] = {
        {"Prefabs/Shots/Proj_InstantHit_Prefab", 10},    {"Prefabs/Shots/Proj_Cannon_Prefab", 40},
        {"Prefabs/Shots/Proj_Hydra_Prefab", 30},         {"Prefabs/Shots/Proj_AT16_Prefab", 120},
        {"Prefabs/Shots/Proj_Bomb_AirStrike", 100},      {"Prefabs/Shots/Proj_Bomb_EnemyAirStrike", 100},
        {"Prefabs/Shots/Proj_ClusterSkeet_Prefab", 20},  {"Prefabs/Shots/Proj_HomingSkeet_Prefab", 40},
        {"Prefabs/Shots/Proj_SAM_Prefab", 80},           {"Prefabs/Shots/Proj_SOLCannon_Prefab", 240},
        {"Prefabs/Shots/Proj_Scud_Prefab", 150},         {"Prefabs/Shots/Proj_Flare_Prefab", 0},
        {"Prefabs/Effects/Explosion_Rocket_Prefab", 20}, {"Prefabs/Effects/Explosion_Bomb_Prefab", 60},
        {"Prefabs/Effects/Explosion_Napalm_Prefab", 30},
    };
    for (const auto& [path, damage] : shots) {
        SCOPED_TRACE(path);
        auto* cause = OnTemplate<DamageCauseScript>(path);
        ASSERT_NE(cause, nullptr);
        EXPECT_FLOAT_EQ(cause->m_DamageAmount, damage);
    }

    struct Weapon {
        const char* key;
        float damage;
        float area;
    };
    // An area of 0 is checked like any other number, so a gun that gains area damage by mistake
    // fails too.
    const Weapon weapons[] = {
        {"mg_1_normal", 10, 0},        {"mg_2_normal", 14, 0},      {"cannon_1_normal", 40, 0},
        {"missile_1_normal", 120, 60}, {"rocket_1_normal", 30, 40}, {"bomb_1_normal", 200, 150},
        {"amr_1_normal", 25, 0},
    };
    auto& catalogue = m_warehouse->GetWeaponDataManager();
    // The loop visits only the rows written here and would miss a new weapon. The sizes close that
    // gap: seven rows demand exactly seven catalogue weapons.
    EXPECT_EQ(catalogue.GetAllWeapons().size(), std::size(weapons)) << "a weapon without a row here";
    for (const auto& w : weapons) {
        SCOPED_TRACE(w.key);
        auto weapon = catalogue.GetWeaponForKey(w.key);
        ASSERT_NE(weapon, nullptr);
        EXPECT_FLOAT_EQ(weapon->Damage(), w.damage);
        EXPECT_FLOAT_EQ(weapon->AreaDamage(), w.area);
    }
}

// What a unit can take and what its death pays the player (a premium kill bonus, or none).
TEST_F(ShippedValuesTest, EachUnitTemplateHasItsHealthAndItsKillBonus) {
    // A premium of 0 means that the template has no CurrencyOnDeathScript at all; one that is
    // present but pays 0 fails.
    struct Unit {
        const char* path;
        float health;
        int premium;
    };
    // The two Rifleman paths are separate templates with the same health, so a change to the
    // infantry's health has to reach both.
    const Unit units[] = {
        {"Prefabs/GameObjects/EnemyTank", 300, 0},     {"Prefabs/GameObjects/StealthTank", 300, 2},
        {"Prefabs/GameObjects/APSTank", 300, 2},       {"Prefabs/GameObjects/EnemyAPC", 180, 2},
        {"Prefabs/GameObjects/SupplyTruck", 90, 2},    {"Prefabs/GameObjects/Helicopter", 120, 3},
        {"Prefabs/GameObjects/RadarTruck", 150, 3},    {"Prefabs/GameObjects/DazzlerTruck", 150, 3},
        {"Prefabs/GameObjects/HackerJeep", 120, 3},    {"Prefabs/GameObjects/JammerJeep", 120, 0},
        {"Prefabs/GameObjects/ScudLauncher", 200, 4},  {"Prefabs/GameObjects/SAMSite", 400, 0},
        {"Prefabs/GameObjects/VIPVehicle", 80, 5},     {"Prefabs/GameObjects/VIPBuilding", 400, 6},
        {"Prefabs/GameObjects/BuildingDepot", 300, 0}, {"Prefabs/GameObjects/Rifleman", 40, 0},
        {"Prefabs/Soldiers/Rifleman", 40, 0},          {"Prefabs/GameObjects/AllyJeep", 100, 0},
        {"Prefabs/GameObjects/EscortJeep", 100, 0},    {"Prefabs/GameObjects/CarrierAAGun", 200, 0},
        {"Prefabs/GameObjects/Destroyer", 2000, 0},    {"Prefabs/GameObjects/ShieldShip", 300, 0},
    };
    for (const auto& u : units) {
        SCOPED_TRACE(u.path);
        auto* health = OnTemplate<HealthScript>(u.path);
        ASSERT_NE(health, nullptr);
        EXPECT_FLOAT_EQ(health->m_HealthMax, u.health);
        auto* bonus = OnTemplate<CurrencyOnDeathScript>(u.path);
        // Compares presence in both directions: SAMSite with 0 must have no bonus, VIPBuilding
        // with 6 must have one.
        EXPECT_EQ(bonus != nullptr, u.premium != 0)
            << "a kill bonus where none is paid, or none where one is";
        // Where presence and expectation differ, the check above has already failed; this
        // condition then keeps a null bonus from being read.
        if (bonus && u.premium) {
            EXPECT_EQ(bonus->m_CurrencyType, CurrencyManagerScript::CurrencyType::Premium);
            EXPECT_EQ(bonus->m_CurrencyAmount, u.premium);
        }
    }

    // An aircraft's base health is held in its catalogue record, so it is looked up by key in the
    // warehouse and not on a template.
    const std::pair<const char*, float> aircraft[] = {
        {"veh_high1", 1000}, {"veh_low1", 800}, {"veh_high2", 1400}};
    for (const auto& [key, health] : aircraft) {
        SCOPED_TRACE(key);
        auto vehicle = m_warehouse->GetVehicleDataManager().GetVehicleForKey(key);
        ASSERT_NE(vehicle, nullptr);
        EXPECT_FLOAT_EQ(vehicle->m_baseHealth, health);
    }
}

// A level's health table overrides its units' health and their guns' damage by unit name.
TEST_F(ShippedValuesTest, EachHealthTableGivesItsUnitsTheirHealthAndDamage) {
    // The ally flag picks the list to search, since one unit name can stand in both with different
    // numbers: the Rifleman of CombatTestLevel has 30 as an enemy and 60 as an ally.
    struct Row {
        const char* table;
        bool ally;
        const char* unit;
        float health;
        float damage;
    };
    // In the PVP rows the healths of the second and third table are 1.75 and 2.5 times those of
    // the first, as in 600, 1050, 1500. Damages follow the same factors as whole numbers: 15 gives
    // 26.25 and 37.5, listed as 26 and 38, and 30 gives 52.5 and 75, listed as 52 and 75. A change
    // to a first table therefore touches three rows.
    const Row rows[] = {
        {"CampaignLevel", false, "T72", 60, 25},
        {"CombatTestLevel", false, "T72", 300, 25},
        {"CombatTestLevel", false, "Rifleman", 30, 5},
        {"CombatTestLevel", false, "Depot", 400, 0},
        {"CombatTestLevel", true, "Rifleman", 60, 5},
        {"PVPCarrier_1_0", false, "BridgeSmall", 600, 0},
        {"PVPCarrier_1_0", false, "BridgeBig", 900, 0},
        {"PVPCarrier_1_0", false, "CarrierAAGun", 200, 15},
        {"PVPCarrier_2_1", false, "BridgeSmall", 1050, 0},
        {"PVPCarrier_2_1", false, "BridgeBig", 1575, 0},
        {"PVPCarrier_2_1", false, "CarrierAAGun", 350, 26},
        {"PVPCarrier_3_2", false, "BridgeSmall", 1500, 0},
        {"PVPCarrier_3_2", false, "BridgeBig", 2250, 0},
        {"PVPCarrier_3_2", false, "CarrierAAGun", 500, 38},
        {"PVPDestroyer_1_0", false, "Destroyer", 1500, 30},
        {"PVPDestroyer_2_1", false, "Destroyer", 2625, 52},
        {"PVPDestroyer_3_2", false, "Destroyer", 3750, 75},
        {"PVPShield_1_0", false, "ShieldShip", 120, 0},
        {"PVPShield_2_1", false, "ShieldShip", 210, 0},
        {"PVPShield_3_2", false, "ShieldShip", 300, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.table) + " " + r.unit);
        auto* table = engine::Resources::Load<MissionHealthData>(std::string("MissionHealth/") + r.table);
        ASSERT_NE(table, nullptr);
        // Bound by reference, so that the row pointer found below points into the loaded table.
        const auto& list = r.ally ? table->m_allyHealthData : table->m_enemyHealthData;
        const UnitHealthContainer* row = nullptr;
        // The search does not stop at a match, so if a table names a unit twice, the last entry is
        // the one compared. No match leaves row null.
        for (const auto& c : list)
            if (c.UnitName() == r.unit) row = &c;
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->HealthValue(), r.health);
        EXPECT_FLOAT_EQ(row->DamageValue(), r.damage);
    }
}

// The count or time that an objective's key names is the one it keeps.
TEST_F(ShippedValuesTest, EachObjectiveCountsToTheNumberItsKeyNames) {
    // Returns the base class, and the callers cast it to the class they expect. The cast gives
    // null both for a missing asset and for an objective of another class, so one null check
    // covers the two.
    const auto load = [](const char* key) {
        return engine::Resources::Load<MissionObjectiveBase>(std::string("MissionObjectives/") + key);
    };
    const std::pair<const char*, int> kills[] = {{"KillTanks3", 3}, {"KillAnyEnemy4", 4}};
    for (const auto& [key, count] : kills) {
        SCOPED_TRACE(key);
        auto* objective = dynamic_cast<KillObjective*>(load(key));
        ASSERT_NE(objective, nullptr);
        EXPECT_EQ(objective->KillCount(), count);
    }
    // TimeOut90 carries its limit in its key, but GlobalTimeOut names no number, so the 600 is
    // pinned by this row alone.
    const std::pair<const char*, int> times[] = {{"TimeOut90", 90}, {"GlobalTimeOut", 600}};
    for (const auto& [key, seconds] : times) {
        SCOPED_TRACE(key);
        auto* objective = dynamic_cast<TimeObjective*>(load(key));
        ASSERT_NE(objective, nullptr);
        EXPECT_EQ(objective->TimeLimit(), seconds);
    }
    auto* defend = dynamic_cast<DefendObjective*>(load("Defend2"));
    ASSERT_NE(defend, nullptr);
    EXPECT_EQ(defend->MaxKillLimit(), 2);
    auto* launches = dynamic_cast<ProjFiredObjective*>(load("StopScudLaunches"));
    ASSERT_NE(launches, nullptr);
    EXPECT_EQ(launches->m_count, 2);
    // The projectile is held by name, without a folder: the last part of the Prefabs/Shots path
    // listed in the damage test above.
    EXPECT_EQ(launches->m_projFired, "Proj_Scud_Prefab");
    auto* escort = dynamic_cast<PointObjective*>(load("EscortToExtraction"));
    ASSERT_NE(escort, nullptr);
    EXPECT_EQ(escort->m_threshold, 2);
    auto* clear = dynamic_cast<UnitsRemaining*>(load("NoEnemiesLeft"));
    ASSERT_NE(clear, nullptr);
    // With a threshold of 0, no enemy may be left, which matches the key; a 1 here would let the
    // objective settle for a survivor.
    EXPECT_EQ(clear->m_threshold, 0);
}

TEST_F(ShippedValuesTest, EachMissionPaysItsReward) {
    // Rows fill these fields by position, and five ints in a row compile in any order. T1_BOSS
    // reads as 300 grind, 5 premium, 0 intel, 50 player XP and 25 vehicle XP.
    struct Reward {
        const char* mission;
        int grind, premium, intel, playerXp, vehicleXp;
    };
    const Reward rewards[] = {
        {"ftue_1", 300, 0, 0, 50, 25},
        {"ftue_2", 300, 0, 0, 50, 25},
        {"ftue_3", 300, 0, 0, 50, 25},
        {"T1_C1_P1_HA_Annihilate", 300, 0, 0, 50, 25},
        {"T1_C2_P1_LA_Defend", 300, 0, 0, 50, 25},
        {"T1_C2_MB_HA", 300, 0, 0, 50, 25},
        {"T1_C2_G_LA", 300, 0, 0, 50, 25},
        {"T1_BOSS", 300, 5, 0, 50, 25},
        {"T1_C2_TBB_W_LA", 200, 0, 0, 40, 20},
        {"T1_C1_TBB_C_HA", 200, 0, 0, 40, 20},
        {"T2_C1_P2_LA_Annihilate", 400, 0, 0, 20, 0},
        {"T2_C1_TBB_HA", 200, 0, 0, 10, 0},
        {"T2_C1_P1_HA_Escort", 300, 0, 0, 50, 25},
        {"T2_BOSS", 300, 0, 0, 50, 25},
        {"T2_C1_G_HA", 250, 0, 0, 40, 20},
    };
    auto& missions = m_warehouse->m_missionDataManager;
    // Works like the weapon count: fifteen rows demand fifteen missions, so a mission added to the
    // catalogue fails until its reward is written here.
    EXPECT_EQ(missions.GetAllMissions().size(), std::size(rewards)) << "a mission without a row here";
    for (const auto& r : rewards) {
        SCOPED_TRACE(r.mission);
        auto mission = missions.GetMissionForKey(r.mission);
        ASSERT_NE(mission, nullptr);
        auto& reward = mission->MissionReward();
        EXPECT_EQ(reward.CurrencyReward().GrindCurrency(), r.grind);
        EXPECT_EQ(reward.CurrencyReward().PremiumCurrecny(), r.premium);
        EXPECT_EQ(reward.CurrencyReward().IntelCurrency(), r.intel);
        EXPECT_EQ(reward.PlayerXPReward(), r.playerXp);
        EXPECT_EQ(reward.VehicleXPReward(), r.vehicleXp);
    }
}

}  // namespace
