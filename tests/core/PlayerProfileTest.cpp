#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerDataManager.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/AsyncController.h"
#include "support/EngineTest.h"

using engine::PlayerPrefs;
using C = TypeInfoScript::ConsumableType;
using G = TypeInfoScript::WeaponGroup;

namespace {

class PlayerProfileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        MessageManagerScript::RefreshPlayerProfileEventList.Clear();
        EngineTest::TearDown();
    }

    static WeaponData Weapon(const std::string& key, G group) {
        WeaponData w;
        w.m_key = key;
        w.m_myType = group;
        w.m_threatRating = 7;
        return w;
    }
    static VehicleData Vehicle(const std::string& key, eVehicleType type) {
        VehicleData v;
        v.m_key = key;
        v.m_myType = type;
        v.m_baseThreatRating = 40;
        v.m_xpTableKey = key + "_xp";
        return v;
    }

    /// A profile with something in every part.
    static std::shared_ptr<PlayerProfile> Filled() {
        auto p = std::make_shared<PlayerProfile>();
        p->AddVehicleToInventory(Vehicle("ha_1", eVehicleType::HIGHALTITUDE));
        p->AddVehicleToInventory(Vehicle("la_1", eVehicleType::LOWALITITUDE));
        p->SetEquippedVehicleHA("ha_1");
        p->SetEquippedVehicleLA("la_1");
        p->SetUpgradeKeyForVehicle("ha_1", "ha_up");
        p->AddWeaponToInventory(Weapon("cannon_1", G::Cannon));
        p->AddWeaponToInventory(Weapon("rocket_1", G::Rocket));
        p->SetEquippedWeapon("cannon_1");
        p->SetEquippedWeapon("rocket_1");
        p->SetUpgradeKeyForWeapon("cannon_1", "dmg_2", 0);
        p->SetPendingUpgradeKeyForWeapon("rocket_1", "clip_1", 5);
        p->AddConsumables(C::HA_AIRSTRIKE, 3);
        p->AddConsumables(C::LA_MGDAMAGE, 2);
        p->Wallet()->m_grindCurrency = 500;
        p->Wallet()->m_premiumCurrency = 25;
        p->Wallet()->m_intelCurrency = 9;
        auto tier = std::make_shared<MissionProgressData>();
        tier->m_tierIndex = 1;
        tier->m_clusterIndex = 2;
        tier->m_completedMissions = {"m1", "m2"};
        p->AddTierProgressionData(tier);
        p->SetLastPlayedWinMission("m2");
        p->SetLastPlayedBoss("boss1");
        p->SetLastMissionResult("WIN");
        p->PacksBought() = {"starter", "mega"};
        p->m_pvpAttemptVal = 2;
        p->m_uncollectedIntel = 12.5f;
        p->m_pvpVictoryPoints = 30;
        p->m_PlayerEnergy = 3;
        p->m_PlayerStockedEnergy = 1;
        p->m_PVPMatchMakingSLValueB = -0.25f;
        p->m_pendingUpgradeLevelkey = "shield_2";
        p->SetCarrierData(2, 3, "carrier_t2_3");
        auto d = p->PlayerData();
        d->m_level = 4;
        d->m_xpAmount = 1234;
        d->m_rankName = "Captain";
        d->m_infantryKilled = 50;
        d->m_vehicleKilled = 6;
        d->m_gemsStolen = 70;
        d->m_isBaseVisited = true;
        d->m_tutorialCompleted = true;
        d->m_isPaidUser = true;
        d->m_currentFtueState->state = TutorialManager::S5_REWARDS_5;
        d->m_currentFtueState->SceneToLoad = "MainUI";
        d->m_currentFtueState->stateStartindex = 12;
        p->SetLastUsedVehicleType(eVehicleType::LOWALITITUDE);
        return p;
    }
};

}  // namespace

TEST_F(PlayerProfileTest, RoundTripsThroughTheStoreKeyByKey) {
    auto saved = Filled();
    saved->SavePlayerData();
    EXPECT_EQ(PlayerPrefs::GetInt("Player1VehicleCount"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Player1_Weapon_0"), "cannon_1");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Weapon_0cannon_1_weapontype"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Player1_Weapon_0cannon_1Damage"), "dmg_2");
    EXPECT_EQ(PlayerPrefs::GetString("Player1_Weapon_1Pendingrocket_1ClipSize"), "clip_1");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Consumable_0HA_AIRSTRIKEConsumableCount"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("Player10Mission1_1_2"), "m2");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1Grind"), 500);
    EXPECT_EQ(PlayerPrefs::GetInt("Player1IsPaidUser"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Player1CannonUpgradeUpgradeKey"), "carrier_t2_3");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1InfantryKiled"), 50);
    EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString("Player1PlayerTutorialState")),
              nlohmann::json::parse(R"({"state":508,"SceneToLoad":"MainUI","stateStartindex":12})"));

    PlayerProfile loaded;
    loaded.LoadPlayerData();
    // Everything the store keeps comes back; the last played mission is the last won one after a load.
    auto expected = nlohmann::json::parse(DataSaveUtility::ToJson(*saved));
    auto actual = nlohmann::json::parse(DataSaveUtility::ToJson(loaded));
    expected["LastPlayedMission"] = "m2";
    for (auto* j : {&expected, &actual}) {
        // Kept only in memory and in the JSON form.
        (*j)["PlayerName"] = "";
        for (auto* v : {&(*j)["OwnedVehicles"], &(*j)["OwnedWeapons"], &(*j)["EquippedWeapons"]})
            for (auto& e : *v) e["ThreatRating"] = 0;
        (*j)["EquippedHAVehicle"]["ThreatRating"] = 0;
        (*j)["EquippedLAVehicle"]["ThreatRating"] = 0;
    }
    EXPECT_EQ(actual, expected) << actual.dump(1);
    EXPECT_EQ(loaded.weaponCount(), 2);
    EXPECT_EQ(loaded.tierCount(), 1);
    EXPECT_EQ(loaded.packsCount(), 2);
    // A load makes the equipped records separate from the owned ones.
    EXPECT_NE(loaded.EquippedHAVehicle(), loaded.GetVehicleLoadoutForKey("ha_1"));
}

TEST_F(PlayerProfileTest, AnEmptyStoreLoadsAnEmptyProfile) {
    PlayerProfile p;
    p.m_pvpAttemptVal = 4;
    p.LoadPlayerData();
    EXPECT_TRUE(p.OwnedWeapons().empty());
    EXPECT_EQ(p.m_pvpAttemptVal, 4);
    EXPECT_EQ(p.LastUsedVehicleType(), eVehicleType::NONE);
    EXPECT_EQ(p.PlayerData()->m_currentFtueState->state, TutorialManager::PVP_LEVEL_1);
    EXPECT_EQ(p.Wallet()->m_grindCurrency, 0);
    EXPECT_EQ(p.m_carrierUpgrade->m_tierIndex, 1);
    EXPECT_EQ(p.GetPlayerUserName(), "Guest");
    p.SavePlayerUserName("");
    EXPECT_EQ(p.GetPlayerUserName(), "Guest");
    p.SavePlayerUserName("Ace");
    EXPECT_EQ(p.GetPlayerUserName(), "Ace");
}

TEST_F(PlayerProfileTest, EquippedWeaponsBeyondSixAndStaleCountsAreNotRead) {
    PlayerProfile p;
    const G groups[] = {G::Machinegun, G::Cannon, G::Howitzer,      G::Rocket,
                        G::Missile,    G::Bomb,   G::Countermeasure};
    for (int i = 0; i < 7; ++i) {
        p.AddWeaponToInventory(Weapon("w" + std::to_string(i), groups[i]));
        p.SetEquippedWeapon("w" + std::to_string(i));
    }
    ASSERT_EQ(p.EquippedWeapons().size(), 7u);
    p.SavePlayerData();
    EXPECT_TRUE(PlayerPrefs::HasKey("Player1_EquippedWeapon_6"));
    p.OwnedWeapons().pop_back();
    p.OwnedWeapons().pop_back();
    p.OwnedWeapons().pop_back();
    p.OwnedWeapons().pop_back();
    p.SaveOwnedWeaponData();  // four stored before, three now
    PlayerProfile loaded;
    loaded.LoadPlayerData();
    EXPECT_EQ(loaded.EquippedWeapons().size(), 6u);
    EXPECT_EQ(loaded.weaponCount(), 3);
    EXPECT_EQ(loaded.OwnedWeapons().size(), 3u);
}

TEST_F(PlayerProfileTest, DamagedStoredValuesFallBackWithoutLosingTheRest) {
    Filled()->SavePlayerData();
    PlayerPrefs::SetString("Player1PlayerTutorialState", "{\"state\":");
    PlayerPrefs::SetInt("Player1TotalConsumables", -3);
    PlayerPrefs::SetInt("Player1PacksBought", 2000000000);
    PlayerProfile p;
    p.LoadPlayerData();
    EXPECT_EQ(p.PlayerData()->m_currentFtueState->state, TutorialManager::PVP_LEVEL_1);
    EXPECT_TRUE(p.OwnedConsumables().empty());
    EXPECT_TRUE(p.PacksBought().empty());
    EXPECT_EQ(p.PlayerData()->m_xpAmount, 1234);
    EXPECT_EQ(p.Wallet()->m_grindCurrency, 500);
    EXPECT_EQ(p.OwnedWeapons().size(), 2u);
    EXPECT_TRUE(Logged("unreadable saved tutorial state"));
    EXPECT_TRUE(Logged("Player1PacksBought"));
}

TEST_F(PlayerProfileTest, ConsumablesAreCappedOnlyWhenAddedToAnEntry) {
    PlayerProfile p;
    p.AddConsumables(C::LA_ROCKETDAMAGE, 997);
    p.AddConsumables(C::LA_ROCKETDAMAGE, 5);
    EXPECT_EQ(p.GetConsumableCount(C::LA_ROCKETDAMAGE), 999);
    p.AddConsumables(C::HA_RAPIDCANNON, 5);
    EXPECT_EQ(p.GetConsumableCount(C::HA_RAPIDCANNON), 5);
    p.AddConsumables(C::HA_AIRSTRIKE, 1500);
    EXPECT_EQ(p.GetConsumableCount(C::HA_AIRSTRIKE), 1500);
    p.AddConsumables(C::LA_MGDAMAGE, 3);
    p.UseConsumable(C::LA_MGDAMAGE, 10);
    EXPECT_EQ(p.GetConsumableCount(C::LA_MGDAMAGE), 0);
    EXPECT_EQ(p.GetConsumableCount(C::NONE), 0);
}

TEST_F(PlayerProfileTest, APurchaseNeverTakesABalanceBelowZero) {
    PlayerProfile p;
    int refreshes = 0;
    MessageManagerScript::RefreshPlayerProfileEventList.Subscribe(&p, 1, [&] { ++refreshes; });
    p.Wallet()->m_grindCurrency = 20;
    const CurrencyItem fifty{eCurrencyType::GRIND, 50};
    EXPECT_FALSE(p.CanBuy(fifty));
    EXPECT_FALSE(p.OnSuccessfulPurchase(fifty));
    EXPECT_EQ(p.Wallet()->m_grindCurrency, 20);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(p.OnSuccessfulPurchase(CurrencyItem{eCurrencyType::GRIND, 20}));
    EXPECT_EQ(p.Wallet()->m_grindCurrency, 0);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(p.CanBuy(CurrencyItem{static_cast<eCurrencyType>(7), 0}));
    EXPECT_TRUE(p.OnSuccessfulPurchase(CurrencyItem{static_cast<eCurrencyType>(7), 5}));
    EXPECT_EQ(refreshes, 2);
}

// A balance exactly equal to the price buys it, down to zero; one short does not, in every currency.
TEST_F(PlayerProfileTest, ABalanceEqualToThePriceBuysInEachCurrency) {
    for (const eCurrencyType type : {eCurrencyType::GRIND, eCurrencyType::PREMIUM, eCurrencyType::INTEL}) {
        SCOPED_TRACE(static_cast<int>(type));
        PlayerProfile p;
        p.Wallet()->m_grindCurrency = p.Wallet()->m_premiumCurrency = p.Wallet()->m_intelCurrency = 35;
        const auto balance = [&p](eCurrencyType t) {
            const auto& w = *p.Wallet();
            return t == eCurrencyType::GRIND     ? w.m_grindCurrency
                   : t == eCurrencyType::PREMIUM ? w.m_premiumCurrency
                                                 : w.m_intelCurrency;
        };
        EXPECT_FALSE(p.CanBuy(CurrencyItem{type, 36}));
        EXPECT_FALSE(p.OnSuccessfulPurchase(CurrencyItem{type, 36}));
        EXPECT_EQ(balance(type), 35);
        EXPECT_TRUE(p.CanBuy(CurrencyItem{type, 35}));
        EXPECT_TRUE(p.OnSuccessfulPurchase(CurrencyItem{type, 35}));
        EXPECT_EQ(balance(type), 0);
        const int others =
            p.Wallet()->m_grindCurrency + p.Wallet()->m_premiumCurrency + p.Wallet()->m_intelCurrency;
        EXPECT_EQ(others, 70) << "the other two balances are untouched";
    }
}

TEST_F(PlayerProfileTest, EquippingSharesTheOwnedRecordAndReplacesWithinAGroup) {
    PlayerProfile p;
    p.AddWeaponToInventory(Weapon("mg", G::Machinegun));
    p.AddWeaponToInventory(Weapon("c1", G::Cannon));
    p.AddWeaponToInventory(Weapon("c2", G::Cannon));
    p.AddWeaponToInventory(Weapon("c1", G::Cannon));  // already owned
    EXPECT_EQ(p.OwnedWeapons().size(), 3u);
    p.SetEquippedWeapon("c1");
    p.SetEquippedWeapon("mg");
    p.SetEquippedWeapon("c2");
    p.SetEquippedWeapon("unknown");
    ASSERT_EQ(p.EquippedWeapons().size(), 2u);
    EXPECT_EQ(p.EquippedWeapons()[0]->WeaponKey, "c2");
    EXPECT_EQ(p.GetEquippedWeaponOfType(G::Cannon), p.GetWeaponLoadoutForKey("c2"));
    EXPECT_EQ(p.GetWeaponsForType(G::Cannon).size(), 2u);
    EXPECT_FALSE(p.IsWeaponTypeEquipped(G::Bomb));

    p.AddVehicleToInventory(Vehicle("ha", eVehicleType::HIGHALTITUDE));
    p.SetEquippedVehicleHA("ha");
    p.SetEquippedVehicleLA("not owned");
    p.GetVehicleLoadoutForKey("ha")->VehicleXp = 77;
    EXPECT_EQ(p.EquippedHAVehicle()->VehicleXp, 77);
    EXPECT_TRUE(p.IsVehicleEquipped("ha"));
    EXPECT_FALSE(p.IsVehicleEquipped(""));
    EXPECT_EQ(p.GetlastUsedVehicle(eVehicleType::LOWALITITUDE), p.EquippedLAVehicle());
    EXPECT_EQ(p.GetlastUsedVehicle(eVehicleType::STEALTH), p.EquippedHAVehicle());

    VehicleDataManager vehicles;
    vehicles.m_allvehicleData.push_back(
        std::make_shared<VehicleData>(Vehicle("ha", eVehicleType::HIGHALTITUDE)));
    VehicleProgressionManager progression;
    auto table = std::make_shared<VehicleTable>();
    table->m_vehicleTableKey = "ha_xp";
    for (auto [level, xp] : {std::pair{1, 0}, {2, 100}, {3, 300}}) {
        auto row = std::make_shared<VehicleUpgradeData>();
        row->m_level = level;
        row->m_xpAmount = xp;
        table->m_vehicleProgressionTable.push_back(row);
    }
    progression.m_allVehicleTables.push_back(table);
    p.AddVehicleXP("ha", 100, vehicles, progression);
    EXPECT_EQ(p.GetVehicleLoadoutForKey("ha")->VehicleXp, 177);
    EXPECT_EQ(p.GetVehicleLoadoutForKey("ha")->VehicleLevel, 3);
}

TEST_F(PlayerProfileTest, TierProgressRules) {
    PlayerProfile p;
    EXPECT_EQ(p.GetLastUnclockedTier(), 1);
    p.SetCurrentTierIndex(5);
    p.SetPlayersLatestTierUnlocked();
    EXPECT_EQ(p.CurrentTierIndex(), 0);
    auto t2 = std::make_shared<MissionProgressData>();
    t2->m_tierIndex = 2;
    t2->m_completedMissions = {"a"};
    p.AddTierProgressionData(t2);
    EXPECT_EQ(p.CurrentTierIndex(), 2);
    p.SetCurrentTierIndex(1);
    auto update = std::make_shared<MissionProgressData>();
    update->m_tierIndex = 2;
    update->m_clusterIndex = 4;
    update->m_grindLoopsHA = 3;
    update->m_lastPlayerGrindLA = "g";
    update->m_completedMissions = {"z"};
    p.AddTierProgressionData(update);
    EXPECT_EQ(p.CurrentTierIndex(), 1);
    EXPECT_EQ(p.MissionProgressList().size(), 1u);
    EXPECT_EQ(p.GetCurrentClusterForTier(2), 4);
    EXPECT_EQ(t2->m_grindLoopsHA, 3);
    EXPECT_EQ(t2->m_completedMissions, std::vector<std::string>{"a"});
    EXPECT_TRUE(p.IsMissionComplete("a", 2));
    EXPECT_FALSE(p.IsMissionComplete("a", 1));
    p.SetCurrentClusterForTier(2);
    EXPECT_EQ(p.GetCurrentClusterForTier(2), 0);
    EXPECT_EQ(p.GetCurrentClusterForTier(9), 0);
    EXPECT_EQ(p.GetLastUnclockedTier(), 2);
}

TEST_F(PlayerProfileTest, JsonFormIgnoresThePlayerKeyAndKeepsRecordsPresent) {
    auto p = DataSaveUtility::Create<PlayerProfile>(
        R"({"PlayerKey":"Other","m_PlayerEnergy":2,"Wallet":null,"PlayerData":null,"Extra":[1]})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->PlayerKey(), "Player1");
    EXPECT_EQ(p->m_PlayerEnergy, 2);
    ASSERT_TRUE(p->Wallet());
    ASSERT_TRUE(p->PlayerData());
    EXPECT_EQ(p->PlayerData()->m_currentFtueState->state, TutorialManager::PVP_LEVEL_1);
    auto none = DataSaveUtility::Create<PlayerProfile>(R"({"m_pvpVictoryPoints":3})");
    ASSERT_TRUE(none && none->PlayerData());
    EXPECT_EQ(none->m_pvpVictoryPoints, 3);
    auto j = nlohmann::json::parse(DataSaveUtility::ToJson(*Filled()));
    EXPECT_EQ(j["LastUsedVehicleType"], 4);
    EXPECT_EQ(j["OwnedConsumables"][0]["ConusmableType"], 53);
    EXPECT_EQ(j["Wallet"]["PremiumCurrecny"], 25);
    EXPECT_TRUE(j["WalletLimit"].is_null());
    EXPECT_EQ(j["EquippedWeapons"][0]["WeaponUpgrades"]["AllUpgrades"].size(), 7u);
    EXPECT_FALSE(j.contains("m_weaponCount"));
}

TEST_F(PlayerProfileTest, OpponentProfilesUnpackOrAreAbsent) {
    auto packed = AsyncController::CompressedDataObject(*Filled());
    auto opponent = AsyncController::DecompressDataObject<PlayerProfile>(packed);
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->m_carrierUpgrade->m_upgradeKey, "carrier_t2_3");
    EXPECT_EQ(opponent->PlayerData()->m_rankName, "Captain");
    EXPECT_EQ(opponent->EquippedWeapons().size(), 2u);
    EXPECT_FALSE(AsyncController::DecompressDataObject<PlayerProfile>(""));
    EXPECT_FALSE(AsyncController::DecompressDataObject<PlayerProfile>("@@not packed@@"));
    EXPECT_FALSE(
        AsyncController::DecompressDataObject<PlayerProfile>(StringCompressor::Compress("{\"Wallet\":[")));
    EXPECT_FALSE(AsyncController::DecompressDataObject<PlayerProfile>(
        StringCompressor::Compress(std::string(StringCompressor::kMaxInflatedBytes + 1, ' '))));
    EXPECT_TRUE(Logged("unreadable record"));
}

TEST(PlayerDataManagerTest, LevelXpRankAndRewardLookups) {
    PlayerDataManager m;
    m.m_playerDataArr.clear();
    EXPECT_EQ(m.GetLevelForXP(10), 0);
    EXPECT_FALSE(m.GetRewardForXP(10));
    EXPECT_EQ(m.GetXPForLevel(0), 0);
    std::shared_ptr<CurrencyHolder> rewards[3];
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<PlayerData>();
        row->m_level = i + 1;
        row->m_xpAmount = (int[]){0, 100, 250}[i];
        row->m_rankName = "R" + std::to_string(i + 1);
        rewards[i] = row->m_rewardCurrency = std::make_shared<CurrencyHolder>();
        m.m_playerDataArr.push_back(row);
    }
    const std::pair<int, int> levels[] = {{0, 1}, {99, 1}, {100, 2}, {1000, 3}, {-5, 1}};
    for (auto [xp, level] : levels) EXPECT_EQ(m.GetLevelForXP(xp), level) << xp;
    EXPECT_EQ(m.GetRewardForXP(150), rewards[1]);
    EXPECT_EQ(m.GetRewardForXP(-5), rewards[0]);
    EXPECT_EQ(m.GetXPForLevel(3), 250);
    EXPECT_EQ(m.GetXPForLevel(-1), 0);
    EXPECT_EQ(m.GetXPForNextLevel(1), 250);
    EXPECT_EQ(m.GetXPForNextLevel(2), 0);
    EXPECT_EQ(m.GetXPForNextLevel(-1), 0);
    EXPECT_FALSE(m.GetRankForLevel(3));
    EXPECT_EQ(m.GetRankForLevel(0), "R1");
    EXPECT_EQ(PlayerDataManager().PlayerDataArr().size(), 100u);
}
