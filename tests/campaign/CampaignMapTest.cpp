#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "core/events/MessageManagerScript.h"
#include "engine/ui/Image.h"

using namespace campaigntest;

namespace {

using Strings = std::vector<std::string>;

TEST_F(CampaignTest, MapContainerOpensThePvpPanelAfterAPvpMissionAndNothingOtherwise) {
    OpenMap();
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/UGUIPVPScreenPanel")) << "no initial child, no PvP flag";
    EXPECT_TRUE(gm->bCheckOnLaunch);
    auto* container = engine::FindObjectOfType<MapScreen>();
    container->GoTo("MiniLoadOut");
    container->GoTo("MiniLoadOut");
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/MiniLoadOut"));
    EXPECT_EQ(container->TemplateStack.size(), 1u)
        << "the same panel again is shown afresh, not stacked twice";
}

TEST_F(CampaignTest, MapContainerFirstFrameAfterPvpShowsThePvpPanel) {
    gm->m_IsPVP = true;
    OpenMap();
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/UGUIPVPScreenPanel"));
}

TEST_F(CampaignTest, GrindAndTrialIconsNeedTierTwoOrALevelAboveThree) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    Level(3);
    OpenMap();
    EXPECT_EQ(Icons(), (Strings{"t1_p4", "t1_p5"})) << "level 3 in tier 1: no grind, no try-before-buy";
    Level(4);
    Map().PopulateMissionsForTier(1);
    EXPECT_EQ(Icons(), (Strings{"t1_p4", "t1_p5", "t1_gh1", "t1_ga1", "t1_tbb"})) << "one grind per altitude";
    EXPECT_TRUE(Map().m_randomHALAGrindKey == "t1_gh1" || Map().m_randomHALAGrindKey == "t1_ga1");
    Tier(2, 1);
    Level(1);
    Map().PopulateMissionsForTier(2);
    EXPECT_EQ(Icons(), (Strings{"t2_p1", "t2_p2", "t2_g1"})) << "above tier 1 grinds show at any level";
}

TEST_F(CampaignTest, TheGrindIconIsTheOneAfterTheLastPlayedWrappingAround) {
    auto progress = Tier(1, 1);
    OpenMap();
    Level(5);  // after showing: the level-up check on showing would change it
    const std::pair<std::string, std::string> cases[] = {
        {"", "t1_ga1"}, {"t1_ga1", "t1_ga2"}, {"t1_ga2", "t1_ga3"}, {"t1_ga3", "t1_ga1"}};
    for (const auto& [last, shown] : cases) {
        progress->m_lastPlayerGrindLA = last;
        Map().PopulateMissionsForTier(1);
        EXPECT_NE(Icon(shown), nullptr) << "after '" << last << "'";
        int grinds = 0;
        for (auto& key : Icons()) grinds += key.rfind("t1_ga", 0) == 0;
        EXPECT_EQ(grinds, 1) << last;
    }
    progress->m_lastPlayerGrindLA = "retired_grind";
    Map().PopulateMissionsForTier(1);
    for (auto& key : Icons())
        EXPECT_NE(key.rfind("t1_ga", 0), 0u) << "an unknown last key gives no icon: " << key;
}

TEST_F(CampaignTest, BelowTutorialState508OnlyTheCurrentClusterProgressionShows) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    Tutorial(409);
    OpenMap();
    Level(5);
    Map().PopulateMissionsForTier(1);
    EXPECT_EQ(Icons(), (Strings{"t1_p4", "t1_p5"}));
    Tutorial(508);
    Map().PopulateMissionsForTier(1);
    EXPECT_EQ(Icons().size(), 5u) << "from 508 on, grind and trial icons join";
}

TEST_F(CampaignTest, TutorialRepairReopensTheTutorialMissions) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    Tutorial(401);
    OpenMap();
    auto progress = gm->m_playerProfile->GetTierDataOfPlayer(1);
    EXPECT_EQ(progress->m_completedMissions, (Strings{"ftue_1"}));
    EXPECT_EQ(gm->m_playerProfile->CurrentClusterIndex(), 2);
}

TEST_F(CampaignTest, IconsAtTheirAnchorsAndNamedByTheirMissions) {
    OpenMap();
    auto* icon = Icon("ftue_2");
    ASSERT_NE(icon, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(20, 10));
    EXPECT_EQ(icon->transform()->parent()->gameObject()->name(), "Icons");
}

/// Colours by threat rating: the low-altitude aircraft of 80 with a rocket of 30 and a bomb of 50.
TEST_F(CampaignTest, PremiumSlotsAreLeftOutOfTheRatingThatPicksTheIconColours) {
    auto& profile = *gm->m_playerProfile;
    auto& wh = *gm->m_dataWarehouse;
    profile.AddVehicleToInventory(*wh.m_vehicleDataManager.GetVehicleForKey("la_1"));
    profile.SetEquippedVehicleLA("la_1");
    for (const char* w : {"rk_1", "bm_1"}) {
        profile.AddWeaponToInventory(*wh.m_weaponDataManager.GetWeaponForKey(w));
        profile.SetEquippedWeapon(w);
    }
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    OpenMap();
    const engine::Color low(0.2f, 0.2f, 0.2f, 1), category(0, 1, 0, 1);
    auto bg = [&](const char* key) { return IconCtl(key)->m_missionIconBG->color; };
    EXPECT_EQ(bg("t1_p4"), low) << "110 against 120";
    EXPECT_EQ(bg("t1_p5"), category) << "110 against 60";
    auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey("t1_p4");
    mission->m_requiredThreatRating = 110;
    MessageManagerScript::WeaponVehicleUpgradeComplete();
    EXPECT_EQ(bg("t1_p4"), category) << "exactly the required rating matches";
    mission->m_requiredVehicleType = eVehicleType::ANY;
    mission->m_requiredThreatRating = 1000;
    MessageManagerScript::WeaponVehicleUpgradeComplete();
    EXPECT_EQ(bg("t1_p4"), category) << "a mission for any aircraft always matches";
}

TEST_F(CampaignTest, TheFocusSelectsAndPansWithoutOpeningTheBriefingAndAChosenIconOpensIt) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    OpenMap();
    Frames(40, 0.05);
    EXPECT_EQ(Map().m_currentSelectedMissionIcon.get(), Icon("t1_p5")) << "the lower required rating first";
    EXPECT_TRUE(IconCtl("t1_p5")->m_rippleIsOn);
    // t1_p5 is the 5th anchor: (50, 25); centre offset (100, 0).
    EXPECT_EQ(ContentPosition(), engine::Vector3(50, -25, 0));
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif"));
    EXPECT_FALSE(Map().m_isZoomedIn);

    Icon("t1_p4")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frames(40, 0.05);
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif"));
    EXPECT_EQ(gm->m_CurrentSelectedMission->m_key, "t1_p4");
    EXPECT_TRUE(Map().m_isZoomedIn);
    EXPECT_FALSE(IconCtl("t1_p5")->m_rippleIsOn) << "the group turned the previous icon off";
    EXPECT_FALSE(Icon("t1_p5")->activeSelf()) << "the other icons hide while zoomed in";
    EXPECT_EQ(ContentPosition(), engine::Vector3(-50 - 40, 20 - 20, 0));
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/Map/ZoomOut"));

    Map().MapZoomOut();
    Frames(20, 0.05);
    EXPECT_TRUE(Icon("t1_p5")->activeSelf());
    EXPECT_EQ(ContentPosition(), engine::Vector3(100 - 40, -20, 0));
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/Map/ZoomOut"));
}

}  // namespace
