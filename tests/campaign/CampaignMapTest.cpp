/*
 * Exercises the campaign map: which mission icons it puts up for a tier, level and tutorial state,
 * how focus, zoom and taps move it, and which panels and popups it opens. The tests set up the
 * player through fixture helpers such as Tier, Level and Tutorial, call OpenMap and read icons,
 * panels and the content position back. A level or tutorial state changed after OpenMap reaches
 * the icons once PopulateMissionsForTier runs again. Pans, zooms and taps take effect over time,
 * so Frames has to run before their results are read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CampaignFixture.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/PopUp.h"
#include "engine/platform/InputDriver.h"
#include "engine/ui/Image.h"
#include "menu/popups/PopupController.h"
#include "pvp/UpgradeTierData.h"

using namespace campaigntest;

namespace {

TEST_F(CampaignTest, MapContainerOpensThePvpPanelAfterAPvpMissionAndNothingOtherwise) {
    OpenMap();
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/UGUIPVPScreenPanel")) << "no initial child, no PvP flag";
    EXPECT_TRUE(gm->bCheckOnLaunch);
    auto* container = engine::FindObjectOfType<MapScreen>();
    container->GoTo("MiniLoadOut");
    // The repeated call is the case under test: if the container pushed without comparing names,
    // the stack would hold 2 entries here.
    container->GoTo("MiniLoadOut");
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/MiniLoadOut"));
    EXPECT_EQ(container->TemplateStack.size(), 1u)
        << "the same panel again is shown afresh, not stacked twice";
}

TEST_F(CampaignTest, MapContainerFirstFrameAfterPvpShowsThePvpPanel) {
    // Set before OpenMap, because the container decides on its first panel as the screen comes up;
    // no GoTo call follows that could show it later.
    gm->m_IsPVP = true;
    OpenMap();
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/UGUIPVPScreenPanel"));
}

TEST_F(CampaignTest, GrindAndTrialIconsNeedTierTwoOrALevelAboveThree) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    Level(3);
    OpenMap();
    EXPECT_EQ(Icons(), (std::vector<std::string>{"t1_p4", "t1_p5"}))
        << "level 3 in tier 1: no grind, no try-before-buy";
    Level(4);
    // The icons were built for level 3, so the new level shows only after the tier is populated
    // again.
    Map().PopulateMissionsForTier(1);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"t1_p4", "t1_p5", "t1_gh1", "t1_ga1", "t1_tbb"}))
        << "one grind per altitude";
    // The key is picked at random from the two grinds on show, so the test accepts either one.
    EXPECT_TRUE(Map().m_randomHALAGrindKey == "t1_gh1" || Map().m_randomHALAGrindKey == "t1_ga1");
    Tier(2, 1);
    // Lowered to 1 so that the tier alone, and not the level left over from above, lets the grind
    // through.
    Level(1);
    Map().PopulateMissionsForTier(2);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"t2_p1", "t2_p2", "t2_g1"}))
        << "above tier 1 grinds show at any level";
}

TEST_F(CampaignTest, TheGrindIconIsTheOneAfterTheLastPlayedWrappingAround) {
    auto progress = Tier(1, 1);
    OpenMap();
    Level(5);  // after showing: the level-up check on showing would change it
    // Pairs of the last grind played and the one expected next. An empty key starts the ring at
    // its first entry, and t1_ga3, the last, leads back to t1_ga1.
    const std::pair<std::string, std::string> cases[] = {
        {"", "t1_ga1"}, {"t1_ga1", "t1_ga2"}, {"t1_ga2", "t1_ga3"}, {"t1_ga3", "t1_ga1"}};
    for (const auto& [last, shown] : cases) {
        progress->m_lastPlayerGrindLA = last;
        Map().PopulateMissionsForTier(1);
        EXPECT_NE(Icon(shown), nullptr) << "after '" << last << "'";
        int grinds = 0;
        // rfind with position 0 matches only at the start of the key, which makes it a prefix
        // test. The grind t1_gh1 does not begin with t1_ga and so stays out of the count.
        for (auto& key : Icons()) grinds += key.rfind("t1_ga", 0) == 0;
        EXPECT_EQ(grinds, 1) << last;
    }
    // A stored key can name a grind that is no longer in the list. It then has no successor, and
    // the map leaves the icon out instead of starting again at the first.
    progress->m_lastPlayerGrindLA = "retired_grind";
    Map().PopulateMissionsForTier(1);
    for (auto& key : Icons())
        EXPECT_NE(key.rfind("t1_ga", 0), 0u) << "an unknown last key gives no icon: " << key;
}

TEST_F(CampaignTest, BelowTutorialState508OnlyTheCurrentClusterProgressionShows) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    Tutorial(409);
    OpenMap();
    // Level 5 would be enough for grinds and the trial, so the tutorial state is the one thing
    // holding them back in the first check.
    Level(5);
    Map().PopulateMissionsForTier(1);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"t1_p4", "t1_p5"}));
    Tutorial(508);
    Map().PopulateMissionsForTier(1);
    EXPECT_EQ(Icons().size(), 5u) << "from 508 on, grind and trial icons join";
}

TEST_F(CampaignTest, TutorialRepairReopensTheTutorialMissions) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    // The profile claims three finished tutorial missions while the tutorial stands at 401.
    // Opening the map settles the conflict in the tutorial's favour: ftue_2 and ftue_3 are dropped
    // from the completed list so they can be played again.
    Tutorial(401);
    OpenMap();
    auto progress = gm->m_playerProfile->GetTierDataOfPlayer(1);
    EXPECT_EQ(progress->m_completedMissions, (std::vector<std::string>{"ftue_1"}));
    EXPECT_EQ(gm->m_playerProfile->CurrentClusterIndex(), 2);
}

TEST_F(CampaignTest, IconsAtTheirAnchorsAndNamedByTheirMissions) {
    OpenMap();
    auto* icon = Icon("ftue_2");
    ASSERT_NE(icon, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform());
    ASSERT_NE(rect, nullptr);
    // The fixture's anchors lie 10 apart across and 5 apart upwards, so the second mission sits at
    // (2 * 10, 2 * 5).
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(20, 10));
    EXPECT_EQ(icon->transform()->parent()->gameObject()->name(), "Icons");
}

/// Colours by threat rating: the low-altitude aircraft of 80 with a rocket of 30 and a bomb of 50.
TEST_F(CampaignTest, PremiumSlotsAreLeftOutOfTheRatingThatPicksTheIconColours) {
    auto& profile = *gm->m_playerProfile;
    auto& wh = *gm->m_dataWarehouse;
    profile.AddVehicleToInventory(*wh.m_vehicleDataManager.GetVehicleForKey("la_1"));
    profile.SetEquippedVehicleLA("la_1");
    // The aircraft's 80 and the rocket's 30 make 110. The bomb is equipped as well, and if its 50
    // counted, the rating of 160 would pass the 120 of t1_p4 and the first colour check would
    // fail.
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
    // The warehouse hands out the record that the map itself compares against, so changing it here
    // changes the next comparison.
    auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey("t1_p4");
    mission->m_requiredThreatRating = 110;
    // This message makes the existing icons work out their colours again, with no new call to
    // PopulateMissionsForTier.
    MessageManagerScript::WeaponVehicleUpgradeComplete();
    EXPECT_EQ(bg("t1_p4"), category) << "exactly the required rating matches";
    mission->m_requiredVehicleType = eVehicleType::ANY;
    // 1000 is far beyond the rating of 110, so the matching colour can come only from the vehicle
    // type ANY.
    mission->m_requiredThreatRating = 1000;
    MessageManagerScript::WeaponVehicleUpgradeComplete();
    EXPECT_EQ(bg("t1_p4"), category) << "a mission for any aircraft always matches";
}

TEST_F(CampaignTest, TheFocusSelectsAndPansWithoutOpeningTheBriefingAndAChosenIconOpensIt) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    OpenMap();
    // 40 frames of 0.05 seconds are 2 seconds, long enough for the opening focus to pick its icon
    // and finish panning.
    Frames(40, 0.05);
    EXPECT_EQ(Map().m_currentSelectedMissionIcon.get(), Icon("t1_p5")) << "the lower required rating first";
    EXPECT_TRUE(IconCtl("t1_p5")->m_rippleIsOn);
    // t1_p5 is the 5th anchor: (50, 25); centre offset (100, 0).
    EXPECT_EQ(ContentPosition(), engine::Vector3(50, -25, 0));
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif"));
    EXPECT_FALSE(Map().m_isZoomedIn);

    // Switching the toggle on takes the same path as a player's tap. Unlike the opening focus, it
    // must zoom in and open the briefing.
    Icon("t1_p4")->GetComponent<engine::Toggle>()->SetIsOn(true);
    Frames(40, 0.05);
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif"));
    EXPECT_EQ(gm->m_CurrentSelectedMission->m_key, "t1_p4");
    EXPECT_TRUE(Map().m_isZoomedIn);
    EXPECT_FALSE(IconCtl("t1_p5")->m_rippleIsOn) << "the group turned the previous icon off";
    EXPECT_FALSE(Icon("t1_p5")->activeSelf()) << "the other icons hide while zoomed in";
    // The content sits at an offset minus the icon's anchor. Zoomed in, the offset is (-50, 20)
    // and t1_p4, the 4th anchor, is at (40, 20), which gives (-90, 0).
    EXPECT_EQ(ContentPosition(), engine::Vector3(-50 - 40, 20 - 20, 0));
    EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/Map/ZoomOut"));

    Map().MapZoomOut();
    Frames(20, 0.05);
    EXPECT_TRUE(Icon("t1_p5")->activeSelf());
    // Zoomed out, the offset is (100, 0) again but the map stays centred on t1_p4: (100 - 40, 0 -
    // 20) is (60, -20).
    EXPECT_EQ(ContentPosition(), engine::Vector3(100 - 40, -20, 0));
    EXPECT_FALSE(Shown("/Canvas/UGUIMapScreen/Map/ZoomOut"));
}

}  // namespace

namespace {

TEST_F(CampaignTest, AForcedFocusOnAMissionMissingFromTheMapLeavesTheNextTapOpeningTheBriefing) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    // The first key is on the map and serves as the control; the second finds no icon, which is
    // the case where a pending focus could be left behind.
    for (const char* focused : {"t1_p5", "t1_not_on_the_map"}) {
        SCOPED_TRACE(focused);
        OpenMap();
        Frames(40, 0.05);
        ASSERT_FALSE(Shown("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif"));
        Map().ForceFocusOnMission(focused);
        // This flag keeps a focus from zooming and opening the briefing. It has to be down again
        // when the call returns, found or not, or the tap below would be treated as a focus too.
        EXPECT_FALSE(Map().m_disableMapZoomOnStart);
        Icon("t1_p4")->GetComponent<engine::Toggle>()->SetIsOn(true);
        Frames(40, 0.05);
        EXPECT_TRUE(Shown("/Canvas/UGUIMapScreen/UGUICampaignDetailsMissionBreif")) << "the tap opens it";
        EXPECT_EQ(gm->m_CurrentSelectedMission->m_key, "t1_p4");
    }
}

TEST_F(CampaignTest, AFocusStepWithoutAnIconToSelectLeavesTheMapWhereItIs) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    OpenMap();
    Frames(40, 0.05);
    const auto before = ContentPosition();
    // No candidate, and a grind whose anchor exists but whose icon is not on this tier's map.
    Map().m_tierBossMission.clear();
    // With the boss, the mini bosses and, by moving to cluster 9, the progression missions out of
    // the way, the grind key is what the focus falls back on.
    Map().m_tierMiniBossMissions.clear();
    Tier(1, 9);
    Map().m_randomHALAGrindKey = "t2_g1";
    // Guards the setup: if the icon existed, the focus would select it and the checks below would
    // test something else.
    ASSERT_EQ(Icon("t2_g1"), nullptr);
    Map().SetCurrentFocusedMission();
    Frames(40, 0.05);
    EXPECT_EQ(ContentPosition(), before) << "nothing selected, nothing pans";
    EXPECT_FALSE(Map().m_disableMapZoomOnStart);
}

TEST_F(CampaignTest, ABaseNotYetVisitedReturnsTheTutorialToTheEndOfTheCampaignPart) {
    for (bool visitedBefore : {false, true}) {
        SCOPED_TRACE(visitedBefore);
        auto* tutorial = Tutorial(508);
        TutorialManager::TutorialSection end;
        end.state = TutorialManager::TutorialState::PVE_ENDS;
        // The section's visit count is what differs between the rounds, while the profile's own
        // visited flag is false in both. A count of 0 leaves the tutorial at 508, and 1 moves it
        // to 600.
        end.visitCount = visitedBefore ? 1 : 0;
        tutorial->tutorialSteps = {end};
        gm->m_playerProfile->PlayerData()->m_isBaseVisited = false;
        OpenMap();
        EXPECT_EQ(static_cast<int>(TutorialManager::Get()->m_currentState), visitedBefore ? 600 : 508);
    }
}

TEST_F(CampaignTest, TheTutorialTapWaitsForTheMessageToBeTyped) {
    auto* tutorial = Tutorial(304);
    OpenMap();
    ASSERT_TRUE(Map().m_firstFtueMission);
    auto* toggle = Map().m_firstFtueMission->GetComponent<engine::Toggle>();
    ASSERT_FALSE(toggle->isOn());
    // Press and release each get a frame of their own, so the map can see both edges of the tap.
    auto tap = [&] {
        engine::InputDriver::SetButton("Submit", true);
        Frames(1);
        engine::InputDriver::SetButton("Submit", false);
        Frames(1);
    };
    tutorial->m_IsTyping = true;
    tap();
    EXPECT_FALSE(toggle->isOn()) << "a tap while the message is typed is ignored";
    EXPECT_EQ(static_cast<int>(tutorial->m_currentState), 304);
    tutorial->m_IsTyping = false;
    tap();
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(CampaignTest, TheTutorialTapOnTheMapTakesAFingersLiftAsWellAsTheMouseAndSubmit) {
    using engine::InputDriver;
    // Pairs an input's name with a function that presses it on true and lets it go on false, so
    // the same steps run for all three.
    const std::pair<const char*, std::function<void(bool)>> inputs[] = {
        {"finger",
         [](bool down) {
             down ? InputDriver::TouchBegin(0, {400, 300}) : InputDriver::TouchEnd(0);
         }},
        {"mouse", [](bool down) { InputDriver::SetMouseButton(0, down); }},
        {"submit", [](bool down) { InputDriver::SetButton("Submit", down); }},
    };
    for (const auto& [name, press] : inputs) {
        auto* tutorial = Tutorial(304);
        // The tutorial moves on by stepping through this list, so it needs a current step and one
        // to follow. Index 0 is the step for 304 and the release leads to the one for 305.
        tutorial->tutorialSteps.assign(2, {});
        tutorial->tutorialSteps[0].state = TutorialManager::S3_MAPSCREEN_MSG_1;
        tutorial->tutorialSteps[1].state = TutorialManager::S3_MAPSCREEN_MSG_2;
        tutorial->currentIndex = 0;
        OpenMap();
        ASSERT_TRUE(Map().m_firstFtueMission) << name;
        auto* toggle = Map().m_firstFtueMission->GetComponent<engine::Toggle>();
        press(true);
        // Two frames with the input held show that the press alone, however long, does not advance
        // the tutorial.
        Frames(2);
        EXPECT_EQ(static_cast<int>(tutorial->m_currentState), 304) << name << ": held, not yet released";
        press(false);
        Frames(2);
        EXPECT_EQ(static_cast<int>(tutorial->m_currentState), 305) << name;
        EXPECT_TRUE(toggle->isOn()) << name;
    }
}

}  // namespace

namespace {

/// Stands in for the PvP screens' vault popup: keeps the amount it is given by name.
class VaultProbe : public PopUp {
public:
    // -1 means that no amount has been handed over, which keeps a missing call apart from a loss
    // of 0.
    int lost = -1;
    void SetIntelLostAmount(int amount) { lost = amount; }
};

}  // namespace

// Makes the class known by name, so the popup template can ask for it, and the method too, so the
// amount can be delivered by name. Without the method entry, lost would stay at -1.
ENGINE_COMPONENT(VaultProbe) {
    type.Base<PopUp>();
    type.Method("SetIntelLostAmount", &VaultProbe::SetIntelLostAmount);
}

namespace {

TEST_F(CampaignTest, TheVaultPopupShowsTheIntelARewardWouldLose) {
    Popup("VaultLimitLowPopup", "VaultProbe", 2);
    OpenMap();
    auto& wh = *gm->m_dataWarehouse;
    UpgradeTierData tier;
    tier.m_tierIndex = 1;
    EconomyProgressionData row;
    // The capacity is found by matching the profile's upgrade key with a row's key, so both must
    // read eco_1 for the limit of 1000 to apply.
    row.m_key = "eco_1";
    row.m_vaultCapacity = 1000;
    tier.m_economyUpgradeData = {row};
    wh.m_pvpProgressionManager.m_upgradeData = {tier};
    gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = "eco_1";
    auto mission = std::make_shared<MissionData>();
    mission->m_key = "t1_p4";
    mission->m_missionReward->CurrencyReward() = CurrencyHolder(0, 0, 300);
    gm->m_CurrentSelectedMission = mission;
    // The loss is the intel held plus the reward of 300, less the capacity of 1000: 900 gives 200,
    // and a full vault at 1000 loses the whole 300. At 600 the sum is 900 and nothing is lost.
    struct Case {
        int intel;
        int lost;  // -1: no popup
    };
    // 700: the reward fills the vault exactly and loses nothing.
    for (const Case c : {Case{600, -1}, Case{700, -1}, Case{900, 200}, Case{1000, 300}}) {
        SCOPED_TRACE(c.intel);
        *gm->m_playerProfile->Wallet() = CurrencyHolder(0, 0, c.intel);
        Map().InvokeVaultLimitReachedPopUp();
        auto& open = Service().popUpHistory;
        // The history may be empty or end in a popup that no longer exists, so both are checked
        // before the component is fetched.
        auto* popup = open.empty() || !open.back() ? nullptr : open.back()->GetComponent<VaultProbe>();
        EXPECT_EQ(popup ? popup->lost : -1, c.lost);
        if (popup) {
            // Cleared in case the same instance is shown again, when an old amount could hide a
            // missing call.
            popup->lost = -1;
            Service().DeactivatePopup();
        }
        Frames(2);
    }
}

}  // namespace

namespace {

TEST_F(CampaignTest, IconsTakeTheirPicturesAndSizesFromTheMenuServices) {
    Tier(1, 2, {"ftue_1", "ftue_2", "ftue_3"});
    OpenMap();
    // Owns the sprites for the length of the test; the services below are given plain pointers to
    // them.
    std::vector<std::unique_ptr<engine::Sprite>> pictures;
    auto picture = [&] {
        pictures.push_back(engine::Sprite::Create(engine::Rect(0, 0, 8, 8)));
        return pictures.back().get();
    };
    auto& ui = UI();
    ui.m_progressionIcon = picture();
    ui.m_grindIcon = picture();
    ui.m_tbbConsumableIcon = picture();
    ui.m_bossTier1Icon = picture();
    auto* rocketClass = engine::GameObject::Create("RocketClass")->AddComponent<engine::Image>();
    rocketClass->sprite = picture();
    // The class pictures are looked up by position. The trial's weapon class is at index 4, and
    // the empty entries only fill the places before it.
    ui.m_arrWeaponClassIcon = {nullptr, nullptr, nullptr, nullptr, rocketClass};
    auto* laClass = engine::GameObject::Create("LAClass")->AddComponent<engine::Image>();
    laClass->sprite = picture();
    ui.m_arrVehicleClassIcon = {nullptr, laClass};
    ui.m_missionIconDimensions = {{eMissionCategory::Progression, {80, 60}},
                                  {eMissionCategory::Try_Before_Buy, {70, 70}}};
    Level(5);
    Tutorial(508);
    // The icons from OpenMap were made before the pictures were set, and level 5 with state 508 is
    // needed for the grind and the trial to appear at all.
    Map().PopulateMissionsForTier(1);
    Frames(2);
    auto look = [&](const char* key) {
        auto* icon = IconCtl(key);
        auto* rect = dynamic_cast<engine::RectTransform*>(icon->m_missionIcon->transform());
        return std::pair{icon->m_missionIcon->sprite.get(), rect->sizeDelta()};
    };
    EXPECT_EQ(look("t1_p4"), (std::pair{ui.m_progressionIcon.get(), engine::Vector2(80, 60)}));
    EXPECT_EQ(look("t1_gh1"), (std::pair{ui.m_grindIcon.get(), engine::Vector2(50, 50)}))
        << "no configured size: 50 x 50";
    EXPECT_EQ(look("t1_tbb"), (std::pair{rocketClass->sprite.get(), engine::Vector2(70, 70)}))
        << "a weapon trial shows its weapon's class";
    EXPECT_EQ(IconCtl("t1_p4")->m_vehicleIcon->sprite.get(), laClass->sprite.get());
}

}  // namespace
