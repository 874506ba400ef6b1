#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engagement/InitiateADRewards.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionManagerScript.h"
#include "missions/RewardScreenController.h"
#include "online/account/AsyncController.h"
#include "store/rewards/MultiplierReward.h"
#include "store/rewards/PVEConsumableReward.h"
#include "store/rewards/RewardPreference.h"
#include "store/rewards/Rewarder.h"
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

// The reward screen's bound widgets: its title repeats the mission report's as that changes, its vault notice
// reads as the header's, the result titles read their localised keys, and its no-reward notice shows only
// while the reward reads 0.
TEST_F(RewardScreenSceneTest, TheRewardScreensBoundWidgetsFollowTheReportTheHeaderAndTheReward) {
    ASSERT_NE(Open("T1_C1_P1_HA_Annihilate"), nullptr);
    // Found from the canvas, shown or not (the report and the header are hidden behind the reward screen).
    auto* canvas = engine::GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto under = [&](const std::string& path) {
        auto* t = canvas->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    };
    auto text = [&](const std::string& path) {
        auto* go = under(path);
        return go ? go->GetComponent<engine::Text>() : nullptr;
    };
    const std::string root = "UGUIResultScreenPanel/";
    auto* title = text(root + "RewardScreen/Title");
    auto* report = text(root + "PVEResult/Common/Title");
    ASSERT_TRUE(title && report);
    report->SetText("Strike report");
    Frames(1);
    EXPECT_EQ(title->text(), "Strike report");
    EXPECT_EQ(text(root + "RewardScreen/Wallet/VaultFull")->text(), text("Header/VaultFull")->text());
    for (const auto& [title, shown] :
         {std::pair{"PVEResult/Victory/Title", "VICTORY"}, std::pair{"PVPResult/Defeat/Title", "DEFEAT"}}) {
        // A copy made active reads its key when created, as the title does when its view first shows.
        auto* copy = engine::Instantiate(under(root + title));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetComponent<engine::Text>()->text(), shown) << title;
        engine::Object::DestroyImmediate(copy);
    }

    auto* reward = text(root + "RewardScreen/PVE/Reward");
    auto* none = under(root + "RewardScreen/PVE/NoReward");
    ASSERT_TRUE(reward && none);
    Frames(300);  // the count-up ends on the mission's reward
    EXPECT_NE(reward->text(), "0");
    EXPECT_FALSE(none->activeSelf());
    reward->SetText("0");
    Frames(1);
    EXPECT_TRUE(none->activeSelf());
    reward->SetText("10");
    Frames(1);
    EXPECT_FALSE(none->activeSelf());
}

// The objective rows come in transparent with their status hidden; the reveal fades them in from the last
// row to the first, one every 0.3 seconds (the reveal clip's step), each over 0.3 seconds, and shows each
// row's status once its fade is done.
TEST_F(RewardScreenSceneTest, TheObjectiveRowsFadeInFromTheLastOneEveryStepAndThenShowTheirStatus) {
    for (int i = 0; i < 3; ++i)
        gm->m_ResultScreenObjectives.push_back({true, "Tank", 1.0f, 1.0f, "key_objective"});
    auto* screen = Open("T1_C1_P1_HA_Annihilate");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->m_lstObjectives.size(), 3u);
    std::vector<engine::CanvasGroup*> groups;
    std::vector<engine::GameObject*> statuses;
    for (auto& row : screen->m_lstObjectives) {
        groups.push_back(row->GetComponent<engine::CanvasGroup>());
        ASSERT_NE(groups.back(), nullptr) << row->name();
        auto* status = row->transform()->Find("Status");
        ASSERT_NE(status, nullptr);
        statuses.push_back(status->gameObject());
    }
    constexpr double kFrame = 1.0 / 60.0;
    std::vector<int> started(3, -1), done(3, -1), shown(3, -1);
    for (int frame = 0; frame < 180; ++frame) {
        for (std::size_t i = 0; i < 3; ++i) {
            if (started[i] < 0 && groups[i]->alpha > 0.0f) started[i] = frame;
            if (done[i] < 0 && groups[i]->alpha >= 1.0f) done[i] = frame;
            if (shown[i] < 0 && statuses[i]->activeSelf()) shown[i] = frame;
            if (shown[i] < 0) {
                EXPECT_LT(groups[i]->alpha, 1.0f) << "row " << i << " frame " << frame;
            }
        }
        Frames(1, kFrame);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(started[i], 0);
        ASSERT_GE(done[i], 0);
        EXPECT_NEAR((done[i] - started[i]) * kFrame, 0.3, 2.5 * kFrame) << "the fade's length";
        EXPECT_NEAR(shown[i], done[i], 1) << "the status shows when the fade ends";
    }
    EXPECT_NEAR((started[1] - started[2]) * kFrame, 0.3, 1.5 * kFrame) << "the last row first";
    EXPECT_NEAR((started[0] - started[1]) * kFrame, 0.3, 1.5 * kFrame);
}

// The shipped campaign rule of "T1_C1_P1_HA_Annihilate" is due from its second win (2 to 3 wins): each win's
// continue leads to a map built afresh, which counts the win and offers the consumables at the second.
TEST_F(RewardScreenSceneTest, EachWonMissionCountsOnTheFreshMapAndTheRulesSecondWinIsOffered) {
    auto offered = [] {
        auto* popups = PopupController::Instance();
        if (!popups) return false;
        for (const auto& p : popups->popUpHistory)
            if (p && p->name() == "PVEADRewardPopUp(Clone)") return true;
        return false;
    };
    for (int win = 1; win <= 2; ++win) {
        SCOPED_TRACE(win);
        auto* screen = Open("T1_C1_P1_HA_Annihilate");
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->continueBtn);
        Frames(300);  // the reward's count-up; continue follows it
        ASSERT_TRUE(screen->continueBtn->activeInHierarchy());
        screen->continueBtn->GetComponent<engine::Button>()->Press();
        Frames(2);
        auto* holder = engine::GameObject::Find("Canvas/UGUIMapScreen/Map/PVERewarder");
        ASSERT_TRUE(holder && holder->activeInHierarchy());
        const auto& rules = holder->GetComponent<Rewarder>()->rewards;
        ASSERT_FALSE(rules.empty());
        auto* rule = dynamic_cast<PVEConsumableReward*>(rules.front().get());
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->attemptCount, win);
        EXPECT_EQ(offered(), win == 2);
    }
}

// The map lists the free consumable reward's rules read from their cache, one row each with its amount.
TEST_F(RewardScreenSceneTest, TheMapListsTheFreeRewardsRulesWithTheirAmounts) {
    RawDataHandler::Instance()->ForceState = "UGUIMapScreen";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
    Frames(2);
    auto* holder = engine::GameObject::Find("Canvas/UGUIMapScreen/Map/PVERewarder");
    auto* rows = engine::GameObject::Find("Canvas/UGUIMapScreen/Map/FreeRewardRows");
    ASSERT_TRUE(holder && rows);
    ASSERT_TRUE(rows->activeInHierarchy());
    const auto& rules = holder->GetComponent<Rewarder>()->rewards;
    ASSERT_FALSE(rules.empty()) << "the shipped rules are in the cache";
    ASSERT_EQ(rows->transform()->childCount(), static_cast<int>(rules.size()));
    for (int i = 0; i < rows->transform()->childCount(); ++i) {
        SCOPED_TRACE(i);
        auto* rule = dynamic_cast<PVEConsumableReward*>(rules[i].get());
        ASSERT_NE(rule, nullptr);
        auto* label = rows->transform()->GetChild(i)->gameObject()->GetComponent<engine::Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), std::to_string(rule->amount));
    }
}

}  // namespace
