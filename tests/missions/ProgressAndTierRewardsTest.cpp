/*
 * Covers two kinds of stored data: a player's mission progress kept in PlayerPrefs under a
 * caller's prefix, and tier rewards parsed from an XML file. The progress tests save with one
 * record and load with another, so the values can only have come through the preferences. The
 * reward tests write a file with Ship, call Initialise and query the manager by tier; the last one
 * reads the real asset instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/persistence/MissionProgressData.h"
#include "engine/platform/PlayerPrefs.h"
#include "missions/TierRewardManager.h"
#include "support/EngineTest.h"

namespace {

using engine::PlayerPrefs;

class MissionProgressDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Preferences are shared by the whole process, so keys left by another test could
        // otherwise be read here.
        PlayerPrefs::DeleteAll();
    }
};

TEST_F(MissionProgressDataTest, ARecordRoundTripsAndALoadAfterAClusterChangeReadsOnlyTheNewKeys) {
    MissionProgressData saved;
    saved.SetTierIndex(1);
    saved.SetClusterIndex(3);
    saved.SetGrindLoopLA(2);
    saved.SetGrindLoopHA(1);
    saved.SetLastPlayedGrindLA("G_LA");
    saved.SetIsRewardClaimed(true);
    saved.CompletedMissions() = {"m1", "m2"};
    saved.SaveData("Player10");
    // The key is built from the prefix, the position in the list, the tier and the cluster: entry
    // 0 at tier 1, cluster 3 gives "Mission0_1_3".
    EXPECT_EQ(PlayerPrefs::GetString("Player10Mission0_1_3"), "m1");
    EXPECT_EQ(PlayerPrefs::GetString("Player10Mission1_1_3"), "m2");
    EXPECT_EQ(PlayerPrefs::GetInt("Player10RewardClaimed"), 1);

    MissionProgressData loaded;
    loaded.LoadData("Player10");
    EXPECT_EQ(loaded.TierIndex(), 1);
    EXPECT_EQ(loaded.ClusterIndex(), 3);
    EXPECT_EQ(loaded.GrindLoopLA(), 2);
    EXPECT_EQ(loaded.GrindLoopHA(), 1);
    EXPECT_EQ(loaded.LastPlayedGrindLA(), "G_LA");
    EXPECT_TRUE(loaded.IsRewardClaimed());
    EXPECT_EQ(loaded.CompletedMissions(), (std::vector<std::string>{"m1", "m2"}));

    // The cluster is part of every mission key: the next save writes under cluster 4, and only that is read.
    saved.SetClusterIndex(4);
    saved.CompletedMissions() = {"m1", "m2", "m3"};
    saved.SaveData("Player10");
    // Plants a third entry under the old cluster. The load must return "m3" from cluster 4 at that
    // position; "stale" would mean it had used the old cluster's key.
    PlayerPrefs::SetString("Player10Mission2_1_3", "stale");
    MissionProgressData again;
    again.LoadData("Player10");
    EXPECT_EQ(again.CompletedMissions(), (std::vector<std::string>{"m1", "m2", "m3"}));
    EXPECT_EQ(PlayerPrefs::GetString("Player10Mission0_1_4"), "m1");
}

TEST_F(MissionProgressDataTest, ClaimFlagReadsTrueOnlyForOneAndAnEmptyPrefixKeepsDefaults) {
    PlayerPrefs::SetInt("Player11RewardClaimed", 2);
    MissionProgressData record;
    // Set to true beforehand, so the false below proves that the load overwrote it.
    record.SetIsRewardClaimed(true);
    record.LoadData("Player11");
    EXPECT_FALSE(record.IsRewardClaimed());
    MissionProgressData empty;
    // Nothing was saved under this prefix, so each getter must give its default.
    empty.LoadData("Player12");
    EXPECT_EQ(empty.TierIndex(), 0);
    EXPECT_EQ(empty.ClusterIndex(), 0);
    EXPECT_TRUE(empty.CompletedMissions().empty());
    EXPECT_EQ(empty.LastPlayedGrindHA(), "");
}

class TierRewardManagerTest : public testsupport::EngineTest {
protected:
    // Has to run before Initialise, which reads the file from this path.
    void Ship(const std::string& text) {
        WriteContent(
            "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/TierRewardsData/"
            "TierRewardsInfo.txt",
            text);
    }
    static std::vector<std::string> Keys(const TierRewardManager::RewardList& list) {
        std::vector<std::string> out;
        for (const auto& r : list) out.push_back(r->m_itemKey);
        return out;
    }
    TierRewardManager manager;
};

TEST_F(TierRewardManagerTest, RewardsComeBackByTierInFileOrder) {
    // The attributes are chosen for the parser's edge cases: a tier with blanks around it, a count
    // with a plus sign, an unknown attribute, a child element that contradicts the tier, and a
    // tier written as a word. In INTEL the child says 7, but the text "2" decides.
    Ship(R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfTierRewardItem xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <TierRewardItem m_itemKey="w_cannon" m_itemType="Weapon" m_exclusiveContainerType="None" m_tierIndexStr="2" m_itemCountStr="1" />
  <TierRewardItem m_itemKey="GRIND" m_itemType="Currency" m_exclusiveContainerType="PACKS" m_tierIndexStr=" 3 " m_itemCountStr="500" />
  <TierRewardItem m_itemKey="INTEL" m_itemType="Currency" m_exclusiveContainerType="None" m_tierIndexStr="2" m_itemCountStr="+40" m_unknown="x">
    <m_tierIndex>7</m_tierIndex>
  </TierRewardItem>
  <TierRewardItem m_itemKey="odd" m_itemType="Vehicle" m_exclusiveContainerType="None" m_tierIndexStr="two" m_itemCountStr="1" />
</ArrayOfTierRewardItem>)");
    manager.Initialise();
    const auto tier2 = manager.GetRewardsForTier(2);
    EXPECT_EQ(Keys(tier2), (std::vector<std::string>{"w_cannon", "INTEL"}))
        << "a child element setting the tier is overwritten from the text";
    // ASSERT, because the next lines index the second entry.
    ASSERT_EQ(tier2.size(), 2u);
    EXPECT_EQ(tier2[1]->m_itemTypeEnum, TypeInfoScript::eItemType::Currency);
    EXPECT_EQ(tier2[1]->ItemCount(), 40);
    const auto tier3 = manager.GetRewardsForTier(3);
    ASSERT_EQ(tier3.size(), 1u) << "blanks around the tier are accepted";
    EXPECT_EQ(tier3[0]->m_exclusiveType, ExclusiveItemDataManager::eExclusiveType::PACKS);
    EXPECT_EQ(tier3[0]->ItemCount(), 500);
    EXPECT_TRUE(manager.GetRewardsForTier(4).empty());
    // An unreadable tier does not drop the item; it lands in tier 0.
    EXPECT_EQ(Keys(manager.GetRewardsForTier(0)), (std::vector<std::string>{"odd"})) << "a word reads as 0";
}

TEST_F(TierRewardManagerTest, AnItemNamingNoKindMemberIsSkippedWithOneLine) {
    // Item a has the wrong case, b names an unknown container and c has no container attribute.
    // Only d is valid, which leaves three skipped items and one log line for each.
    Ship(R"(<ArrayOfTierRewardItem>
  <TierRewardItem m_itemKey="a" m_itemType="weapon" m_exclusiveContainerType="None" m_tierIndexStr="1" m_itemCountStr="1" />
  <TierRewardItem m_itemKey="b" m_itemType="Weapon" m_exclusiveContainerType="Crate" m_tierIndexStr="1" m_itemCountStr="1" />
  <TierRewardItem m_itemKey="c" m_itemType="Weapon" m_tierIndexStr="1" m_itemCountStr="1" />
  <TierRewardItem m_itemKey="d" m_itemType="Energy" m_exclusiveContainerType="EVENTS" m_tierIndexStr="1" m_itemCountStr="1" />
</ArrayOfTierRewardItem>)");
    manager.Initialise();
    EXPECT_EQ(Keys(manager.GetRewardsForTier(1)), (std::vector<std::string>{"d"}))
        << "names are case-sensitive";
    EXPECT_EQ(CountLogged("TierRewardManager: skipped"), 3);
}

TEST_F(TierRewardManagerTest, AMissingOrMalformedFileGivesNoListAndEveryTierIsEmpty) {
    // Four rounds: no file at all, a truncated document, JSON instead of XML, and a document type
    // declaration, which is refused although a complete root element follows it.
    for (const std::string& text :
         {std::string(), std::string("<ArrayOfTierRewardItem><TierRewardItem"),
          std::string("{\"json\": true}"),
          std::string("<!DOCTYPE x [<!ENTITY e \"1\">]><ArrayOfTierRewardItem/>")}) {
        SCOPED_TRACE(text);
        if (!text.empty()) Ship(text);
        // Drops what earlier rounds loaded, so each manager reads the current file.
        engine::Resources::Clear();
        TierRewardManager fresh;
        fresh.Initialise();
        // The list stays null instead of becoming empty, so GetRewardsForTier has to cope with
        // that.
        EXPECT_EQ(fresh.m_tierRewards, nullptr);
        EXPECT_TRUE(fresh.GetRewardsForTier(1).empty());
    }
    // The log adds up over the loop: one line for each of the four rounds.
    EXPECT_EQ(CountLogged("TierRewardManager: TierRewardsData/TierRewardsInfo.txt is missing or unreadable"),
              4);
}

TEST_F(TierRewardManagerTest, TheShippedFileHasTwoTier2Rewards) {
    // Switches from the test's own content to the real assets, so a change to the shipped rewards
    // for tier 1 or 2 has to be matched here.
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    manager.Initialise();
    EXPECT_EQ(Keys(manager.GetRewardsForTier(2)), (std::vector<std::string>{"veh_high1", "PREMIUM"}));
    EXPECT_EQ(manager.GetRewardsForTier(1).size(), 1u);
}

}  // namespace
