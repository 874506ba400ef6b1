/*
 * Checks how a PlayerProfile moves between memory, the PlayerPrefs store, its JSON text and the
 * packed form used for opponents, and what a load makes of damaged data. Most tests start from
 * Filled(), save it, spoil one stored value, load a second profile and compare. Damage and Row
 * reach the store's SQLite file directly, for values that the PlayerPrefs setters cannot write or
 * show. The store, the DataSaveUtility instance and the static list bounds are shared between
 * tests, so the cases reset them, and log lines are counted as differences. Tests of the in-memory
 * rules for purchases, consumables, equipment and tiers, and of the PlayerDataManager lookups,
 * stand between them.
 */
#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "arsenal/VehicleData.h"
#include "arsenal/VehicleDataManager.h"
#include "arsenal/VehicleProgressionManager.h"
#include "arsenal/WeaponData.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerDataManager.h"
#include "core/persistence/PlayerProfile.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;
using C = TypeInfoScript::ConsumableType;
using G = TypeInfoScript::WeaponGroup;

namespace {

class PlayerProfileTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Loads read whatever keys the store holds, so keys left by an earlier test would turn up
        // in this one's profile.
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        // The purchase test subscribes with a local profile as owner and a lambda that refers to a
        // local counter. Both are gone by now, so the entry must not stay in the static list.
        MessageManagerScript::RefreshPlayerProfileEventList.Clear();
        EngineTest::TearDown();
    }

    // The rating is deliberately not zero: it is part of the JSON form but not of the store, so
    // the round-trip test has to level it before comparing.
    static WeaponData Weapon(const std::string& key, G group) {
        WeaponData w;
        w.m_key = key;
        w.m_myType = group;
        w.m_threatRating = 7;
        return w;
    }
    // The progression table key is derived from the vehicle key: "ha" gives "ha_xp", the name
    // under which the equipping test registers its table.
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
        // Records are added before they are equipped or upgraded, since equipping looks the key up
        // among the owned ones. The order also fixes the stored positions: cannon_1 is weapon 0
        // and rocket_1 is weapon 1, which the expected store keys rely on.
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
        // The last argument picks the upgrade slot: 0 is stored under a key ending in Damage, 5
        // under one ending in ClipSize. One key is set as current and the other as pending, so
        // both kinds are exercised.
        p->SetUpgradeKeyForWeapon("cannon_1", "dmg_2", 0);
        p->SetPendingUpgradeKeyForWeapon("rocket_1", "clip_1", 5);
        p->AddConsumables(C::HA_AIRSTRIKE, 3);
        p->AddConsumables(C::LA_MGDAMAGE, 2);
        p->Wallet()->m_grindCurrency = 500;
        p->Wallet()->m_premiumCurrency = 25;
        p->Wallet()->m_intelCurrency = 9;
        // One tier with index 1 and cluster 2. Both numbers become part of the mission keys, so
        // changing them here changes the key names that other tests look up.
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
        // A negative fraction, so that a lost sign or a cut to a whole number would show after the
        // round trip.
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
        // Tests that break the stored tutorial state depend on this flag: with it set, a load
        // falls back to the completed checkpoint.
        d->m_tutorialCompleted = true;
        d->m_isPaidUser = true;
        d->m_currentFtueState->state = TutorialManager::S5_REWARDS_5;
        d->m_currentFtueState->SceneToLoad = "MainUI";
        d->m_currentFtueState->stateStartindex = 12;
        p->SetLastUsedVehicleType(eVehicleType::LOWALITITUDE);
        return p;
    }
};

// Some stored keys are checked by name first, because a load that repeats a mistake of the save
// would still match it. The loaded profile is then compared as a whole through its JSON form.
TEST_F(PlayerProfileTest, RoundTripsThroughTheStoreKeyByKey) {
    auto saved = Filled();
    saved->SavePlayerData();
    EXPECT_EQ(PlayerPrefs::GetInt("Player1VehicleCount"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Player1_Weapon_0"), "cannon_1");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Weapon_0cannon_1_weapontype"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("Player1_Weapon_0cannon_1Damage"), "dmg_2");
    // The key is built from the profile key, the position in the owned list, the Pending mark, the
    // weapon key and the upgrade slot. The misspellings in key names further down are part of the
    // save format; correcting one would orphan the value in existing saves.
    EXPECT_EQ(PlayerPrefs::GetString("Player1_Weapon_1Pendingrocket_1ClipSize"), "clip_1");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1_Consumable_0HA_AIRSTRIKEConsumableCount"), 3);
    // After Player1, the 0 is the tier's position in the list, 1 the mission's position, and the
    // trailing 1_2 the tier index and cluster. So this is the second mission of the first tier,
    // m2.
    EXPECT_EQ(PlayerPrefs::GetString("Player10Mission1_1_2"), "m2");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1Grind"), 500);
    EXPECT_EQ(PlayerPrefs::GetInt("Player1IsPaidUser"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Player1CannonUpgradeUpgradeKey"), "carrier_t2_3");
    EXPECT_EQ(PlayerPrefs::GetInt("Player1InfantryKiled"), 50);
    // Both sides are parsed before comparing, so the order of the members in the stored text does
    // not matter. 508 is the number of S5_REWARDS_5.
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
    // On a mismatch the loaded profile is printed in indented form, to show which member differs.
    EXPECT_EQ(actual, expected) << actual.dump(1);
    EXPECT_EQ(loaded.weaponCount(), 2);
    EXPECT_EQ(loaded.tierCount(), 1);
    EXPECT_EQ(loaded.packsCount(), 2);
    // A load makes the equipped records separate from the owned ones.
    EXPECT_NE(loaded.EquippedHAVehicle(), loaded.GetVehicleLoadoutForKey("ha_1"));
}

TEST_F(PlayerProfileTest, AnEmptyStoreLoadsAnEmptyProfile) {
    PlayerProfile p;
    // Set before the load to show that a missing key leaves the member as it is instead of
    // resetting it to 0.
    p.m_pvpAttemptVal = 4;
    p.LoadPlayerData();
    EXPECT_TRUE(p.OwnedWeapons().empty());
    EXPECT_EQ(p.m_pvpAttemptVal, 4);
    EXPECT_EQ(p.LastUsedVehicleType(), eVehicleType::NONE);
    EXPECT_EQ(p.PlayerData()->m_currentFtueState->state, TutorialManager::PVP_LEVEL_1);
    EXPECT_EQ(p.Wallet()->m_grindCurrency, 0);
    EXPECT_EQ(p.m_carrierUpgrade->m_tierIndex, 1);
    EXPECT_EQ(p.GetPlayerUserName(), "Guest");
    // An empty name is not taken over, so the fallback name stays; the first non-empty one
    // replaces it.
    p.SavePlayerUserName("");
    EXPECT_EQ(p.GetPlayerUserName(), "Guest");
    p.SavePlayerUserName("Ace");
    EXPECT_EQ(p.GetPlayerUserName(), "Ace");
}

TEST_F(PlayerProfileTest, SettingAStoredFieldToANewValueMarksTheProfileForTheFramesSave) {
    // The store is not emptied between rows, so each row must set a value that no earlier row has
    // stored. For the same reason "last mission" stands before "last win": a load copies the last
    // won mission into the last played one, and ftue_2 would then be no change.
    const std::vector<std::pair<const char*, std::function<void(PlayerProfile&)>>> setters = {
        {"cluster", [](PlayerProfile& p) { p.SetCurrentClusterIndex(2); }},
        {"tier", [](PlayerProfile& p) { p.SetCurrentTierIndex(3); }},
        {"last mission", [](PlayerProfile& p) { p.SetLastPlayedMission("ftue_2"); }},
        {"last result", [](PlayerProfile& p) { p.SetLastMissionResult("WIN"); }},
        {"last win", [](PlayerProfile& p) { p.SetLastPlayedWinMission("ftue_2"); }},
        {"last boss", [](PlayerProfile& p) { p.SetLastPlayedBoss("T1_BOSS"); }},
        {"vehicle type", [](PlayerProfile& p) { p.SetLastUsedVehicleType(eVehicleType::LOWALITITUDE); }},
    };
    for (const auto& [what, set] : setters) {
        PlayerProfile p;
        p.LoadPlayerData();
        // The first save gives a clean starting point, so the flag seen afterwards can only come
        // from the setter.
        p.SavePlayerData();
        ASSERT_FALSE(p.HasUnsavedChanges()) << what;
        set(p);
        EXPECT_TRUE(p.HasUnsavedChanges()) << what;
        p.SavePlayerData();
        set(p);
        EXPECT_FALSE(p.HasUnsavedChanges()) << what << ": the same value again changes nothing";
    }
}

TEST_F(PlayerProfileTest, EquippedWeaponsBeyondSixAndStaleCountsAreNotRead) {
    PlayerProfile p;
    // Seven different groups, because equipping replaces within a group: two weapons of one group
    // would leave fewer than seven equipped.
    const G groups[] = {G::Machinegun, G::Cannon, G::Howitzer,      G::Rocket,
                        G::Missile,    G::Bomb,   G::Countermeasure};
    for (int i = 0; i < 7; ++i) {
        p.AddWeaponToInventory(Weapon("w" + std::to_string(i), groups[i]));
        p.SetEquippedWeapon("w" + std::to_string(i));
    }
    ASSERT_EQ(p.EquippedWeapons().size(), 7u);
    p.SavePlayerData();
    // The seventh weapon is written all the same, so the limit of six lies in the load and not in
    // the save.
    EXPECT_TRUE(PlayerPrefs::HasKey("Player1_EquippedWeapon_6"));
    // Only the owned list shrinks, from seven to three; the equipped list is separate and its
    // stored slots are left alone.
    p.OwnedWeapons().pop_back();
    p.OwnedWeapons().pop_back();
    p.OwnedWeapons().pop_back();
    p.OwnedWeapons().pop_back();
    p.SaveOwnedWeaponData();  // four stored before, three now
    PlayerProfile loaded;
    loaded.LoadPlayerData();
    // Six are equipped although only w0 to w2 are still owned: the equipped slots are read from
    // their own records, and an equipped weapon missing from the owned list is still loaded.
    EXPECT_EQ(loaded.EquippedWeapons().size(), 6u);
    EXPECT_EQ(loaded.weaponCount(), 3);
    EXPECT_EQ(loaded.OwnedWeapons().size(), 3u);
}

// An empty slot before an equipped one is damage: it loads the first game's weapon of that slot when that
// is owned and its group free, else stays empty; one line per slot, and loads and saves never grow the list.
TEST_F(PlayerProfileTest, DamagedEquippedSlotsLoadTheirDefaultsAndNothingGrowsOverRestarts) {
    struct Case {
        const char* what;
        // Slots whose stored key is overwritten with an empty string after the save.
        std::vector<int> emptied;
        // When false, slot 2 holds rocket_2 instead, so the slot's default, rocket_1_normal, is
        // not there to fill it.
        bool ownsRocket;
        // The keys expected after each start, in list order. A slot that stays empty takes no
        // place: with slot 2 unfilled, the missile moves up to third.
        std::vector<std::string> equipped;
        // Writes the rocket into slot 3 and deletes its group entry, so only the weapon key can
        // show that the rocket is already equipped.
        bool rocketInSlot3WithoutGroup = false;
    };
    const std::vector<std::string> all{"mg_1_normal", "cannon_1_normal", "rocket_1_normal",
                                       "missile_1_normal"};
    for (const Case& c :
         {Case{"slots 0, 1 and 3", {0, 1, 3}, true, all}, Case{"the last slot", {3}, true, all},
          Case{"a slot whose default is not owned",
               {2},
               false,
               {"mg_1_normal", "cannon_1_normal", "missile_1_normal"}},
          Case{"none", {}, true, all},
          // The rocket moved on to slot 3 without its group: filling slot 2 with the rocket would equip it
          // twice.
          Case{"slot 2, the rocket in slot 3 without its group",
               {2},
               true,
               {"mg_1_normal", "cannon_1_normal", "rocket_1_normal"},
               true}}) {
        SCOPED_TRACE(c.what);
        // Gives each case a fresh utility and an empty store, so that nothing from the case before
        // can change what is loaded or logged.
        DataSaveUtility::ResetInstance();
        PlayerPrefs::DeleteAll();
        {
            PlayerProfile p;
            p.AddWeaponToInventory(Weapon("mg_1_normal", G::Machinegun));
            p.AddWeaponToInventory(Weapon("cannon_1_normal", G::Cannon));
            p.AddWeaponToInventory(Weapon(c.ownsRocket ? "rocket_1_normal" : "rocket_2", G::Rocket));
            p.AddWeaponToInventory(Weapon("missile_1_normal", G::Missile));
            // Weapons are equipped in the order owned, which puts the machine gun in slot 0, the
            // cannon in 1, the rocket in 2 and the missile in 3. The damage below addresses them
            // by these numbers.
            for (const auto& w : p.OwnedWeapons()) p.SetEquippedWeapon(w->WeaponKey);
            p.SavePlayerData();
        }
        for (int slot : c.emptied)
            PlayerPrefs::SetString("Player1_EquippedWeapon_" + std::to_string(slot), "");
        if (c.rocketInSlot3WithoutGroup) {
            PlayerPrefs::SetString("Player1_EquippedWeapon_3", "rocket_1_normal");
            PlayerPrefs::DeleteKey("Player1_EquippedWeapon_3rocket_1_normal_weapontype");
        }
        const int lines = CountLogged("is an empty equipped-weapon slot");
        // Each start loads and saves again, as a restarted game would. The first meets the damage,
        // and the later ones show that its result is stable: the same keys, no extra line and no
        // longer list.
        for (int start = 0; start < 3; ++start) {
            PlayerProfile p;
            p.LoadPlayerData();
            std::vector<std::string> keys;
            for (const auto& w : p.EquippedWeapons()) keys.push_back(w->WeaponKey);
            EXPECT_EQ(keys, c.equipped) << "start " << start;
            p.SavePlayerData();
        }
        // Counted over all three starts. Emptying slots 0, 1 and 3 must give three lines in total,
        // not nine.
        EXPECT_EQ(CountLogged("is an empty equipped-weapon slot") - lines, static_cast<int>(c.emptied.size()))
            << "one line for each damaged slot";
        // Four weapons fill slots 0 to 3, so a key for slot 4 would mean that a load or save had
        // lengthened the list.
        EXPECT_FALSE(PlayerPrefs::HasKey("Player1_EquippedWeapon_4")) << "nothing written past the list";
    }
    DataSaveUtility::ResetInstance();
}

TEST_F(PlayerProfileTest, DamagedStoredValuesFallBackWithoutLosingTheRest) {
    Filled()->SavePlayerData();
    // Three kinds of damage at once: JSON text that breaks off, a negative count and a count far
    // beyond the list. Each has to be handled alone, so that the xp, wallet and weapons checked
    // below come through.
    PlayerPrefs::SetString("Player1PlayerTutorialState", "{\"state\":");
    PlayerPrefs::SetInt("Player1TotalConsumables", -3);
    PlayerPrefs::SetInt("Player1PacksBought", 2000000000);
    PlayerProfile p;
    p.LoadPlayerData();
    // The profile's tutorial is completed: its checkpoint says so again.
    EXPECT_EQ(p.PlayerData()->m_currentFtueState->state, TutorialManager::TUTORIAL_COMPLETED);
    // The counts are damaged, not the lists: the stored entries come back.
    EXPECT_EQ(p.OwnedConsumables().size(), 2u);
    EXPECT_EQ(p.PacksBought(), (std::vector<std::string>{"starter", "mega"}));
    EXPECT_EQ(p.PlayerData()->m_xpAmount, 1234);
    EXPECT_EQ(p.Wallet()->m_grindCurrency, 500);
    EXPECT_EQ(p.OwnedWeapons().size(), 2u);
    EXPECT_TRUE(Logged("unreadable saved tutorial state"));
    EXPECT_TRUE(Logged("Player1PacksBought"));
}

// An owned-weapon entry that reads no key (the first of two lost) is not owned: the other weapon stays, one
// line names the key, and saving and loading again owns the same one weapon.
TEST_F(PlayerProfileTest, AnOwnedWeaponThatReadsNoKeyIsNotOwnedAndSaysSoOnce) {
    // Position 0 is cannon_1. Deleting the entry that names it leaves its other entries and the
    // count of two in place.
    Filled()->SavePlayerData();
    PlayerPrefs::DeleteKey("Player1_Weapon_0");
    const int lines = CountLogged("is an owned weapon with no key");
    // The second start reads what the first one saved. The line count spans both, so the loss must
    // not be reported again.
    for (int start = 0; start < 2; ++start) {
        PlayerProfile p;
        p.LoadPlayerData();
        std::vector<std::string> owned;
        for (const auto& w : p.OwnedWeapons()) owned.push_back(w->WeaponKey);
        EXPECT_EQ(owned, std::vector<std::string>{"rocket_1"}) << "start " << start;
        p.SavePlayerData();
    }
    EXPECT_EQ(CountLogged("is an owned weapon with no key") - lines, 1);
    EXPECT_TRUE(Logged("Player1_Weapon_0"));
}

TEST_F(PlayerProfileTest, ConsumablesAreCappedOnlyWhenAddedToAnEntry) {
    PlayerProfile p;
    // The first add creates the entry with 997 and the second would give 1002, which is cut to
    // 999. The 1500 further down goes in as a new entry and is kept whole, because the limit
    // applies to additions to an existing entry.
    p.AddConsumables(C::LA_ROCKETDAMAGE, 997);
    p.AddConsumables(C::LA_ROCKETDAMAGE, 5);
    EXPECT_EQ(p.GetConsumableCount(C::LA_ROCKETDAMAGE), 999);
    p.AddConsumables(C::HA_RAPIDCANNON, 5);
    EXPECT_EQ(p.GetConsumableCount(C::HA_RAPIDCANNON), 5);
    p.AddConsumables(C::HA_AIRSTRIKE, 1500);
    EXPECT_EQ(p.GetConsumableCount(C::HA_AIRSTRIKE), 1500);
    p.AddConsumables(C::LA_MGDAMAGE, 3);
    // Using 10 of 3 stops at 0 and does not go negative.
    p.UseConsumable(C::LA_MGDAMAGE, 10);
    EXPECT_EQ(p.GetConsumableCount(C::LA_MGDAMAGE), 0);
    EXPECT_EQ(p.GetConsumableCount(C::NONE), 0);
}

TEST_F(PlayerProfileTest, APurchaseNeverTakesABalanceBelowZero) {
    PlayerProfile p;
    int refreshes = 0;
    // Counts the refresh events: a refused purchase must raise none, so listeners do not redraw
    // for a balance that has not changed.
    MessageManagerScript::RefreshPlayerProfileEventList.Subscribe(&p, 1, [&] { ++refreshes; });
    p.Wallet()->m_grindCurrency = 20;
    const CurrencyItem fifty{eCurrencyType::GRIND, 50};
    // 20 does not cover 50, so both calls refuse. OnSuccessfulPurchase checks the balance itself
    // and does not rely on the caller having asked CanBuy first.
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
        // All three balances start equal, so a charge taken from the wrong currency cannot hide:
        // it would change one of the other two.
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
        // The paid balance is now 0, so the sum is that of the other two, 35 + 35 = 70.
        const int others =
            p.Wallet()->m_grindCurrency + p.Wallet()->m_premiumCurrency + p.Wallet()->m_intelCurrency;
        EXPECT_EQ(others, 70) << "the other two balances are untouched";
    }
}

// In memory an equipped item and its owned entry are one record reached through two lists, so a
// change through either is seen by both. After a load this no longer holds.
TEST_F(PlayerProfileTest, EquippingSharesTheOwnedRecordAndReplacesWithinAGroup) {
    PlayerProfile p;
    p.AddWeaponToInventory(Weapon("mg", G::Machinegun));
    p.AddWeaponToInventory(Weapon("c1", G::Cannon));
    p.AddWeaponToInventory(Weapon("c2", G::Cannon));
    p.AddWeaponToInventory(Weapon("c1", G::Cannon));  // already owned
    EXPECT_EQ(p.OwnedWeapons().size(), 3u);
    p.SetEquippedWeapon("c1");
    p.SetEquippedWeapon("mg");
    // c2 takes the place of c1, as both are cannons, and it keeps position 0 ahead of mg. The
    // unknown key then changes nothing, which leaves two equipped weapons.
    p.SetEquippedWeapon("c2");
    p.SetEquippedWeapon("unknown");
    ASSERT_EQ(p.EquippedWeapons().size(), 2u);
    EXPECT_EQ(p.EquippedWeapons()[0]->WeaponKey, "c2");
    // Compares pointers and not keys, which is what shows that the record is shared.
    EXPECT_EQ(p.GetEquippedWeaponOfType(G::Cannon), p.GetWeaponLoadoutForKey("c2"));
    EXPECT_EQ(p.GetWeaponsForType(G::Cannon).size(), 2u);
    EXPECT_FALSE(p.IsWeaponTypeEquipped(G::Bomb));

    p.AddVehicleToInventory(Vehicle("ha", eVehicleType::HIGHALTITUDE));
    p.SetEquippedVehicleHA("ha");
    p.SetEquippedVehicleLA("not owned");
    // Written through the owned record and read back through the equipped one.
    p.GetVehicleLoadoutForKey("ha")->VehicleXp = 77;
    EXPECT_EQ(p.EquippedHAVehicle()->VehicleXp, 77);
    EXPECT_TRUE(p.IsVehicleEquipped("ha"));
    EXPECT_FALSE(p.IsVehicleEquipped(""));
    EXPECT_EQ(p.GetlastUsedVehicle(eVehicleType::LOWALITITUDE), p.EquippedLAVehicle());
    // Only the low-altitude type leads to the LA vehicle here; STEALTH is answered with the HA
    // one.
    EXPECT_EQ(p.GetlastUsedVehicle(eVehicleType::STEALTH), p.EquippedHAVehicle());

    // AddVehicleXP gets its tables as arguments. It has to find the vehicle data by key, then the
    // table named by that data's xp table key, so "ha" and "ha_xp" must match on both sides.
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
    // 77 + 100 = 177, which lies between the rows at 100 and 300. The expected level is that of
    // the row at 300.
    p.AddVehicleXP("ha", 100, vehicles, progression);
    EXPECT_EQ(p.GetVehicleLoadoutForKey("ha")->VehicleXp, 177);
    EXPECT_EQ(p.GetVehicleLoadoutForKey("ha")->VehicleLevel, 3);
}

TEST_F(PlayerProfileTest, TierProgressRules) {
    PlayerProfile p;
    EXPECT_EQ(p.GetLastUnclockedTier(), 1);
    // With no tier records, asking for the latest unlocked tier replaces the 5 by 0, while
    // GetLastUnclockedTier answers 1 for the same empty list.
    p.SetCurrentTierIndex(5);
    p.SetPlayersLatestTierUnlocked();
    EXPECT_EQ(p.CurrentTierIndex(), 0);
    auto t2 = std::make_shared<MissionProgressData>();
    t2->m_tierIndex = 2;
    t2->m_completedMissions = {"a"};
    // Adding a tier that is not in the list yet also makes it the current one.
    p.AddTierProgressionData(t2);
    EXPECT_EQ(p.CurrentTierIndex(), 2);
    // Moved away from 2 on purpose, to show that updating a known tier does not change the current
    // one.
    p.SetCurrentTierIndex(1);
    auto update = std::make_shared<MissionProgressData>();
    update->m_tierIndex = 2;
    update->m_clusterIndex = 4;
    update->m_grindLoopsHA = 3;
    update->m_lastPlayerGrindLA = "g";
    update->m_completedMissions = {"z"};
    // Tier 2 exists, so the record is merged into `t2` and not appended: cluster 4 and grind count
    // 3 are taken over, but the completed missions stay "a" and the "z" of the update is left out.
    p.AddTierProgressionData(update);
    EXPECT_EQ(p.CurrentTierIndex(), 1);
    EXPECT_EQ(p.MissionProgressList().size(), 1u);
    EXPECT_EQ(p.GetCurrentClusterForTier(2), 4);
    EXPECT_EQ(t2->m_grindLoopsHA, 3);
    EXPECT_EQ(t2->m_completedMissions, std::vector<std::string>{"a"});
    // A mission counts as complete only under the tier that holds it; the same key asked for with
    // tier 1 is not found.
    EXPECT_TRUE(p.IsMissionComplete("a", 2));
    EXPECT_FALSE(p.IsMissionComplete("a", 1));
    // Called with the tier alone, this puts its cluster back to 0, the value that an unknown tier
    // such as 9 gives as well.
    p.SetCurrentClusterForTier(2);
    EXPECT_EQ(p.GetCurrentClusterForTier(2), 0);
    EXPECT_EQ(p.GetCurrentClusterForTier(9), 0);
    EXPECT_EQ(p.GetLastUnclockedTier(), 2);
}

TEST_F(PlayerProfileTest, JsonFormIgnoresThePlayerKeyAndKeepsRecordsPresent) {
    // The JSON names another player key, sets two records to null and has an unknown member. The
    // key is ignored, since it prefixes every store key of the profile; the nulls leave the
    // existing records in place, so callers may keep using Wallet() and PlayerData() without a
    // check.
    auto p = DataSaveUtility::Create<PlayerProfile>(
        R"({"PlayerKey":"Other","m_PlayerEnergy":2,"Wallet":null,"PlayerData":null,"Extra":[1]})");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->PlayerKey(), "Player1");
    EXPECT_EQ(p->m_PlayerEnergy, 2);
    ASSERT_TRUE(p->Wallet());
    ASSERT_TRUE(p->PlayerData());
    EXPECT_EQ(p->PlayerData()->m_currentFtueState->state, TutorialManager::PVP_LEVEL_1);
    // Members that are absent behave like null ones: PlayerData still exists after the read.
    auto none = DataSaveUtility::Create<PlayerProfile>(R"({"m_pvpVictoryPoints":3})");
    ASSERT_TRUE(none && none->PlayerData());
    EXPECT_EQ(none->m_pvpVictoryPoints, 3);
    // Fixes names and numbers of the JSON form, which data already written depends on. Enums go
    // out as numbers, 4 for LOWALITITUDE and 53 for HA_AIRSTRIKE, and the odd spellings are the
    // real member names.
    auto j = nlohmann::json::parse(DataSaveUtility::ToJson(*Filled()));
    EXPECT_EQ(j["LastUsedVehicleType"], 4);
    EXPECT_EQ(j["OwnedConsumables"][0]["ConusmableType"], 53);
    EXPECT_EQ(j["Wallet"]["PremiumCurrecny"], 25);
    EXPECT_TRUE(j["WalletLimit"].is_null());
    EXPECT_EQ(j["EquippedWeapons"][0]["WeaponUpgrades"]["AllUpgrades"].size(), 7u);
    EXPECT_FALSE(j.contains("m_weaponCount"));
}

TEST_F(PlayerProfileTest, OpponentProfilesUnpackOrAreAbsent) {
    // CompressedDataObject and DecompressDataObject are inverses for a good profile. Failures come
    // back as an empty pointer, so the caller has to test the result before using it.
    auto packed = AsyncController::CompressedDataObject(*Filled());
    auto opponent = AsyncController::DecompressDataObject<PlayerProfile>(packed);
    ASSERT_TRUE(opponent);
    EXPECT_EQ(opponent->m_carrierUpgrade->m_upgradeKey, "carrier_t2_3");
    EXPECT_EQ(opponent->PlayerData()->m_rankName, "Captain");
    EXPECT_EQ(opponent->EquippedWeapons().size(), 2u);
    EXPECT_FALSE(AsyncController::DecompressDataObject<PlayerProfile>(""));
    EXPECT_FALSE(AsyncController::DecompressDataObject<PlayerProfile>("@@not packed@@"));
    // This text unpacks correctly but holds JSON that breaks off, so the failure comes from the
    // parser and not from the unpacking.
    EXPECT_FALSE(
        AsyncController::DecompressDataObject<PlayerProfile>(StringCompressor::Compress("{\"Wallet\":[")));
    // One byte more than the inflated size allowed. The input is small when packed, as it is all
    // blanks, so the limit has to be applied to the unpacked size.
    EXPECT_FALSE(AsyncController::DecompressDataObject<PlayerProfile>(
        StringCompressor::Compress(std::string(StringCompressor::kMaxInflatedBytes + 1, ' '))));
    EXPECT_TRUE(Logged("unreadable record"));
}

TEST(PlayerDataManagerTest, LevelXpRankAndRewardLookups) {
    PlayerDataManager m;
    // A new manager comes with 100 rows, as the last check shows. They are removed so that the
    // empty table can be tested first and the thresholds are those set here.
    m.m_playerDataArr.clear();
    EXPECT_EQ(m.GetLevelForXP(10), 0);
    EXPECT_FALSE(m.GetRewardForXP(10));
    EXPECT_EQ(m.GetXPForLevel(0), 0);
    std::shared_ptr<CurrencyHolder> rewards[3];
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<PlayerData>();
        row->m_level = i + 1;
        // The braces form a compound literal, a compiler extension in C++. The three rows begin at
        // 0, 100 and 250 xp.
        row->m_xpAmount = (int[]){0, 100, 250}[i];
        row->m_rankName = "R" + std::to_string(i + 1);
        rewards[i] = row->m_rewardCurrency = std::make_shared<CurrencyHolder>();
        m.m_playerDataArr.push_back(row);
    }
    // The level is that of the last row whose xp has been reached: 99 stays at 1, exactly 100
    // gives 2, and 1000 stays at the last row. Negative xp falls back to the first row.
    const std::pair<int, int> levels[] = {{0, 1}, {99, 1}, {100, 2}, {1000, 3}, {-5, 1}};
    for (auto [xp, level] : levels) EXPECT_EQ(m.GetLevelForXP(xp), level) << xp;
    EXPECT_EQ(m.GetRewardForXP(150), rewards[1]);
    EXPECT_EQ(m.GetRewardForXP(-5), rewards[0]);
    // GetXPForLevel takes the level number, so 3 finds the third row.
    EXPECT_EQ(m.GetXPForLevel(3), 250);
    EXPECT_EQ(m.GetXPForLevel(-1), 0);
    // Here the argument counts rows from zero: 1 is the second row and the answer is the third
    // one's 250. Row 2 is the last and has no successor, so the result is 0. GetRankForLevel
    // counts the same way, with 0 giving R1 and 3 giving nothing.
    EXPECT_EQ(m.GetXPForNextLevel(1), 250);
    EXPECT_EQ(m.GetXPForNextLevel(2), 0);
    EXPECT_EQ(m.GetXPForNextLevel(-1), 0);
    EXPECT_FALSE(m.GetRankForLevel(3));
    EXPECT_EQ(m.GetRankForLevel(0), "R1");
    EXPECT_EQ(PlayerDataManager().PlayerDataArr().size(), 100u);
}

/// Rewrites one row of the store file in `dir` as a damaged save would hold it (type 0 int, 1 float, 2 text).
void Damage(const std::string& dir, const std::string& key, int type, const std::string& sqlValue) {
    // The store has to let go of the file before it is changed from outside, and is opened again
    // at the end so that later reads see the new row.
    PlayerPrefs::Close();
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper and not the test that called it. It also requires
    // the function to return void, which is why the helper reports nothing to its caller.
    ASSERT_EQ(sqlite3_open((dir + "/" + PlayerPrefs::kFileName).c_str(), &db), SQLITE_OK);
    // An existing row is overwritten and a missing one inserted. The value is put into the
    // statement as SQL, so callers write text with its quotes, '1500', and numbers without.
    const std::string sql =
        "INSERT INTO prefs(key, type, value) VALUES('" + key + "', " + std::to_string(type) + ", " +
        sqlValue + ") ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = " + "excluded.value";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    ASSERT_TRUE(PlayerPrefs::Open(dir));
}

/// The row as stored in the file: its type and value as text.
std::string Row(const std::string& dir, const std::string& key) {
    // Written out first, because the file is read over a separate connection that sees only what
    // has been saved.
    PlayerPrefs::Save();
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((dir + "/" + PlayerPrefs::kFileName).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // quote() renders the value as an SQL literal, so the stored kind stays visible: a number
    // gives 0:300, text filed under the int type gives 0:'12x'.
    sqlite3_prepare_v2(db, "SELECT type, quote(value) FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    std::string out = "missing";
    // The column text belongs to the statement and ends with it, so it is copied into `out` before
    // the finalize. Without a matching row the result stays "missing".
    if (sqlite3_step(stmt) == SQLITE_ROW)
        out = std::to_string(sqlite3_column_int(stmt, 0)) + ":" +
              reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

// A damaged balance loads as 0, but a save must not write that 0 over the stored row, or the value
// would be lost for good. It is replaced only when the balance in memory changes.
TEST_F(PlayerProfileTest, AWalletSavedAsTextOrAnotherTypeOrSixtyFourBitsLoadsAsZeroAndIsKeptUntilItChanges) {
    struct Case {
        const char* what;
        int type;
        const char* value;
        // The row expected after a save without a change, in the form that Row returns: type,
        // colon, literal.
        const char* row;
    };
    // 5000000000 is above 2147483647, the largest 32-bit int, and '12x' is text stored under the
    // int type. In both the type says int but the value does not fit it.
    for (const Case& c : {Case{"text", 2, "'1500'", "2:'1500'"}, Case{"a float", 1, "1500.5", "1:1500.5"},
                          Case{"64 bits", 0, "5000000000", "0:5000000000"},
                          Case{"an int of the wrong storage", 0, "'12x'", "0:'12x'"}}) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir("profile-wallet");
        // The search text includes the quotes around the key, so longer keys that merely begin the
        // same way are not counted.
        const int lines = CountLogged("\"Player1Grind\"");
        ASSERT_TRUE(PlayerPrefs::Open(dir.str()));
        Filled()->SavePlayerData();
        Damage(dir.str(), "Player1Grind", c.type, c.value);
        PlayerProfile p;
        p.LoadPlayerData();
        EXPECT_EQ(p.Wallet()->m_grindCurrency, 0);
        EXPECT_EQ(p.Wallet()->m_premiumCurrency, 25) << "the rest of the wallet loads";
        // One line naming the key, and one from the store for a row it cannot hold.
        EXPECT_EQ(CountLogged("\"Player1Grind\"") - lines, c.type == 0 ? 2 : 1);
        // Saved again (a quit, another action) without the player earning or spending grind.
        p.SavePlayerData();
        EXPECT_EQ(Row(dir.str(), "Player1Grind"), c.row);
        EXPECT_EQ(Row(dir.str(), "Player1Premium"), "0:25");
        // The player earns: the new balance replaces the damaged one.
        p.Wallet()->m_grindCurrency = 300;
        p.SavePlayerData();
        EXPECT_EQ(Row(dir.str(), "Player1Grind"), "0:300");
        // Closed while the case's temporary directory still exists, so the next case can open a
        // store in its own.
        PlayerPrefs::Close();
        DataSaveUtility::ResetInstance();
    }
}

// A balance below zero is one play can leave (a charge of 50 grind out of 20 leaves -30, intel lost to
// attacks while away): a player who owes keeps owing across a restart, with no line, down to the smallest
// 32-bit balance.
TEST_F(PlayerProfileTest, ANegativeBalanceLoadsAsSavedWithoutALine) {
    struct Case {
        const char* key;
        int stored;
    };
    // These are whole numbers within 32 bits, including both limits, so they are values and not
    // damage, unlike the 64-bit one in the test above. Only the type and width decide that, not
    // the sign.
    for (const Case& c :
         {Case{"Player1Grind", -30}, Case{"Player1Premium", -1},
          Case{"Player1Grind", std::numeric_limits<int>::min()},
          Case{"Player1Premium", std::numeric_limits<int>::max()}, Case{"Player1Intel", -140}}) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        DataSaveUtility::ResetInstance();
        PlayerPrefs::DeleteAll();
        Filled()->SavePlayerData();
        PlayerPrefs::SetInt(c.key, c.stored);
        const int lines = CountLogged(std::string("\"") + c.key + "\"");
        PlayerProfile p;
        p.LoadPlayerData();
        const auto& w = *p.Wallet();
        // Picks the balance that belongs to the key under test; the other two keep the amounts
        // from Filled().
        const int loaded = std::string(c.key) == "Player1Grind"     ? w.m_grindCurrency
                           : std::string(c.key) == "Player1Premium" ? w.m_premiumCurrency
                                                                    : w.m_intelCurrency;
        EXPECT_EQ(loaded, c.stored);
        EXPECT_EQ(CountLogged(std::string("\"") + c.key + "\"") - lines, 0);
        p.SavePlayerData();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.stored);
    }
    DataSaveUtility::ResetInstance();
}

// A stored count is trusted only between 0 and the catalogue's size. Outside that range, or with
// the wrong type, the load goes by the entries it finds, up to the bound.
TEST_F(PlayerProfileTest, DamagedListCountsReadTheStoredEntriesAsFarAsTheCatalogueGoes) {
    struct Case {
        const char* key;
        int type;
        const char* value;
        int catalogue;  // the bound of that list
        // The numbers of owned weapons and of tier records that the load should give; Filled()
        // stores two weapons and one tier.
        std::size_t weapons, tiers;
    };
    // The bounds are static, so they are kept here and put back at the end of each case.
    const auto bounds = PlayerProfile::s_listBounds;
    for (const Case& c :
         {Case{"Player1WeaponCount", 0, "-1", 40, 2, 1}, Case{"Player1WeaponCount", 0, "99999", 40, 2, 1},
          Case{"Player1WeaponCount", 2, "'2'", 40, 2, 1},
          // Two weapons stored, but a catalogue of one: the count is out of range, one is read.
          Case{"Player1WeaponCount", 0, "2", 1, 1, 1}, Case{"Player1TierCount", 0, "9999", 7, 2, 1},
          Case{"Player1TierCount", 0, "7", 7, 2, 7}}) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        testsupport::TempDir dir("profile-counts");
        ASSERT_TRUE(PlayerPrefs::Open(dir.str()));
        Filled()->SavePlayerData();
        // Set after the save, so the bound governs only the load and the saves under test. From
        // here to the point where the bounds are put back the loop body uses no ASSERT, as one
        // would leave the test with the changed bounds still in force.
        PlayerProfile::s_listBounds.weapons = PlayerProfile::s_listBounds.tiers = c.catalogue;
        Damage(dir.str(), c.key, c.type, c.value);
        PlayerProfile p;
        p.LoadPlayerData();
        EXPECT_EQ(p.OwnedWeapons().size(), c.weapons);
        // A count in range with entries missing reads what it names, as before (empty records).
        EXPECT_EQ(p.MissionProgressList().size(), c.tiers);
        // With a count of 7 the list is filled up with empty records, so the missions are checked
        // only where the single real tier was read.
        if (c.tiers == 1) {
            EXPECT_EQ(p.MissionProgressList().front()->m_completedMissions.size(), 2u);
        }
        const std::string before = Row(dir.str(), c.key);
        p.SavePlayerData();
        // Leaves out the two cases where the catalogue cuts the list to one weapon and where 7 is
        // a valid count; in the others the stored count is out of range or of the wrong type.
        if (c.weapons == 2 && c.tiers == 1) {
            EXPECT_EQ(Row(dir.str(), c.key), before) << "the damaged count stays as it was";
            EXPECT_TRUE(Logged(std::string("\"") + c.key + "\""));
        }
        // The key of a tenth tier, beyond the bound of 7. It would appear if the save had written
        // records for a count like 9999.
        EXPECT_EQ(Row(dir.str(), "Player19TierIndex"), "missing") << "no records are made up";
        PlayerPrefs::Close();
        DataSaveUtility::ResetInstance();
        PlayerProfile::s_listBounds = bounds;
    }
}

// A stored list with damage reads its good entries, says so in one line naming the key and keeps the stored
// text until the list changes; the change then saves the good entries with the new one.
TEST_F(PlayerProfileTest, ADamagedStoredListReadsItsGoodEntriesAndKeepsTheStoredTextUntilItChanges) {
    // One text serves all three lists, since each of them accepts an entry with these two members.
    const std::string good = R"({"m_userName":"d1","m_intel":40})";
    struct Case {
        const char* what;
        std::string stored;
        // Entries expected from the load. Damage inside one entry costs that entry alone, giving
        // 1, while text that does not parse or is not a list gives 0.
        std::size_t read;
    };
    for (const char* key :
         {"Player1DefenderLossesOwed", "Player1MatchReportsPending", "Player1AttackPrizesOwed"}) {
        for (const Case& c :
             {Case{"an entry of the wrong kind", "[" + good + R"(,{"m_intel":"lots"}])", 1},
              Case{"an entry that is no record", "[3," + good + "]", 1},
              Case{"a list cut short", "[" + good + ",", 0}, Case{"a record in place of a list", good, 0},
              Case{"two good entries", "[" + good + "," + good + "]", 2}}) {
            SCOPED_TRACE(std::string(key) + ": " + c.what);
            DataSaveUtility::ResetInstance();
            PlayerPrefs::DeleteAll();
            PlayerPrefs::SetString(key, c.stored);
            const int lines = CountLogged(std::string("\"") + key + "\"");
            PlayerProfile p;
            p.LoadPlayerData();
            const std::size_t read =
                std::string(key) == "Player1DefenderLossesOwed" ? p.m_defenderLossesOwed.size()
                : std::string(key) == "Player1AttackPrizesOwed" ? p.m_attackPrizesOwed.size()
                                                                : p.m_matchReportsPending.size();
            EXPECT_EQ(read, c.read);
            if (!p.m_defenderLossesOwed.empty()) {
                EXPECT_EQ(p.m_defenderLossesOwed[0].m_userName, "d1");
                EXPECT_EQ(p.m_defenderLossesOwed[0].m_intel, 40);
            }
            const bool damaged = c.read != 2;
            EXPECT_EQ(CountLogged(std::string("\"") + key + "\"") - lines, damaged ? 1 : 0);
            // Saved twice, as one save might hide a rewrite or a repeated line that comes with the
            // next.
            p.SavePvpData();
            p.SavePvpData();
            if (damaged)
                EXPECT_EQ(PlayerPrefs::GetString(key), c.stored) << "saved again without a change";
            else
                EXPECT_EQ(nlohmann::json::parse(PlayerPrefs::GetString(key)).size(), 2u);
            EXPECT_EQ(CountLogged(std::string("\"") + key + "\"") - lines, damaged ? 1 : 0) << "said once";
            // The list changes: what was read goes out with the new entry.
            p.m_defenderLossesOwed.push_back({"d2", 5});
            p.m_matchReportsPending.push_back({"a2", "d2", 5, "{}"});
            p.m_attackPrizesOwed.push_back({"a2", 5, 1});
            p.SavePvpData();
            // The last argument turns off exceptions: unreadable text gives a discarded value,
            // which the check for an array then reports as an ordinary test failure.
            const auto saved = nlohmann::json::parse(PlayerPrefs::GetString(key), nullptr, false);
            ASSERT_TRUE(saved.is_array());
            // The entries read plus the new one: 1 + 1 = 2 when one was bad, 0 + 1 = 1 when the
            // whole text was unusable.
            EXPECT_EQ(saved.size(), c.read + 1);
        }
    }
    DataSaveUtility::ResetInstance();
}

TEST_F(PlayerProfileTest, ADamagedMissionCountReadsTheStoredMissionsAndWritesNoMoreBack) {
    // The bound is static, so it is kept here and put back after each case.
    const int bound = MissionProgressData::s_missionBound;
    // 9999 is below the hard cap but beyond any catalogue; 30 is the catalogue's missions here.
    for (const char* value : {"9999", "31", "-3"}) {
        SCOPED_TRACE(value);
        testsupport::TempDir dir("profile-missions");
        ASSERT_TRUE(PlayerPrefs::Open(dir.str()));
        Filled()->SavePlayerData();
        // Lowered after the save, so that 31 is just outside the range and tests its edge; -3
        // covers the other side.
        MissionProgressData::s_missionBound = 30;
        Damage(dir.str(), "Player10MissionCount", 0, value);
        PlayerProfile p;
        p.LoadPlayerData();
        ASSERT_EQ(p.MissionProgressList().size(), 1u);
        EXPECT_EQ(p.MissionProgressList().front()->m_completedMissions,
                  (std::vector<std::string>{"m1", "m2"}));
        p.SavePlayerData();
        // Positions 0 and 1 hold m1 and m2. Position 2 was never stored and would appear if the
        // save had followed the damaged count.
        EXPECT_NE(Row(dir.str(), "Player10Mission1_1_2"), "missing");
        EXPECT_EQ(Row(dir.str(), "Player10Mission2_1_2"), "missing") << "no entries are made up";
        PlayerPrefs::Close();
        DataSaveUtility::ResetInstance();
        MissionProgressData::s_missionBound = bound;
    }
}

TEST_F(PlayerProfileTest, AnUnreadableTutorialStateResumesAtTheCheckpointTheProgressImplies) {
    using T = TutorialManager;
    struct Case {
        // Some of these texts parse and are still unusable: a list, null, and a record whose start
        // index is negative.
        const char* saved;
        // The xp, missions and completed flag put into the profile, from which the checkpoint is
        // worked out. The first three cases have no missions and go by xp alone: 0, 5 and 10 lead
        // to three different checkpoints.
        int xp;
        std::vector<std::string> missions;
        bool completed;
        T::TutorialState state;
        int index;
        const char* scene;
    };
    // The checkpoints are the tutorial template's records: (state, start index, scene).
    for (const Case& c :
         {Case{"garbage", 0, {}, false, T::PVP_LEVEL_1, 0, "TutorialScene1_NEW"},
          Case{"{\"state\":", 5, {}, false, T::REWARDS_CURRENCY_INFO, 11, "TutorialScene2"},
          Case{"[1,2]", 10, {}, false, T::REWARD_2_VEHICLE_2_DESC_2, 25, "MainUI"},
          Case{"{\"state\":302,\"stateStartindex\":-4}",
               60,
               {"ftue_1"},
               false,
               T::S3_REWARD_3_CONSUMABLE,
               34,
               "MainUI"},
          Case{"", 110, {"ftue_1", "ftue_2"}, false, T::S4_REWARD_4, 41, "MainUI"},
          Case{"null", 160, {"ftue_1", "ftue_2", "ftue_3"}, false, T::S5_REWARDS_5, 49, "MainUI"},
          Case{"x", 300, {"ftue_1", "ftue_2", "ftue_3"}, true, T::TUTORIAL_COMPLETED, 60, "MainUI"}}) {
        SCOPED_TRACE(c.saved);
        PlayerPrefs::DeleteAll();
        auto saved = Filled();
        // Filled() has 1234 xp, a completed tutorial and two missions, which would lead each case
        // to the same checkpoint, so all three are replaced.
        saved->PlayerData()->m_xpAmount = c.xp;
        saved->PlayerData()->m_tutorialCompleted = c.completed;
        saved->MissionProgressList().front()->m_completedMissions = c.missions;
        saved->SavePlayerData();
        // Written after the save, which would otherwise overwrite the damaged text with a good
        // state.
        PlayerPrefs::SetString("Player1PlayerTutorialState", c.saved);
        PlayerProfile p;
        p.LoadPlayerData();
        const auto& state = *p.PlayerData()->m_currentFtueState;
        EXPECT_EQ(state.state, c.state);
        EXPECT_EQ(state.stateStartindex, c.index);
        EXPECT_EQ(state.SceneToLoad, c.scene);
        EXPECT_EQ(p.Wallet()->m_grindCurrency, 500) << "the rest of the profile is kept";
    }
}

TEST_F(PlayerProfileTest, PackedTextKeepsDeclarationOrderAndShortSingleFloats) {
    auto p = Filled();
    // Near 201.9 neighbouring floats lie about 0.000015 apart, so the seven-digit 201.9167 reads
    // back as another value and nine digits are needed.
    p->m_uncollectedIntel = 201.916672f;
    p->m_PVPMatchMakingSLValueB = 0.0f;
    const auto text = DataSaveUtility::ToJson(*p);
    std::vector<std::string> keys;
    // The ordinary json type sorts members by name; ordered_json keeps them as written, which is
    // what is being checked.
    const auto parsed = nlohmann::ordered_json::parse(text);
    for (const auto& [k, v] : parsed.items()) keys.push_back(k);
    const std::vector<std::string> written{"m_pvpAttemptVal",
                                           "m_uncollectedIntel",
                                           "m_pvpVictoryPoints",
                                           "m_PlayerEnergy",
                                           "m_PlayerStockedEnergy",
                                           "m_economyUpgrade",
                                           "m_carrierUpgrade",
                                           "m_destroyerUpgrade",
                                           "m_shieldUpgradeData",
                                           "m_pendingUpgradeLevelkey",
                                           "m_PVPMatchMakingSLValueB",
                                           "EquippedHAVehicle",
                                           "EquippedLAVehicle",
                                           "EquippedWeapons",
                                           "OwnedVehicles",
                                           "OwnedWeapons",
                                           "OwnedConsumables",
                                           "PlayerName",
                                           "PlayerKey",
                                           "LastPlayedMission",
                                           "LastMissionResult",
                                           "PlayerData",
                                           "Wallet",
                                           "WalletLimit",
                                           "LastUsedVehicleType",
                                           "LastPlayedWinMission",
                                           "LastPlayedBoss",
                                           "CurrentClusterIndex",
                                           "CurrentTierIndex",
                                           "MissionProgressList",
                                           "PacksBought"};
    EXPECT_EQ(keys, written);
    // The comma belongs to the search text: it shows that the number ends there, with no further
    // digits.
    EXPECT_NE(text.find("\"m_uncollectedIntel\":201.916672,"), std::string::npos) << text.substr(0, 80);
    EXPECT_NE(text.find("\"m_PVPMatchMakingSLValueB\":0.0,"), std::string::npos);
    EXPECT_NE(text.find("\"Wallet\":{\"GrindCurrency\":500,\"PremiumCurrecny\":25,\"IntelCurrency\":9}"),
              std::string::npos);
    // No value in this profile contains a blank, so one found here would come from the formatting.
    EXPECT_EQ(text.find(' '), std::string::npos);

    // Seven digits when they read back, nine otherwise; whole values keep a point.
    const std::vector<std::pair<float, std::string>> floats{{0.1f, "0.1"},
                                                            {2.0f, "2.0"},
                                                            {-0.0f, "-0.0"},
                                                            {1.0f / 3.0f, "0.333333343"},
                                                            {16777216.0f, "16777216.0"},
                                                            {1e10f, "1.0e+10"},
                                                            {123.456f, "123.456"},
                                                            {1e-7f, "1.0e-07"}};
    for (const auto& [value, expected] : floats) {
        EXPECT_EQ(JsonRecord::FloatText(value), expected);
        // Parses the text again and requires the same float. As 0.0 and -0.0 compare equal, the
        // sign of zero is checked only by the text above.
        EXPECT_EQ(std::strtof(JsonRecord::FloatText(value).c_str(), nullptr), value) << expected;
    }
    // The reader does not depend on the order.
    auto back = DataSaveUtility::Create<PlayerProfile>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_uncollectedIntel, 201.916672f);
}

TEST_F(PlayerProfileTest, PackedNumbersOutOfTheirRangeKeepTheDefaultAndTheRestIsRead) {
    // Each bad number misses its member's range in its own way: 1e40 is too large even for a
    // float, 2147483648 is one above the int limit, and -1 has no place in an unsigned member. The
    // good ones in between show that reading goes on.
    const std::string json =
        R"({"m_pvpAttemptVal":1e40,"m_uncollectedIntel":1e40,"m_pvpVictoryPoints":-3000000000,)"
        R"("m_PlayerEnergy":2147483647,"m_PlayerStockedEnergy":2147483648,"LastUsedVehicleType":1e300,)"
        R"("Wallet":{"GrindCurrency":-1e19,"PremiumCurrecny":12.9,"IntelCurrency":18446744073709551615},)"
        R"("PlayerData":{"Level":7,"FtueState":-1},"PlayerName":"kept"})";
    // An untouched profile supplies the defaults, so the checks do not repeat numbers that may
    // change.
    const PlayerProfile fresh;
    auto p = AsyncController::DecompressDataObject<PlayerProfile>(StringCompressor::Compress(json));
    ASSERT_TRUE(p) << "one bad number does not lose the profile";
    EXPECT_EQ(p->m_pvpAttemptVal, fresh.m_pvpAttemptVal);
    EXPECT_EQ(p->m_uncollectedIntel, fresh.m_uncollectedIntel);
    EXPECT_EQ(p->m_pvpVictoryPoints, fresh.m_pvpVictoryPoints);
    EXPECT_EQ(p->m_PlayerEnergy, 2147483647) << "the boundary itself fits";
    EXPECT_EQ(p->m_PlayerStockedEnergy, fresh.m_PlayerStockedEnergy);
    EXPECT_EQ(p->LastUsedVehicleType(), fresh.LastUsedVehicleType());
    EXPECT_EQ(p->Wallet()->m_grindCurrency, 0);
    EXPECT_EQ(p->Wallet()->m_premiumCurrency, 12) << "an in-range fraction is cut as before";
    EXPECT_EQ(p->Wallet()->m_intelCurrency, 0);
    EXPECT_EQ(p->PlayerData()->m_level, 7);
    EXPECT_EQ(p->PlayerData()->m_ftueState, 0u) << "no negative unsigned";
    // The name comes last in the text, after all the bad numbers, so finding it shows that the
    // read reached the end.
    EXPECT_EQ(p->PlayerName(), "kept");
    EXPECT_TRUE(Logged("m_pvpAttemptVal keeps its value"));
    EXPECT_TRUE(Logged("IntelCurrency keeps its value"));
    // 2147483647 is the largest int and is accepted, so no line may claim that it was refused.
    EXPECT_FALSE(Logged("m_PlayerEnergy keeps its value"));
}

}  // namespace
