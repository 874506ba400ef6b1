/*
 * Tests the base upgrade catalogue and the records around it: row lookups by key or position, next
 * rows, costs, saved upgrade state and timer keys. The first fixture fills a manager by hand with
 * tiers of uneven length, so that mixing up tier index, list position and level gives a different
 * row or none. Other tests read records from JSON, one of them from the game's own data file. The
 * last fixture clears the preferences, and its tests then save and load through them.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PvPUpgradeData.h"
#include "engine/platform/PlayerPrefs.h"
#include "pvp/BaseTimerKey.h"
#include "pvp/BaseUpgradeLevel.h"
#include "pvp/PVPProgressionManager.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "support/EngineTest.h"
#include "support/PricingSetUp.h"

namespace {

// Sets just the key and the level. Other fields keep their defaults, and the caller fills in what
// it needs, such as the intel limit.
template <class Row>
Row MakeRow(const std::string& key, int level) {
    Row r;
    r.m_key = key;
    r.m_upgradeLevel = level;
    return r;
}

/// Tier 1 (two rows a ladder), tier 2 (three), listed out of tier order behind a tier 5 with empty ladders.
class PVPProgressionManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (int t : {1, 2}) {
            UpgradeTierData tier;
            tier.m_tierIndex = t;
            // The ladder lengths differ, so a carrier, shield or destroyer row at level 2 exists
            // in tier 2 but not in tier 1.
            const int n = t + 1;
            for (int l = 0; l < n; ++l) {
                const auto suffix = std::to_string(t) + "_" + std::to_string(l);
                tier.m_carrierUpgradeData.push_back(
                    MakeRow<CarrierProgressionData>("CarrierUp_" + suffix, l));
                tier.m_shieldUpgradeData.push_back(MakeRow<ShieldProgressionData>("ShieldUp_" + suffix, l));
                tier.m_destroyerUpgradeData.push_back(
                    MakeRow<DestroyerProgressionData>("DestroyerUp_" + suffix, l));
                auto e = MakeRow<EconomyProgressionData>("EconomyUp_" + suffix, l);
                // The limit encodes tier and level, so it identifies the row: tier 2, level 1
                // gives 201.
                e.m_intellLimit = 100 * t + l;
                tier.m_economyUpgradeData.push_back(e);
            }
            m.m_upgradeData.push_back(tier);
        }
        // The same key in both tiers: the earlier tier's row is found.
        auto dup = MakeRow<EconomyProgressionData>("Shared", 1);
        dup.m_intellLimit = 1;
        // The row goes behind the numbered ones, so tier 1's economy ladder has three rows with
        // "Shared" last. The tests for the last row and for a level past the ladder rely on this.
        m.m_upgradeData[0].m_economyUpgradeData.push_back(dup);
        dup.m_intellLimit = 2;
        m.m_upgradeData[1].m_economyUpgradeData.push_back(dup);
        // This tier sits at position 2 although its tier index is 5, so a lookup that confuses the
        // two numbers shows up.
        UpgradeTierData empty;
        empty.m_tierIndex = 5;
        m.m_upgradeData.push_back(empty);
    }
    PVPProgressionManager m;
};

// A key lookup goes through the tiers in list order, within the ladders of its own kind. The first
// match wins, and no match gives an empty result.
TEST_F(PVPProgressionManagerTest, KeyLookupsSearchTiersInOrder) {
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(m.GetCarrierDataFor("CarrierUp_2_2"));
    EXPECT_EQ(m.GetCarrierDataFor("CarrierUp_2_2")->m_upgradeLevel, 2);
    EXPECT_EQ(m.GetShieldDataFor("ShieldUp_2_0")->m_key, "ShieldUp_2_0");
    EXPECT_EQ(m.GetDestroyerDataFor("DestroyerUp_1_1")->m_upgradeLevel, 1);
    EXPECT_EQ(m.GetEconomyDataFor("EconomyUp_2_1")->m_intellLimit, 201);
    EXPECT_EQ(m.GetEconomyDataFor("Shared")->m_intellLimit, 1);
    EXPECT_FALSE(m.GetEconomyDataFor("economyup_1_0"));  // case-sensitive
    EXPECT_FALSE(m.GetCarrierDataFor(""));
}

TEST_F(PVPProgressionManagerTest, PositionalLookups) {
    // The economy lookup takes a tier index (position + 1) and ignores the key.
    EXPECT_EQ(m.GetEconomyDataFor("EconomyUp_2_2", 0, 1)->m_key, "EconomyUp_1_0");
    EXPECT_EQ(m.GetEconomyDataFor("", 2, 2)->m_key, "EconomyUp_2_2");
    // Level comes first, then the tier. For carrier, shield and destroyer rows the second number
    // is the zero-based list position, so 1 means tier 2 here, while the economy lookup above
    // needs a 2 for the same tier.
    EXPECT_EQ(m.GetCarrierDataFor("", 1, 1)->m_key, "CarrierUp_2_1");
    EXPECT_EQ(m.GetShieldDataFor("", 0, 0)->m_key, "ShieldUp_1_0");
    EXPECT_EQ(m.GetDestroyerDataFor(2, 1)->m_key, "DestroyerUp_2_2");
    // Comparing addresses shows that the result points into the list itself, so it is valid only
    // until the list is resized.
    EXPECT_EQ(m.GetUpgradeTierFor(5), &m.m_upgradeData[2]);
    EXPECT_EQ(m.GetUpgradeTierFor(3), nullptr);
    // The first-row lookups differ in the same way: economy searches for the tier index 2, the
    // other three take a position.
    EXPECT_EQ(m.GetBaseEconomyDataForTier(2)->m_key, "EconomyUp_2_0");
    EXPECT_EQ(m.GetBaseShieldDataForTier(1)->m_key, "ShieldUp_2_0");
    EXPECT_EQ(m.GetBaseCannonDataForTier(0)->m_key, "CarrierUp_1_0");
    EXPECT_EQ(m.GetBaseAIDataForTier(1)->m_key, "DestroyerUp_2_0");
}

// A bad number must not reach the vectors as an index. It gives an empty result and one logged
// line.
TEST_F(PVPProgressionManagerTest, OutOfRangeLookupsGiveNoneWithALoggedLine) {
    struct Case {
        const char* what;
        bool found;
    };
    // The lookups run while this array is built, so their lines are logged before the loop starts.
    // Level 3 is just past tier 1's economy ladder, which has three rows counting "Shared". Tier
    // index 5 finds its tier, but there is no row in it.
    const Case cases[] = {
        {"economy tier index 0", m.GetEconomyDataFor("", 0, 0).has_value()},
        {"economy tier index past the list", m.GetEconomyDataFor("", 0, 4).has_value()},
        {"economy level past the ladder", m.GetEconomyDataFor("", 3, 1).has_value()},
        {"negative level", m.GetCarrierDataFor("", -1, 0).has_value()},
        {"negative position", m.GetShieldDataFor("", 0, -1).has_value()},
        {"destroyer position past the list", m.GetDestroyerDataFor(0, 3).has_value()},
        {"first row of an empty ladder", m.GetBaseEconomyDataForTier(5).has_value()},
        {"first carrier row of an empty ladder", m.GetBaseCannonDataForTier(2).has_value()},
        {"first shield row past the list", m.GetBaseShieldDataForTier(9).has_value()},
        {"first destroyer row of an empty ladder", m.GetBaseAIDataForTier(2).has_value()},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.found) << c.what;
    // One line for each of the ten cases. The count is taken before the lookup below, so it does
    // not depend on what that one logs.
    EXPECT_EQ(CountLogged("PVPProgressionManager."), 10);
    // A tier index no tier has is plain "none", as is an unknown key.
    EXPECT_FALSE(m.GetBaseEconomyDataForTier(4));
}

// The second argument is a list position, and the key has to be in the tier at that position. A
// key from another tier gives nothing, even though a plain key lookup would find it.
TEST_F(PVPProgressionManagerTest, NextRows) {
    EXPECT_EQ(m.GetNextEconomyData("EconomyUp_2_0", 1)->m_key, "EconomyUp_2_1");
    EXPECT_EQ(m.GetNextCannonData("CarrierUp_1_1", 0)->m_key, "CarrierUp_1_1");  // last row: itself
    EXPECT_EQ(m.GetNextShieldData("ShieldUp_2_1", 1)->m_key, "ShieldUp_2_2");
    EXPECT_EQ(m.GetNextAIData("DestroyerUp_2_2", 1)->m_key, "DestroyerUp_2_2");
    EXPECT_FALSE(m.GetNextEconomyData("EconomyUp_2_0", 0));  // another tier's key
    EXPECT_FALSE(m.GetNextEconomyData("EconomyUp_1_0", 7));
    EXPECT_EQ(m.GetNextEconomyData("Shared", 0)->m_key, "Shared");

    // The lookups above return a row even at the end of a ladder, so this is the call that tells
    // whether a further row exists. "EconomyUp_1_0" is followed by level 1, "Shared" by nothing. A
    // key from another tier or a negative position gives false.
    EXPECT_TRUE(m.IsNextUpgradePossible("EconomyUp_1_0", 0));
    EXPECT_FALSE(m.IsNextUpgradePossible("Shared", 0));  // the last row
    EXPECT_FALSE(m.IsNextUpgradePossible("EconomyUp_2_0", 0));
    EXPECT_FALSE(m.IsNextUpgradePossible("EconomyUp_1_0", -1));
}

// Reads the game's data file and not the fixture's tiers, so an edit to that data can make this
// test fail.
TEST(PVPProgressionCatalogue, TheDataWarehouseHoldsThreeTiersFromTheFirstGameKeys) {
    std::ifstream in(std::string(HOVREN_ASSETS_DIR) + "/Resources/GameData/DataWarehouse_GM.json");
    // Stops here if the file cannot be opened, before the parser is given an unreadable stream.
    ASSERT_TRUE(in);
    const auto j = nlohmann::json::parse(in);
    PVPProgressionManager m;
    JsonRecord::Read(j.at("m_pvpProgressionManager"), m);
    ASSERT_EQ(m.m_upgradeData.size(), 3u);
    for (const char* key : {"CarrierUp_1_0", "ShieldUp_1_0", "DestroyerUp_1_0", "EconomyUp_1_0"}) {
        // The loop does not know which kind of row a key names, so the four ladders are tried in
        // turn until one matches.
        const bool found = m.GetCarrierDataFor(key) || m.GetShieldDataFor(key) ||
                           m.GetDestroyerDataFor(key) || m.GetEconomyDataFor(key);
        EXPECT_TRUE(found) << key;
    }
    for (std::size_t p = 0; p < m.m_upgradeData.size(); ++p) {
        const auto& tier = m.m_upgradeData[p];
        // The economy lookup treats a tier index as position + 1, so the two have to stay in step
        // in this list.
        EXPECT_EQ(tier.m_tierIndex, static_cast<int>(p) + 1);
        // Positional lookups use the level as the row's place in the ladder, so a row whose level
        // differs from its position would be returned for the wrong level.
        for (std::size_t l = 0; l < tier.m_carrierUpgradeData.size(); ++l)
            EXPECT_EQ(tier.m_carrierUpgradeData[l].m_upgradeLevel, static_cast<int>(l));
        // at(0) throws on an empty ladder, so missing rows fail the test instead of being read
        // past the end.
        EXPECT_FALSE(tier.m_carrierUpgradeData.at(0).m_HealthAndDamage.empty());
        EXPECT_FALSE(tier.m_shieldUpgradeData.at(0).m_winObjectives.empty());
    }
    EXPECT_EQ(m.GetCarrierDataFor("CarrierUp_2_1")->UpgradeSeconds(), 600);
    EXPECT_EQ(m.GetEconomyDataFor("EconomyUp_2_0")->m_intellLimit, 500);
}

class BaseRowRecordTest : public testsupport::EngineTest {
protected:
};

// Without a pricing item under the row's key, Cost() gives the catalogue cost, here 500 grind and
// 100 intel. Once such an item exists its currencies replace that cost, and the row does not have
// to be read again.
TEST_F(BaseRowRecordTest, ARowIsAPricedItemWhosePricingItemOverridesItsCatalogueCost) {
    // "PremiumCurrecny" has to stay spelled this way, because the record reads that name and the
    // premium cost of 40 comes from it.
    const auto j = nlohmann::json::parse(R"({"m_tierIndex": 2,
        "m_myCost": {"GrindCurrency": 0, "PremiumCurrecny": 40, "IntelCurrency": 0},
        "m_skipTimer": {"m_timeInSeconds": 3600},
        "m_carrierUpgradeData": [{"m_key": "CarrierUp_2_1", "m_upgradeLevel": 1, "m_threatRating": 7,
            "m_costOfObject": {"GrindCurrency": 500, "PremiumCurrecny": 0, "IntelCurrency": 100},
            "m_timerAndSkip": {"m_timeInSeconds": 600}}]})");
    UpgradeTierData tier;
    JsonRecord::Read(j, tier);
    EXPECT_EQ(tier.Cost().m_premiumCurrency, 40);
    EXPECT_EQ(tier.SkipTimer().TimeInSeconds(), 3600);
    // A reference into the tier, so the checks after the price change look at the very same row.
    const auto& row = tier.CarrierUpgradeLevels().at(0);
    EXPECT_EQ(row.UpgradeSeconds(), 600);
    EXPECT_EQ(row.Cost().m_grindCurrency, 500);
    EXPECT_EQ(row.Cost().m_intelCurrency, 100);

    // The value of "currencies" is itself JSON held in a string, hence the escaped quotes. The raw
    // literal passes the backslashes on unchanged.
    testsupport::SetPricingItems(R"({"CarrierUp_2_1":{"0":{"currencies":"{\"grind\":0,\"intel\":250}"}}})");
    EXPECT_EQ(row.Cost().m_grindCurrency, 0) << "a currency the pricing item leaves out costs nothing";
    EXPECT_EQ(row.Cost().m_intelCurrency, 250);
    EXPECT_EQ(row.m_costOfObject.m_intelCurrency, 100) << "the catalogue value stays";
}

// The names in the JSON have to match the stored names the records read. Whole numbers such as 12
// and 80 are accepted for float members.
TEST(BaseCatalogueRecords, KeptRowsAndTheLevelRecordReadTheirStoredNames) {
    AIProgressionData ai;
    JsonRecord::Read(nlohmann::json::parse(R"({"m_key": "AI_1", "m_health": 250.5, "m_damage": 12,
        "m_number": 3, "m_waveSpawnerId": "Waves_7"})"),
                     ai);
    EXPECT_FLOAT_EQ(ai.Health(), 250.5f);
    EXPECT_FLOAT_EQ(ai.Damage(), 12.0f);
    EXPECT_EQ(ai.Number(), 3);
    EXPECT_EQ(ai.WaveSpawnerId(), "Waves_7");
    CannonProgressionData cannon;
    JsonRecord::Read(nlohmann::json::parse(
                         R"({"m_healthData": 80, "m_damageData": 4.5, "m_rateOfFire": 0.25, "m_number": 2})"),
                     cannon);
    EXPECT_FLOAT_EQ(cannon.HealthData(), 80.0f);
    EXPECT_FLOAT_EQ(cannon.DamageData(), 4.5f);
    EXPECT_FLOAT_EQ(cannon.RateOfFire(), 0.25f);
    EXPECT_EQ(cannon.Number(), 2);

    // A level record can be used before anything is read into it: the accessors give rows with
    // empty keys.
    BaseUpgradeLevel fresh;
    EXPECT_EQ(fresh.UpgradeLevel(), 0);
    EXPECT_TRUE(fresh.CarrierUpgrade().Key().empty());
    EXPECT_TRUE(fresh.EconomyUpgrade().Key().empty());
    BaseUpgradeLevel level;
    JsonRecord::Read(nlohmann::json::parse(R"({"m_upgradeLevel": 2,
        "m_economyUpgrade": {"m_key": "EconomyUp_1_2", "m_vaultCapacity": 900},
        "m_shieldUpgrade": {"m_key": "ShieldUp_1_2"}, "m_carrierUpgrade": {"m_key": "CarrierUp_1_2"},
        "m_destroyerUpgrade": {"m_key": "DestroyerUp_1_2"}})"),
                     level);
    EXPECT_EQ(level.UpgradeLevel(), 2);
    EXPECT_EQ(level.EconomyUpgrade().VaultCapacity(), 900);
    EXPECT_EQ(level.ShieldUpgrade().Key(), "ShieldUp_1_2");
    EXPECT_EQ(level.CarrierUpgrade().Key(), "CarrierUp_1_2");
    EXPECT_EQ(level.DestroyerUpgrade().Key(), "DestroyerUp_1_2");
}

class PvPUpgradeDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Values left from an earlier test would make a load that should find nothing succeed.
        engine::PlayerPrefs::DeleteAll();
    }
};

// LoadData overwrites the fields even when nothing is stored, so the stale 7 becomes 1. The
// default tier index is 1 and not 0, in line with tiers counted from 1.
TEST_F(PvPUpgradeDataTest, SavesUnderTheFourSuffixesAndLoadsDefaultsWhenNeverSaved) {
    PvPUpgradeData never;
    never.m_tierIndex = 7;
    never.m_upgradeKey = "stale";
    never.LoadData("P1CannonUpgrade");
    EXPECT_EQ(never.m_tierIndex, 1);
    EXPECT_EQ(never.m_upgradeLevel, 0);
    EXPECT_EQ(never.m_upgradeKey, "");
    EXPECT_EQ(never.m_pendingUpgradekey, "");

    PvPUpgradeData saved;
    saved.m_tierIndex = 2;
    saved.m_upgradeLevel = 3;
    saved.m_upgradeKey = "CarrierUp_2_3";
    saved.m_pendingUpgradekey = BaseTimerKey::Make(2, 1, 3, "CarrierUp_2_3", 600);
    saved.SaveData("P1CannonUpgrade");
    // A stored name is the prefix plus a suffix, which is why "P1CannonUpgrade" and "UpgradeLevel"
    // give a doubled "Upgrade". Changing a suffix would make existing saves load as defaults. The
    // 0 passed to GetInt differs from the saved numbers, so a missing entry fails the check.
    auto& save = DataSaveUtility::Instance();
    EXPECT_EQ(save.GetInt("P1CannonUpgradeTierIndex", 0), 2);
    EXPECT_EQ(save.GetInt("P1CannonUpgradeUpgradeLevel", 0), 3);
    EXPECT_EQ(save.GetString("P1CannonUpgradeUpgradeKey", ""), "CarrierUp_2_3");
    EXPECT_EQ(save.GetString("P1CannonUpgradePending", ""), "Base|2,1,3,CarrierUp_2_3,600");

    PvPUpgradeData loaded;
    loaded.LoadData("P1CannonUpgrade");
    EXPECT_EQ(loaded.m_tierIndex, 2);
    EXPECT_EQ(loaded.m_upgradeLevel, 3);
    EXPECT_EQ(loaded.m_upgradeKey, "CarrierUp_2_3");
    EXPECT_EQ(loaded.m_pendingUpgradekey, saved.m_pendingUpgradekey);
    // Another prefix is another part.
    PvPUpgradeData other;
    other.LoadData("P1ShieldUpgrade");
    EXPECT_EQ(other.m_upgradeKey, "");
}

// A key is "Base|" and five fields separated by commas, and Seconds reads the fifth. A level-up
// has no row of its own, so LevelUpRowKey fills the fourth field.
TEST_F(PvPUpgradeDataTest, BaseTimerKeyFields) {
    const auto levelUp = BaseTimerKey::Make(3, 100, 0, BaseTimerKey::LevelUpRowKey, 3600);
    EXPECT_EQ(levelUp, "Base|3,100,0,empty,3600");
    EXPECT_EQ(BaseTimerKey::Seconds(levelUp), 3600);
    // The part up to the bar is optional: "3,100,0,empty,3600" gives 3600 as well.
    EXPECT_EQ(BaseTimerKey::Seconds(levelUp.substr(levelUp.find('|') + 1)), 3600);
    EXPECT_EQ(BaseTimerKey::Seconds(""), 0);
    // An empty key gives 0 without a logged line. This has to be checked before the malformed keys
    // below, which do log.
    EXPECT_FALSE(Logged("BaseTimerKey"));
    // The last field present is the number 100, but it is not taken as seconds because three
    // fields are missing.
    EXPECT_EQ(BaseTimerKey::Seconds("Base|3,100"), 0);
    EXPECT_EQ(BaseTimerKey::Seconds("Base|3,100,0,empty,ten"), 0);
    EXPECT_EQ(CountLogged("BaseTimerKey"), 2);
}

}  // namespace
