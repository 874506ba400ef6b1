/*
 * Checks how the catalogue's weapon, pack, crate, aircraft, consumable and mod collections order,
 * filter and look up their records. Most cases fill a manager by hand with small keyed records, so
 * an expected list can be read off the rows pushed just above it. The closing case loads the
 * built-in warehouse asset instead and checks that its keys, prefabs, upgrade ladders and cross
 * references fit together. Pricing set through the base fixture acts on the store filters from
 * that statement on, so the order of statements within a case matters.
 */
#include "ArsenalTest.h"
#include "arsenal/ModBaseClass.h"
#include "arsenal/StealthHovrenData.h"
#include "core/state/WarehouseData.h"

namespace {

using G = TypeInfoScript::WeaponGroup;
using C = TypeInfoScript::ConsumableType;

class CatalogueTest : public arsenaltest::ArsenalTest {
protected:
    // Returns the concrete type, so a case can set that type's own fields before pushing the
    // record into its list. Apart from the key, the record keeps its type's defaults.
    template <class T>
    static std::shared_ptr<T> Keyed(const std::string& key) {
        auto r = std::make_shared<T>();
        r->m_key = key;
        return r;
    }
    // One progression row. GetLevel treats the XP amount as an exclusive upper bound: a row covers
    // XP below its amount that no earlier row has covered.
    static std::shared_ptr<VehicleUpgradeData> Row(int level, int xp, float health) {
        auto r = std::make_shared<VehicleUpgradeData>();
        r->m_level = level;
        r->m_xpAmount = xp;
        r->m_healthValue = health;
        return r;
    }
};

TEST_F(CatalogueTest, TheCombinedWeaponListRunsMachineGunsCannonsBombsMissilesRocketsOthers) {
    WeaponDataManager weapons;
    // The lists are filled in the reverse of the expected order, so a combined list that merely
    // followed the order of insertion would fail.
    weapons.m_allMiscWeapons.push_back(Keyed<WeaponData>("A"));
    weapons.m_allRocketLaunchers.push_back(Keyed<RockeLauncherData>("R"));
    weapons.m_allMissileLaunchers.push_back(Keyed<MissileLauncherData>("S"));
    weapons.m_allBombs.push_back(Keyed<BombsData>("B"));
    weapons.m_allCannons.push_back(Keyed<CannonData>("C"));
    weapons.m_allMGWeapons.push_back(Keyed<MGWeaponData>("M"));
    // Keyed sets no weapon type, so the Rocket found here does not come from the test's own data.
    // No refresh has run yet either: the lookup has to build the combined list itself.
    EXPECT_EQ(weapons.GetWeaponForKey("R")->m_myType, G::Rocket) << "a lookup builds the list first";
    EXPECT_EQ(weapons.GetAllWeaponKeys(), (std::vector<std::string>{"M", "C", "B", "S", "R", "A"}));
    // The new gun goes into the source list after the combined list was built. Seven records now
    // exist but six are listed, until RefreshWeaponData rebuilds the list and places "M2" right
    // behind "M" in its group.
    weapons.m_allMGWeapons.push_back(Keyed<MGWeaponData>("M2"));
    EXPECT_EQ(weapons.AllWeapons().size(), 6u) << "a built list is kept";
    weapons.RefreshWeaponData();
    EXPECT_EQ(weapons.GetAllWeaponKeys(), (std::vector<std::string>{"M", "M2", "C", "B", "S", "R", "A"}));
    EXPECT_EQ(weapons.GetWeaponkeysOfType(G::Bomb), (std::vector<std::string>{"B"}));
    // Any is compared like an ordinary group here and does not act as a wildcard, so it matches
    // none of the seven weapons.
    EXPECT_TRUE(weapons.GetWeaponsOfType(G::Any).empty());
    // The typed lookups search their own kind: "C" is a cannon's key, so the bomb lookup returns
    // null even though the combined list holds it.
    EXPECT_EQ(weapons.GetBombForKey("C"), nullptr);
    EXPECT_EQ(weapons.GetCannonForKey("C")->m_key, "C");
}

TEST_F(CatalogueTest, TierListsAndTheStoreFilter) {
    WeaponDataManager weapons;
    for (int tier : {1, 2, 3}) {
        auto w = Keyed<MGWeaponData>("mg" + std::to_string(tier));
        w->m_tierIndex = tier;
        weapons.m_allMGWeapons.push_back(w);
    }
    auto names = [](const auto& list) {
        std::vector<std::string> out;
        for (const auto& w : list) out.push_back(w->m_key);
        return out;
    };
    // A tier query is cumulative. Tier 2 returns the weapons of tiers 1 and 2 and leaves out
    // "mg3".
    EXPECT_EQ(names(weapons.GetWeaponsForTier(2)), (std::vector<std::string>{"mg1", "mg2"}));
    EXPECT_EQ(names(weapons.GetMgsForTier(2)), (std::vector<std::string>{"mg1", "mg2"}));
    // Both guns get a pricing entry, but "mg1" keeps the default of not being on sale. A weapon
    // without any entry stays visible, as the queries above show, so it is the entry that hides
    // "mg1".
    auto onSale = Item("{}");
    onSale->isOnSale = true;
    SetPricing({{"mg1", Item("{}")}, {"mg2", onSale}});
    EXPECT_EQ(names(weapons.GetWeaponsForTier(2)), (std::vector<std::string>{"mg2"}))
        << "a pricing item not on sale hides the weapon";
    // The machine gun query applies the tier limit alone and ignores pricing, so "mg1" is still
    // there.
    EXPECT_EQ(names(weapons.GetMgsForTier(2)), (std::vector<std::string>{"mg1", "mg2"}));

    PacksDataManager packs;
    // "hidden" has tier 0 and may be shown in the store, so it passes both of those tests for tier
    // 1. What removes it is the pricing entry set below, which is not on sale; "p2" falls to the
    // tier limit.
    for (auto [key, tier] : {std::pair{"p1", 1}, {"p2", 2}, {"hidden", 0}}) {
        auto p = Keyed<PacksData>(key);
        p->m_unlockAtTier = tier;
        p->m_canShowInStore = true;
        packs.m_allPacks.push_back(p);
    }
    SetPricing({{"hidden", Item("{}")}});
    EXPECT_EQ(packs.GetPackKeysForTier(1), (std::vector<std::string>{"p1"}));
    // The search covers just the list it is given: "p2" is among all packs but not among those for
    // tier 1.
    EXPECT_TRUE(PacksDataManager::IsPackExist(packs.m_allPacks, "p2"));
    EXPECT_FALSE(PacksDataManager::IsPackExist(packs.GetPacksForTier(1), "p2"));

    GatchaDataManager crates;
    for (auto [key, tier] : {std::pair{"g0", 0}, {"g1", 1}}) {
        auto g = Keyed<GatchaDataPack>(key);
        g->m_unlockAtTier = tier;
        crates.m_allGatchaPacks.push_back(g);
    }
    EXPECT_EQ(crates.GetGatchaPackKeysForTier(0), (std::vector<std::string>{"g0"}));
}

TEST_F(CatalogueTest, AircraftLookupsCopiesAndProgression) {
    VehicleDataManager vehicles;
    auto ha = Keyed<VehicleData>("ha");
    ha->m_myType = eVehicleType::HIGHALTITUDE;
    ha->m_baseHealth = 1000;
    ha->m_weaponSlots.resize(2);
    ha->m_weaponSlots[0].m_myWeponType = G::Machinegun;
    ha->m_weaponSlots[1].m_myWeponType = G::Rocket;
    ha->m_gatchaValues = {{"crate", 5}};
    vehicles.m_allvehicleData = {ha, Keyed<StealthHovrenData>("st"), Keyed<VehicleData>("any")};
    EXPECT_EQ(vehicles.GetHovrenTypeForKey("st"), eVehicleType::STEALTH);
    // An unknown key gives NONE, so callers can ask for a type without checking the key first.
    EXPECT_EQ(vehicles.GetHovrenTypeForKey("nope"), eVehicleType::NONE);
    // ANY is matched literally here too: one of the three aircraft is returned, not all of them.
    EXPECT_EQ(vehicles.GetAllVehiclesOfClassByType(eVehicleType::ANY).size(), 1u);
    EXPECT_TRUE(ha->CanEquipWeaponOfType(G::Rocket));
    EXPECT_FALSE(ha->CanEquipWeaponOfType(G::Missile));

    // No upgrade of this name was set up, yet a copy still comes back. The copy is independent, so
    // lowering its health to 1 leaves the catalogue's 1000 alone; an unknown aircraft key gives
    // null instead.
    auto copy = vehicles.GetVehicleWithUpgrade("ha", "some_upgrade");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), ha.get());
    EXPECT_EQ(copy->m_weaponSlots.size(), 2u);
    copy->m_baseHealth = 1;
    EXPECT_FLOAT_EQ(ha->m_baseHealth, 1000);
    EXPECT_EQ(vehicles.GetVehicleWithUpgrade("nope", ""), nullptr);

    auto warehouse = engine::DataAsset::CreateInstance<WarehouseData>();
    warehouse->m_vehicleDataManager = vehicles;
    EXPECT_EQ(warehouse->GetAllRewardItemForGatcha("crate").size(), 1u);
    EXPECT_TRUE(warehouse->GetAllRewardItemForGatcha("other").empty());

    VehicleTable table;
    // The first row whose amount exceeds the XP gives the level. For example, 100 is not below
    // 100, so it falls to the 300 row and level 2; 600 passes the third row and takes level 3 from
    // the 900 row; 900 exceeds no row's limit from below and gives 0.
    table.m_vehicleProgressionTable = {Row(1, 100, 10), Row(2, 300, 20), Row(3, 600, 30), Row(3, 900, 99)};
    for (auto [xp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {599, 3}, {600, 3}, {900, 0}})
        EXPECT_EQ(table.GetLevel(xp), level) << xp;
    EXPECT_FLOAT_EQ(table.GetHealthData(3), 30) << "the first row of a level";
    EXPECT_FLOAT_EQ(table.GetHealthData(7), 0);
    // An empty table also gives 0, the same answer as XP beyond the last row, so 0 means "no row"
    // in both cases.
    EXPECT_EQ(VehicleTable().GetLevel(50), 0);
}

TEST_F(CatalogueTest, ConsumableKindsAndMods) {
    ConsumableDataManager consumables;
    for (auto [key, kind, shown] : {std::tuple{"strike", C::HA_AIRSTRIKE, true},
                                    {"hidden", C::HA_AIRSTRIKE, false},
                                    {"rockets", C::LA_ROCKETDAMAGE, true}}) {
        auto c = Keyed<ConsumableData>(key);
        c->m_myType = kind;
        c->m_canShowInStore = shown;
        consumables.m_allConsumables.push_back(c);
    }
    EXPECT_EQ(consumables.GetAllConsumablePackKeysForType(C::HA_AIRSTRIKE, true),
              (std::vector<std::string>{"strike"}));
    // With false the store flag is ignored, so "hidden" is counted along with "strike".
    EXPECT_EQ(consumables.GetAllConsumablePackKeysForType(C::HA_AIRSTRIKE, false).size(), 2u);
    EXPECT_EQ(consumables.GetAllConsumablePackKeys(true), (std::vector<std::string>{"strike", "rockets"}));
    EXPECT_EQ(consumables.GetConsumableTypeForKey("nope"), C::NONE);
    EXPECT_EQ(ConsumableData().m_contentCount, 1);

    ModBaseClass mod;
    // Adding the same operation twice appends a second entry rather than replacing the first, and
    // the entries keep the order of the calls.
    mod.AddModData("CoolingMod", 10);
    mod.AddModData("CoolingMod", 20);
    ASSERT_EQ(mod.m_methodInfo.size(), 2u);
    EXPECT_EQ(mod.m_methodInfo[1]->m_value, 20);
}

TEST_F(CatalogueTest, TheBuiltInWarehouseHoldsTheSampleCatalogue) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* warehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
    ASSERT_NE(warehouse, nullptr);
    auto& weapons = warehouse->m_weaponDataManager;
    weapons.RefreshWeaponData();
    EXPECT_EQ(weapons.GetAllWeaponKeys(),
              (std::vector<std::string>{"mg_1_normal", "mg_2_normal", "cannon_1_normal", "bomb_1_normal",
                                        "missile_1_normal", "rocket_1_normal", "amr_1_normal"}));
    // Each key must lead to a weapon whose template name resolves to a loadable prefab; a misspelt
    // template would otherwise show up only when the weapon is mounted.
    for (const auto& key : weapons.GetAllWeaponKeys()) {
        const auto& w = weapons.GetWeaponForKey(key);
        EXPECT_FALSE(w->m_templateName.empty()) << key;
        EXPECT_NE(
            engine::Resources::Load<engine::GameObject>("Prefabs/GameObjects/Weapons/" + w->m_templateName),
            nullptr)
            << key;
        for (const char* bad : {"|", ",", "~", ";"}) EXPECT_EQ(key.find(bad), std::string::npos) << key;
    }
    // Counts upgrade ladders over the whole catalogue, so one that is dropped or added fails the
    // total even if the remaining ladders are well formed.
    int ladders = 0;
    for (const auto& w : weapons.AllWeapons())
        for (auto p : w->GetAllPropertyTypesForWeapon()) {
            const auto& levels = w->GetWeaponUpgrades(p)->m_upgradeData;
            EXPECT_GE(levels.size(), 2u);
            // A level's index must equal its position in the list, counted from 0.
            for (std::size_t i = 0; i < levels.size(); ++i)
                EXPECT_EQ(levels[i]->m_index, static_cast<int>(i));
            ++ladders;
        }
    EXPECT_EQ(ladders, 4);

    auto low = warehouse->m_vehicleDataManager.GetVehicleForKey("veh_low1");
    auto high = warehouse->m_vehicleDataManager.GetVehicleForKey("veh_high1");
    ASSERT_TRUE(low && high);
    EXPECT_EQ(low->m_myType, eVehicleType::LOWALITITUDE);
    EXPECT_EQ(high->m_myType, eVehicleType::HIGHALTITUDE);
    auto groups = [](const VehicleData& v) {
        std::vector<G> out;
        for (const auto& s : v.m_weaponSlots) out.push_back(s.m_myWeponType);
        return out;
    };
    // The comparison includes slot order, so swapping two slots fails even with the same groups.
    EXPECT_EQ(groups(*low), (std::vector<G>{G::Machinegun, G::Rocket, G::Missile}));
    EXPECT_EQ(groups(*high), (std::vector<G>{G::Cannon, G::Rocket, G::Missile}));
    // The table key on the aircraft record has to resolve in the progression manager, since health
    // and level are read from that table.
    for (const auto& v : {low, high}) {
        EXPECT_GT(v->m_consumableSlotCount, 0);
        EXPECT_NE(warehouse->m_vehicleProgressionManager.GetVehicleProgressionDataForKey(v->m_xpTableKey),
                  nullptr);
    }
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(warehouse->m_modDataManager.GetVehicleModForKey("vehicle_mod_" + std::to_string(i)),
                  nullptr);
    for (const char* key : {"LA_ROCKETDAMAGE_4", "LA_MGDAMAGE_4", "LA_MISSILESTRIKE_4", "HA_MISSILEDAMAGE_4",
                            "HA_RAPIDCANNON_4", "HA_AIRSTRIKE_4"})
        EXPECT_NE(warehouse->m_consumableDataManager.GetConsumableForKey(key), nullptr) << key;
    EXPECT_NE(warehouse->m_packsDataManager.GetPackForKey("HA_1_CONSUMABLE"), nullptr);
    EXPECT_NE(warehouse->m_packsDataManager.GetPackForKey("LA_2_CONSUMABLE"), nullptr);
    ASSERT_EQ(warehouse->m_gatchaDataManager.AllGatchaPacks().size(), 2u);
    // Of the seven weapons, one may come out of this crate.
    EXPECT_EQ(weapons.GetAllWeaponsEligibleForGatcha("crate_1").size(), 1u);
}

}  // namespace
