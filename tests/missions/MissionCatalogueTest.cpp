/*
 * Runs the mission catalogue's lookups, tier checks and reward reads against a small inline
 * document, then checks the shipped game data for missions that could not be played as configured.
 * The fixture reads the document into a fresh catalogue for each test, so a test may overwrite
 * records without affecting the next one. Pricing data replaces the currency part of a reward when
 * the reward is read, and the tests without it see the document's own amounts. The shipped-data
 * tests point the resource root at the assets folder, load the warehouse and compare each mission
 * with the scene and objective files it names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/persistence/JsonRecord.h"
#include "core/state/WarehouseData.h"
#include "missions/MissionDataManager.h"
#include "missions/MissionHealthData.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/PointObjective.h"
#include "missions/ProjFiredObjective.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "support/EngineTest.h"
#include "support/PricingSetUp.h"

namespace {

using KVPlugins::Pricing::Pricing;
using KVPlugins::Pricing::PricingItemCollection;
using KVPlugins::Pricing::PricingPlugin;

// Keeps order and duplicates, so comparing the result with a literal list checks the sequence of a
// lookup as well as its content.
std::vector<std::string> Keys(const MissionDataManager::MissionList& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m->m_key);
    return out;
}

/// A tier of three clusters whose grind, boss and progression missions interleave across clusters.
class MissionCatalogueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The records are deliberately out of cluster order, and G4 sits in cluster 4 although the
        // tier counts three, which lets the lookups show where they sort and where they cut off.
        // The premium amount is read under the key spelled PremiumCurrecny; the 7 expected by the
        // reward test depends on that spelling.
        const auto doc = nlohmann::json::parse(R"({"m_tierMissions": [
          {"m_tierIndex": 1, "m_clusterCount": 3, "m_tierMissions": [
            {"m_key": "G3", "m_clusterIndex": 3, "m_missionCategory": 3},
            {"m_key": "P1", "m_clusterIndex": 1, "m_missionCategory": 0,
             "m_missionReward": {"m_currencyReward": {"GrindCurrency": 300, "PremiumCurrecny": 7,
                                 "IntelCurrency": 9}, "m_playerXPAmount": 50, "m_vehicleXPAmount": 25}},
            {"m_key": "G2", "m_clusterIndex": 2, "m_missionCategory": 3, "m_linkedMission": "P1"},
            {"m_key": "B2", "m_clusterIndex": 2, "m_missionCategory": 1, "m_missionType": 9},
            {"m_key": "G1", "m_clusterIndex": 1, "m_missionCategory": 3},
            {"m_key": "B1", "m_clusterIndex": 1, "m_missionCategory": 1, "m_missionType": 9},
            {"m_key": "G4", "m_clusterIndex": 4, "m_missionCategory": 3}]},
          {"m_tierIndex": 2, "m_clusterCount": 1, "m_tierMissions": [
            {"m_key": "T2", "m_clusterIndex": 1, "m_missionCategory": 777}]}]})");
        JsonRecord::Read(doc, catalogue);
    }
    /// Live pricing data of the current client holding `items` (the service's item map).
    void Prices(const std::string& items) {
        // The assertion below returns from this helper only; a caller goes on running after it
        // fails, with the failure recorded.
        testsupport::SetPricingItems(items);
        ASSERT_TRUE(PricingPlugin::Instance().IsInitialized());
    }
    MissionDataManager catalogue;
};

TEST_F(MissionCatalogueTest, LookupsFollowCatalogueOrderAndClusters) {
    // The grind lookup collects clusters 1, 2 and 3 in turn, so G1 comes first although the
    // document lists it after G3 and G2. G4 is in cluster 4 and stays out.
    EXPECT_EQ(Keys(catalogue.GetMissionsForCategory(eMissionCategory::Grind, 1, 3)),
              (std::vector<std::string>{"G1", "G2", "G3"}))
        << "grind missions up to cluster 3, cluster by cluster";
    // Cluster 0 means no cluster filter: the result keeps document order and includes G4.
    EXPECT_EQ(Keys(catalogue.GetMissionsForCategory(eMissionCategory::Grind, 1, 0)),
              (std::vector<std::string>{"G3", "G2", "G1", "G4"}));
    // For boss missions the cluster must match exactly, unlike the running total used for grind:
    // B1 of cluster 1 is not returned for cluster 2.
    EXPECT_EQ(Keys(catalogue.GetMissionsForCategory(eMissionCategory::Boss, 1, 2)),
              (std::vector<std::string>{"B2"}));
    EXPECT_EQ(Keys(catalogue.GetMissionsForCategory(eMissionCategory::Any, 2, 0)),
              (std::vector<std::string>{"T2"}))
        << "Any matches only records that carry 777";
    // A cluster lookup mixes categories and keeps document order, here a grind mission ahead of a
    // boss mission.
    EXPECT_EQ(Keys(catalogue.GetMissionsForCluster(1, 2)), (std::vector<std::string>{"G2", "B2"}));
    EXPECT_EQ(Keys(catalogue.GetMissionsForType(eMissionType::Boss, 1)),
              (std::vector<std::string>{"B2", "B1"}));
    // Seven missions of tier 1 plus one of tier 2.
    EXPECT_EQ(catalogue.GetAllMissions().size(), 8u);
    // An empty key asks for the first mission of the tier.
    EXPECT_EQ(catalogue.GetFirstORNextMiniBossMission(1, "")->m_key, "G3") << "whatever its category";
    // G2 directly follows P1 in the list and also names it in m_linkedMission, so either relation
    // leads to this answer.
    EXPECT_EQ(catalogue.GetFirstORNextMiniBossMission(1, "P1")->m_key, "G2");
    EXPECT_EQ(catalogue.GetTierIndexForMission("T2"), 2);
    EXPECT_EQ(catalogue.GetTierIndexForMission("nowhere"), -1);
    // Naming a tier limits the search to it: T2 belongs to tier 2 and is not found through tier 1,
    // while the overload without a tier finds it.
    EXPECT_EQ(catalogue.GetMissionForKey("T2", 1), nullptr);
    EXPECT_EQ(catalogue.GetMissionForKey("T2", 2), catalogue.GetMissionForKey("T2")) << "shared records";
    // Compares addresses, so a change made through the returned list reaches the tier itself.
    EXPECT_EQ(catalogue.GetMissionsForTier(2), &catalogue.GetTierForIndex(2)->m_tierMissions) << "not a copy";
}

TEST_F(MissionCatalogueTest, AbsentTiersLogAndGiveNothing) {
    // The tier lookup and the mission list lookup log different texts for the same absent tier,
    // and both return null.
    EXPECT_EQ(catalogue.GetTierForIndex(9), nullptr);
    EXPECT_TRUE(Logged("Tier not found : 9"));
    EXPECT_EQ(catalogue.GetMissionsForTier(9), nullptr);
    EXPECT_TRUE(Logged("Tier not defined : 9"));
    // Lookups that return a list by value answer an absent tier with an empty list, so callers can
    // loop over it without a null check.
    EXPECT_TRUE(catalogue.GetGrindMissionsTillCluster(9, 3).empty());
    EXPECT_FALSE(catalogue.DoesTierExist(9));
    EXPECT_TRUE(catalogue.DoesTierExist(2));
}

TEST_F(MissionCatalogueTest, ATierIsCompleteWhenEveryProgressionMissionIs) {
    // P1 is the only progression mission of tier 1, so finishing G1 and B1 leaves the tier open
    // and P1 alone closes it.
    EXPECT_FALSE(catalogue.IsTierComplete({"G1", "B1"}, 1));
    EXPECT_TRUE(catalogue.IsTierComplete({"P1"}, 1)) << "grind and boss missions do not count";
    // T2 carries category 777, which leaves tier 2 with nothing to finish; the condition then
    // holds even for an empty set of completed missions.
    EXPECT_TRUE(catalogue.IsTierComplete({}, 2)) << "no progression missions at all";
}

TEST_F(MissionCatalogueTest, WithoutPricingTheRewardIsTheCatalogues) {
    auto& reward = catalogue.GetMissionForKey("P1")->MissionReward();
    // The holder takes its amounts in the order grind, premium, intel.
    EXPECT_EQ(reward.CurrencyReward(), CurrencyHolder(300, 7, 9));
    EXPECT_EQ(reward.PlayerXPReward(), 50);
}

TEST_F(MissionCatalogueTest, APricingItemReplacesAllThreeCurrenciesOnEveryRead) {
    // Items are keyed by mission key, and the currencies value is itself JSON text inside a
    // string, hence the escaped quotes. P1 gets only a grind amount, while G1 lists intel before
    // premium to show that names decide and not positions.
    Prices(R"({"P1":{"0":{"currencies":"{\"grind\":500}"}},
               "G1":{"0":{"currencies":"{\"grind\":12.5,\"intel\":13.5,\"premium\":2.5}"}}})");
    auto mission = catalogue.GetMissionForKey("P1");
    auto& reward = mission->MissionReward();
    EXPECT_EQ(reward.CurrencyReward(), CurrencyHolder(500, 0, 0)) << "missing currencies become 0";
    // The pricing item covers currencies only; both XP amounts still come from the document.
    EXPECT_EQ(reward.PlayerXPReward(), 50);
    EXPECT_EQ(reward.VehicleXPReward(), 25);
    // The read writes the priced amounts into the shared record, so code that reaches the field
    // directly sees 500 too, not the document's 300.
    EXPECT_EQ(*mission->m_missionReward->m_currencyReward, CurrencyHolder(500, 0, 0))
        << "seen by every holder";
    // G1 has no reward in the document, yet its pricing item gives it one. Ties round to even:
    // 12.5 becomes 12, 2.5 becomes 2 and 13.5 becomes 14.
    EXPECT_EQ(catalogue.GetMissionForKey("G1")->MissionReward().CurrencyReward(), CurrencyHolder(12, 2, 14))
        << "halves go to the even neighbour";
    // Spoils the stored amount so that the next read can only give 500 by applying the pricing
    // item again.
    mission->m_missionReward->m_currencyReward->m_grindCurrency = 1;
    EXPECT_EQ(mission->MissionReward().CurrencyReward().m_grindCurrency, 500) << "refreshed on each read";
    EXPECT_EQ(catalogue.GetMissionForKey("B1")->MissionReward().CurrencyReward(), CurrencyHolder())
        << "no pricing item: the catalogue's (empty) amounts stay";
}

TEST_F(MissionCatalogueTest, TheShippedCatalogueCarriesBothTiers) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* warehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
    // Has to stop the test here, because the next line dereferences the pointer.
    ASSERT_NE(warehouse, nullptr);
    auto& missions = warehouse->m_missionDataManager;
    auto t2 = missions.GetTierForIndex(2);
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->GrindTimerLA(), 600);
    EXPECT_EQ(t2->GrindTimerHA(), 600);
    auto progression = missions.GetMissionsForCategory(eMissionCategory::Progression, 2, 1);
    // Guards the [0] accesses below against an empty result.
    ASSERT_FALSE(progression.empty());
    EXPECT_EQ(progression[0]->WinCondition(), "KillTanks3");
    EXPECT_EQ(progression[0]->LoseConditions(), "Defend2");
    EXPECT_EQ(progression[0]->m_missionReward->CurrencyReward(), CurrencyHolder(400, 0, 0));
    EXPECT_EQ(progression[0]->m_missionReward->PlayerXPReward(), 20);
    // Cluster 0 searches the whole tier, so the tier holds exactly one mission of this category.
    EXPECT_EQ(missions.GetMissionsForCategory(eMissionCategory::Try_Before_Buy, 2, 0).size(), 1u);
    EXPECT_EQ(missions.GetMissionsForCategory(eMissionCategory::Grind, 1, 2).size(), 1u);
    EXPECT_EQ(missions.GetTierForIndex(1)->LoopCountHA(), 3);
}

// A mission of a level that ships is played as it stands: without a win objective only the global time
// limit can end it (as a loss), and without its health table every unit keeps its scene health.
TEST_F(MissionCatalogueTest, EveryShippedMissionOfAShippedLevelCanBeWonAndHasItsHealthTable) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* warehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
    ASSERT_NE(warehouse, nullptr);
    // Counts the missions that pass the filter below; without the final check on it, the loop
    // could skip every mission and the test would still pass.
    int checked = 0;
    for (const auto& mission : warehouse->m_missionDataManager.GetAllMissions()) {
        const auto scene =
            std::filesystem::path(HOVREN_ASSETS_DIR) / "scenes" / (mission->LevelToLoad() + ".json");
        // Missions whose level has no scene file are left out, as are those with no level name,
        // for which the path would end in just ".json".
        if (mission->LevelToLoad().empty() || !std::filesystem::exists(scene)) continue;
        ++checked;
        // Expectations, not assertions, so one run reports the problems of all missions.
        EXPECT_NE(engine::Resources::Load<MissionHealthData>("MissionHealth/" + mission->m_healthDataKey),
                  nullptr)
            << mission->m_key << ": health table '" << mission->m_healthDataKey << "'";
        // Win conditions are a comma-separated list of objective keys. An empty string makes the
        // loop below run zero times, which leaves wins at 0 and fails the check after it.
        std::stringstream keys(mission->WinCondition());
        int wins = 0;
        for (std::string key; std::getline(keys, key, ',');) {
            EXPECT_NE(engine::Resources::Load<MissionObjectiveBase>("MissionObjectives/" + key), nullptr)
                << mission->m_key << ": win objective '" << key << "'";
            ++wins;
        }
        EXPECT_GT(wins, 0) << mission->m_key << " plays in " << mission->LevelToLoad()
                           << " with no win objective";
    }
    EXPECT_GE(checked, 4) << "the combat test level's missions";
}

/// A scene or template document with the documents of every template it names, as one text.
std::string WithTemplates(const std::filesystem::path& file, std::set<std::string>& seen) {
    // A file that cannot be opened contributes an empty text, so whatever it should have held
    // simply is not found by the caller's searches.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    // The search is textual and relies on the documents writing exactly one space after the colon.
    const std::string mark = "\"template\": \"";
    // The text grows while it is scanned, so the position is kept as an index, which stays valid
    // when the string reallocates. Appended documents are scanned again here, but their templates
    // are already in seen.
    for (auto at = all.find(mark); at != std::string::npos; at = all.find(mark, at + 1)) {
        const auto start = at + mark.size();
        // The mark has 13 characters: found at 100, the path starts at 113, and with the closing
        // quote at 120 it is the 7 characters in between.
        const std::string path = all.substr(start, all.find('"', start) - start);
        // Inserting before the recursion adds each template once and also ends the recursion when
        // templates refer to each other in a circle.
        if (seen.insert(path).second)
            all += WithTemplates(std::filesystem::path(HOVREN_ASSETS_DIR) / "Resources" / (path + ".json"),
                                 seen);
    }
    return all;
}

// Each kind of objective is played in some shipped level, and a level holds what its objectives count: the
// points a unit must reach, the allies to keep alive, the launchers whose shots lose the mission. An
// objective whose level lacks them can never be met (or never lost) there.
TEST_F(MissionCatalogueTest, EveryObjectiveKindIsPlayedInALevelThatHoldsWhatItCounts) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    auto* warehouse = engine::Resources::Load<WarehouseData>("GameData/DataWarehouse_GM");
    ASSERT_NE(warehouse, nullptr);
    std::set<eObjectiveType> kinds;
    for (const auto& mission : warehouse->m_missionDataManager.GetAllMissions()) {
        const auto scene =
            std::filesystem::path(HOVREN_ASSETS_DIR) / "scenes" / (mission->LevelToLoad() + ".json");
        if (mission->LevelToLoad().empty() || !std::filesystem::exists(scene)) continue;
        // Starts empty for each mission, since every level text needs its own copy of the shared
        // templates.
        std::set<std::string> seen;
        const std::string level = WithTemplates(scene, seen);
        // Joins both lists so that objectives that lose a mission are checked like those that win
        // it. If one list is empty, the stray comma can yield an empty key.
        std::stringstream keys(mission->WinCondition() + "," + mission->LoseConditions());
        for (std::string key; std::getline(keys, key, ',');) {
            auto* objective = engine::Resources::Load<MissionObjectiveBase>("MissionObjectives/" + key);
            // Keys that load nothing are passed over here; for win conditions the test before this
            // one reports them.
            if (!objective) continue;
            SCOPED_TRACE(mission->m_key + ": " + key);
            kinds.insert(objective->MyType());
            const bool holdsAllies = level.find("\"layer\": \"TeamAlly\"") != std::string::npos;
            if (auto* point = dynamic_cast<PointObjective*>(objective)) {
                for (const auto& name : point->m_pointNames) {
                    EXPECT_NE(level.find("\"name\": \"" + name + "\""), std::string::npos) << name;
                }
                // Reads as "if the point is for allies, the level must hold allies"; other points
                // pass without any.
                EXPECT_TRUE(!point->IsAllies || holdsAllies) << "no ally to bring to the point";
            }
            EXPECT_TRUE(objective->MyType() != eObjectiveType::DefendAllies || holdsAllies)
                << "no ally to defend";
            if (auto* launches = dynamic_cast<ProjFiredObjective*>(objective)) {
                // The closing quote is part of the search, so a shot named Rocket is not satisfied
                // by a level that only has Rocket2.
                EXPECT_NE(level.find("Prefabs/Shots/" + launches->m_projFired + "\""), std::string::npos)
                    << "nothing fires " << launches->m_projFired;
            }
        }
    }
    // Checked after all missions, because the kinds only need to be covered by the shipped levels
    // together.
    for (auto kind : {eObjectiveType::KillUnit, eObjectiveType::TimeChallenge, eObjectiveType::DefendAllies,
                      eObjectiveType::ReachAPoint, eObjectiveType::UnitsRemaining, eObjectiveType::ProjFired})
        EXPECT_TRUE(kinds.count(kind)) << "no shipped level plays objective kind " << static_cast<int>(kind);
}

}  // namespace
