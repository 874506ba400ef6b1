#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engagement/InitiateADRewards.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "missions/MissionManagerScript.h"
#include "missions/RewardScreenController.h"
#include "online/account/AsyncController.h"
#include "store/rewards/MultiplierReward.h"
#include "store/rewards/RewardPreference.h"
#include "support/EngineTest.h"

namespace {

using State = MissionManagerScript::MissionState;

/// The shipped menu scene opened on the reward screen after a campaign mission, with the shipped reward
/// rules written to their caches as a start-up does.
class RewardScreenSceneTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        using namespace std::chrono;
        engine::PlayerPrefs::DeleteAll();
        engine::WallClock::Freeze(sys_days{2026y / 12 / 26} + hours(10));
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::SceneManager::SetScenesFolder(std::string(HOVREN_ASSETS_DIR) + "/scenes");
        auto* holder = engine::GameObject::Create("GlobalManager");
        engine::Object::DontDestroyOnLoad(holder);
        gm = holder->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        gm->RefreshOnlineLocalizationData();
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        auto* raw = engine::GameObject::Create("RawDataHandler")->AddComponent<RawDataHandler>();
        engine::Object::DontDestroyOnLoad(raw->gameObject());
        timers = std::make_shared<TimerManager>(engine::WallClock::Now());
        timers->Init();
        AsyncController::Instance().m_timeManager = timers;
        ASSERT_TRUE(InitiateADRewards::Apply());
    }
    void TearDown() override {
        engine::World::Reset();
        RewardPreference().ApplyLimits();
        engine::WallClock::UseSystem();
        engine::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    RewardScreenController* Open(const std::string& mission) {
        gm->m_CurrentSelectedMission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(mission);
        EXPECT_NE(gm->m_CurrentSelectedMission, nullptr) << mission;
        gm->lastmissionState = State::Completed;
        MissionManagerScript::SetMissionState(State::Completed);
        RawDataHandler::Instance()->ForceState = "UGUIResultScreenPanel";
        EXPECT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
        Frames(2);
        // The result view comes first; its next opens the reward screen.
        auto* next = engine::GameObject::Find("Canvas/UGUIResultScreenPanel/PVEResult/Common/Next");
        EXPECT_TRUE(next && next->activeInHierarchy());
        if (next) next->GetComponent<engine::Button>()->Press();
        Frames(2);
        return engine::FindObjectOfType<RewardScreenController>(true);
    }

    GlobalManager* gm = nullptr;
    std::shared_ptr<TimerManager> timers;
};

TEST_F(RewardScreenSceneTest, TheShippedPanelOffersTheVideoOnlyForAMissionWithAMultiplierAndCountsThePress) {
    auto* screen = Open("T1_C1_P1_HA_Annihilate");  // x 2 in the shipped rules
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isActiveAndEnabled());
    EXPECT_TRUE(screen->videoRewardAvaliable);
    ASSERT_TRUE(screen->videoAdBtn);
    EXPECT_TRUE(screen->videoAdBtn->activeInHierarchy());
    ASSERT_EQ(screen->multiplierRewards.size(), 1u);
    auto* rule = dynamic_cast<MultiplierReward*>(screen->multiplierRewards.front().get());
    ASSERT_NE(rule, nullptr);
    EXPECT_FLOAT_EQ(rule->amount, 2.0f);
    EXPECT_FLOAT_EQ(
        rule->baseGrind,
        static_cast<float>(
            gm->m_CurrentSelectedMission->MissionReward().CurrencyReward().GetNonZeroCurrency().value));

    screen->videoAdBtn->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(screen->videoRewardAvaliable);
    EXPECT_FALSE(screen->continueBtn->GetComponent<engine::Button>()->interactable())
        << "continue waits for the video";
    EXPECT_EQ(rule->attemptCount, 1) << "the press counts against the limit of one";

    screen = Open("ftue_1");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->videoRewardAvaliable);
    EXPECT_FALSE(screen->videoAdBtn->activeInHierarchy());
}

}  // namespace
