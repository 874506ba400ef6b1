#include <gtest/gtest.h>

#include "core/events/MessageManagerScript.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engine/animation/Animation.h"
#include "engine/platform/InputDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/AppRatingLikeUsManager.h"
#include "missions/FTUERewardScreen.h"
#include "missions/MissionManagerScript.h"
#include "missions/ResultScreenObjectiveTemplate.h"
#include "missions/RewardScreenController.h"
#include "missions/TutorialManager.h"
#include "pvp/UpgradeTierData.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using State = MissionManagerScript::MissionState;
using TS = TutorialManager::TutorialState;

/// The game state on the built-in catalogue with a selected mission worth 400 grind and 20 XP, and the
/// reward screen (inactive until Show).
class RewardScreenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        mission = std::make_shared<MissionData>();
        mission->m_key = "reward_test_mission";
        mission->MissionReward().CurrencyReward() = CurrencyHolder(400, 0, 0);
        mission->MissionReward().m_playerXPAmount = 20;
        gm->m_CurrentSelectedMission = mission;
        screenObject = GameObject::Create("UGUIRewardScreen");
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<RewardScreenController>();
        screen->PVECurrencyValueTxt = GameObject::Create("Amount")->AddComponent<engine::Text>();
        screen->m_playerIntel = GameObject::Create("Intel")->AddComponent<engine::Text>();
    }
    void TearDown() override {
        MissionManagerScript::SetMissionState(State::Invalid);
        EngineTest::TearDown();
    }
    void Show(State state) {
        gm->lastmissionState = state;
        MissionManagerScript::SetMissionState(state);
        screenObject->SetActive(true);
        Frames(1);
    }
    int Grind() const { return gm->m_playerProfile->Wallet()->m_grindCurrency; }
    int Xp() const { return gm->m_playerProfile->PlayerData()->m_xpAmount; }

    GlobalManager* gm = nullptr;
    std::shared_ptr<MissionData> mission;
    GameObject* screenObject = nullptr;
    RewardScreenController* screen = nullptr;
};

TEST_F(RewardScreenTest, AWinPaysTheRewardAndTheXpOnContinue) {
    const int grind = Grind(), xp = Xp();
    Show(State::Completed);
    EXPECT_EQ(screen->PVECurrencyValueTxt->text(), "400");
    screen->GoToPVP();
    EXPECT_EQ(Grind(), grind + 400);
    EXPECT_EQ(Xp(), xp + 20);
    EXPECT_EQ(gm->m_playerProfile->LastPlayedMission(), "reward_test_mission");
}

TEST_F(RewardScreenTest, ALossPaysNothingButStillEndsTheMission) {
    const int grind = Grind(), xp = Xp();
    Show(State::Failed_TimeExpired);
    screen->GoToPVP();
    EXPECT_EQ(Grind(), grind);
    EXPECT_EQ(Xp(), xp);
    EXPECT_EQ(gm->m_playerProfile->LastPlayedMission(), "reward_test_mission");
}

TEST_F(RewardScreenTest, TheFirstTutorialMissionShowsItsFixedRewardAndMovesOn) {
    auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
    for (TS s : {TS::VICTORY_1, TS::REWARDS_CURRENCY_INFO, TS::PVP_LEVEL_2}) {
        auto& step = tutorial->tutorialSteps.emplace_back();
        step.state = s;
        step.nextTutorialTriggerType = TutorialManager::TutorialSection::NextTriggerType::EventTrigger;
    }
    tutorial->GoToState(TS::VICTORY_1, false, false);
    Show(State::Completed);
    EXPECT_EQ(screen->rewardGrindValue, 250);
    EXPECT_EQ(screen->rewardXPValue, 5);
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARDS_CURRENCY_INFO);
}

TEST_F(RewardScreenTest, AnIntelRewardIsLoweredToTheVaultsFreeSpace) {
    // A vault of 1000 for the player's economy upgrade.
    auto& tiers = gm->m_dataWarehouse->m_pvpProgressionManager.m_upgradeData;
    EconomyProgressionData vault;
    vault.m_key = "reward_test_vault";
    vault.m_vaultCapacity = 1000;
    tiers.emplace_back().m_economyUpgradeData.push_back(vault);
    gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = vault.m_key;
    const int capacity = 1000;
    mission->MissionReward().CurrencyReward() = CurrencyHolder(0, 0, 300);
    gm->m_playerProfile->Wallet()->m_intelCurrency = capacity - 100;
    Show(State::Completed);
    ASSERT_EQ(screen->rewardGrindValue, 300);
    screen->HudCurrencyAnimation(1.0f);
    EXPECT_EQ(screen->rewardGrindValue, 100);
    screen->GiveReward();
    EXPECT_EQ(gm->m_playerProfile->Wallet()->m_intelCurrency, capacity);
    tiers.pop_back();
}

TEST_F(RewardScreenTest, BossWinsInARowAlternateTheRatingAndLikeUsPrompts) {
    // A rating prompt was shown once: the count decides between the two at each qualifying win.
    gm->m_AppRatingManager = std::make_shared<AppRatingLikeUsManager>("Rate");
    gm->m_AppRatingManager->m_popUpCount = 1;
    gm->m_AppLikeUsManager = std::make_shared<AppRatingLikeUsManager>("FacebookLike");
    mission->m_missionCategory = eMissionCategory::Progression;
    Show(State::Completed);
    EXPECT_EQ(DataSaveUtility::Instance().GetInt("BOSSCNT", -1), 0) << "created with 0";
    mission->m_missionCategory = eMissionCategory::Boss;
    for (int expected : {1, 2, 3}) {
        screen->CheckRatingorLikeusPopups();
        EXPECT_EQ(DataSaveUtility::Instance().GetInt("BOSSCNT", -1), expected);
    }
    EXPECT_EQ(CountLogged("rating prompt tried"), 2) << "the odd counts";
    EXPECT_EQ(CountLogged("like-us prompt tried"), 2) << "0 and 2";
    mission->m_missionCategory = eMissionCategory::Grind;
    screen->CheckRatingorLikeusPopups();
    EXPECT_EQ(DataSaveUtility::Instance().GetInt("BOSSCNT", -1), 3) << "grind wins do not count";
}

TEST_F(RewardScreenTest, ACounterStepsByItsTargetOverTheFrames) {
    Show(State::Completed);
    auto* label = GameObject::Create("Label")->AddComponent<engine::Text>();
    Frames(1, 0.02);
    screen->StartCoroutine(screen->NumberAnimation(label, 500, 1.0f, nullptr, 0));
    EXPECT_EQ(label->text(), "10") << "50 frames a second: 500 in steps of 10";
    Frames(1, 0.02);
    EXPECT_EQ(label->text(), "20");
    Frames(60, 0.02);
    EXPECT_EQ(label->text(), "500");
}

TEST_F(RewardScreenTest, TheShippedRevealCountsTheRewardThenOffersContinue) {
    screen->continueBtn = GameObject::Create("Continue");
    screen->continueBtn->SetActive(false);
    screen->XPValueTxt = GameObject::Create("XP")->AddComponent<engine::Text>();
    auto* anim = screenObject->AddComponent<engine::Animation>();
    anim->SetClip(engine::Resources::Load<engine::AnimationClip>("Animations/RewardScreen/PVEResultReveal"));
    ASSERT_NE(anim->clip(), nullptr);
    int counted = 0;
    screen->PVEevent1.AddListener([&] { ++counted; });
    Show(State::Completed);
    Frames(30, 0.02);  // 0.6 s: the counters run, the buttons wait
    EXPECT_FALSE(screen->continueBtn->activeSelf());
    Frames(100, 0.02);
    EXPECT_TRUE(screen->continueBtn->activeSelf()) << "the reveal ends by showing continue";
    EXPECT_EQ(screen->PVECurrencyValueTxt->text(), "400");
    EXPECT_EQ(screen->XPValueTxt->text(), "20");
    EXPECT_EQ(counted, 1) << "the reward counter's end is announced once";
}

TEST_F(RewardScreenTest, ObjectiveRowsAreRevealedFromTheLastOne) {
    std::vector<engine::Image*> status;
    for (int i = 0; i < 3; ++i) {
        auto* row = GameObject::Create("objective" + std::to_string(i));
        row->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
        auto* t = row->AddComponent<ResultScreenObjectiveTemplate>();
        t->m_ObjectiveStatus_Img = GameObject::Create("Status")->AddComponent<engine::Image>();
        t->m_ObjectiveStatus_Img->gameObject()->SetActive(false);
        status.push_back(t->m_ObjectiveStatus_Img.get());
        screen->m_lstObjectives.push_back(row);
    }
    Show(State::Completed);
    screen->CheckForMissionObjectivesAnimation(0.5f);
    Frames(20, 0.02);  // 0.4 s: the last row has faded in
    EXPECT_TRUE(status[2]->gameObject()->activeSelf());
    EXPECT_FALSE(status[1]->gameObject()->activeSelf());
    Frames(25, 0.02);  // 0.9 s
    EXPECT_TRUE(status[1]->gameObject()->activeSelf());
    EXPECT_FALSE(status[0]->gameObject()->activeSelf());
    Frames(25, 0.02);  // 1.4 s
    EXPECT_TRUE(status[0]->gameObject()->activeSelf());
    EXPECT_EQ(CountLogged("Animation for =objective0"), 1);
}

/// The tutorial reward popup opened after the second tutorial mission.
class TutorialRewardPopupTest : public RewardScreenTest {
protected:
    void SetUp() override {
        RewardScreenTest::SetUp();
        engine::InputDriver::Reset();
        tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
        for (TS s : {TS::REWARD_2, TS::REWARD_2_VEHICLE_1_DESC_1, TS::REWARD_2_VEHICLE_2_DESC_2,
                     TS::S3_GO_TO_HOMESCREEN}) {
            auto& step = tutorial->tutorialSteps.emplace_back();
            step.state = s;
            step.nextTutorialTriggerType = TutorialManager::TutorialSection::NextTriggerType::EventTrigger;
        }
        tutorial->GoToState(TS::REWARD_2, false, false);
        raw = GameObject::Create("RawData")->AddComponent<RawDataHandler>();
        popupObject = GameObject::Create("FTUERewardScreen(New)");
        popupObject->SetActive(false);
        popup = popupObject->AddComponent<FTUERewardScreen>();
        popup->m_VehicleRewards = GameObject::Create("VehicleRewards");
        popup->m_VehicleRewards->SetActive(false);
        popup->m_ContinueButton = GameObject::Create("Continue");
        popup->m_ContinueButton->SetActive(false);
        popupObject->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        engine::InputDriver::Reset();
        RewardScreenTest::TearDown();
    }
    void Tap() {
        engine::InputDriver::TouchBegin(0, engine::Vector2(100, 100));
        Frames(1);
        engine::InputDriver::TouchEnd(0);
        Frames(1);
    }
    TutorialManager* tutorial = nullptr;
    RawDataHandler* raw = nullptr;
    GameObject* popupObject = nullptr;
    FTUERewardScreen* popup = nullptr;
};

TEST_F(TutorialRewardPopupTest, ATapEndsTheDescriptionsAndContinuePaysAndOpensTheHomeScreen) {
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARD_2_VEHICLE_1_DESC_1) << "opening moves 212 on";
    EXPECT_TRUE(popup->m_VehicleRewards->activeSelf());
    Tap();
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARD_2_VEHICLE_2_DESC_2);
    EXPECT_TRUE(popup->m_ContinueButton->activeSelf());
    Tap();
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARD_2_VEHICLE_2_DESC_2) << "a second tap changes nothing";
    const int grind = Grind(), xp = Xp();
    popup->ButtonClickContinue(popupObject);
    EXPECT_EQ(Grind(), grind + 250);
    EXPECT_EQ(Xp(), xp + 5);
    EXPECT_EQ(tutorial->CurrentState(), TS::S3_GO_TO_HOMESCREEN);
    EXPECT_EQ(raw->ForceState, "UGUIHomeScreenPanel");
}

TEST_F(TutorialRewardPopupTest, TheBackKeyOnlyToasts) {
    engine::InputDriver::TapKey(engine::KeyCode::Escape);
    Frames(2);
    EXPECT_EQ(CountLogged("trying to start google native popup"), 1);
    EXPECT_EQ(tutorial->CurrentState(), TS::REWARD_2_VEHICLE_1_DESC_1);
    EXPECT_FALSE(popup->m_ContinueButton->activeSelf());
}

}  // namespace
