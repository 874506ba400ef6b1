#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PvPGameStateFixture.h"
#include "core/state/RawDataHandler.h"
#include "engagement/AdMediationManager.h"
#include "engagement/InitiateADRewards.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionManagerScript.h"
#include "store/rewards/PVPConsumableReward.h"
#include "store/rewards/RewardPreference.h"
#include "store/rewards/Rewarder.h"
#include "support/RecordingAdSdk.h"

namespace {

constexpr const char* kAdvertRewardPvpRewarder = "Canvas/UGUIMapScreen/Map/PVPRewarder";
constexpr const char* kAdvertRewardPveRewarder = "Canvas/UGUIMapScreen/Map/PVERewarder";
constexpr const char* kAdvertRewardOffer = "PVPADRewardPopUp(Clone)";

/// The shipped menu scene after PvP attacks, with the shipped reward rules written to their caches as a
/// start-up does and a rewarded-video network that records: each attack's result screen continues to the map.
class PvPAdvertRewardSceneTest : public pvptest::PvPGameStateTest {
protected:
    void SetUp() override {
        PvPGameStateTest::SetUp();
        MakeMenuGameState();
        adapter = testsupport::RecordingAdSdk::CreateAsTheOnlyNetworkInIndia();
        ASSERT_TRUE(InitiateADRewards::Apply());
    }
    void TearDown() override {
        engine::World::Reset();
        RewardPreference().ApplyLimits();
        PvPGameStateTest::TearDown();
    }

    /// A PvP attack that ended in `state`: the menu opens on its result screen, whose next and continue lead
    /// to the map.
    void Attack(MissionManagerScript::MissionState state) {
        gm->m_IsPVP = true;
        gm->m_currentOpponentProfile = std::make_shared<PlayerProfile>();
        gm->lastmissionState = state;
        RawDataHandler::Instance()->ForceState = "UGUIResultScreenPanel";
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
        Frames(1);
        Press("Canvas/UGUIResultScreenPanel/PVPResult/Common/Next");
        Seconds(4);  // the counts and stamps of the reward screen
        Press("Canvas/UGUIResultScreenPanel/RewardScreen/PVP/Buttons/Continue");
        Frames(2);
        ASSERT_EQ(Mainscript::ActiveScreen, "UGUIMapScreen");
        gm->m_IsPVP = false;
    }
    void Press(const char* path) {
        auto* go = engine::GameObject::Find(path);
        ASSERT_TRUE(go && go->activeInHierarchy()) << path;
        go->GetComponent<engine::Button>()->Press();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60), 1.0 / 60); }
    /// The offer is open: the popup service holds it.
    static bool Offered() {
        auto* popups = PopupController::Instance();
        if (!popups) return false;
        for (const auto& p : popups->popUpHistory)
            if (p && p->name() == kAdvertRewardOffer) return true;
        return false;
    }
    static Rewarder* RewarderAt(const char* path) {
        auto* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<Rewarder>() : nullptr;
    }
    int Count(TypeInfoScript::ConsumableType type) const { return profile->GetConsumableCount(type); }

    testsupport::RecordingAdSdk* adapter = nullptr;
};

// The shipped rules share one target drawn from the first rule's bounds (3 to 5, plus a buffer of 1) and
// count won attacks only: the offer comes with the target's win, not before, and a watched video pays one
// of the two rules' consumables.
TEST_F(PvPAdvertRewardSceneTest, TheMapOffersTheConsumablesAfterTheRulesCountOfWonAttacksAndAVideoPaysThem) {
    for (int seed : {1, 7}) {
        SCOPED_TRACE(seed);
        engine::PlayerPrefs::DeleteKey(std::string(Rewarder::kCountersKeyPrefix) + "PVPConsumableReward");
        engine::Random::InitState(seed);
        Attack(MissionManagerScript::MissionState::Failed_HovrenKilled);
        auto* rewarder = RewarderAt(kAdvertRewardPvpRewarder);
        ASSERT_NE(rewarder, nullptr);
        ASSERT_EQ(rewarder->rewards.size(), 2u);
        auto* first = dynamic_cast<PVPConsumableReward*>(rewarder->rewards[0].get());
        ASSERT_NE(first, nullptr);
        const int target = first->deliveryTarget;
        ASSERT_GE(target, 4);
        ASSERT_LE(target, 6);
        EXPECT_EQ(first->attemptCount, 0) << "a lost attack is not counted";
        EXPECT_FALSE(Offered());
        for (int win = 1; win < target; ++win) {
            Attack(MissionManagerScript::MissionState::Completed);
            EXPECT_EQ(
                dynamic_cast<PVPConsumableReward*>(RewarderAt(kAdvertRewardPvpRewarder)->rewards[0].get())
                    ->attemptCount,
                win);
            EXPECT_FALSE(Offered()) << "win " << win << " of " << target;
        }
        const int before = Count(TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE) +
                           Count(TypeInfoScript::ConsumableType::LA_MGDAMAGE);
        Attack(MissionManagerScript::MissionState::Completed);
        ASSERT_TRUE(Offered()) << "win " << target << " of " << target;
        const int videos = adapter->CountCalls("ShowVideoAd");
        Press((std::string(kAdvertRewardOffer) + "/Watch").c_str());
        ASSERT_EQ(adapter->CountCalls("ShowVideoAd"), videos + 1);
        EXPECT_EQ(Count(TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE) +
                      Count(TypeInfoScript::ConsumableType::LA_MGDAMAGE),
                  before)
            << "nothing before the video ends";
        KVPlugins::AdMediation::AdMediationManager::OnAdRequestSuccess("", 0, false);
        EXPECT_EQ(Count(TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE) +
                      Count(TypeInfoScript::ConsumableType::LA_MGDAMAGE),
                  before + 1);
        Seconds(1);
        EXPECT_FALSE(Offered()) << "the claim closes the offer";
        // The claim starts a new round.
        Attack(MissionManagerScript::MissionState::Completed);
        EXPECT_FALSE(Offered());
    }
}

// Each map rewarder has its rules when it first answers: a reward that is due is offered as the map opens,
// not at the rewarder's first periodic tick.
TEST_F(PvPAdvertRewardSceneTest, TheMapsRewardersAnswerWithTheirRulesAtTheirFirstEnable) {
    engine::Random::InitState(3);
    Attack(MissionManagerScript::MissionState::Completed);
    const int target =
        dynamic_cast<PVPConsumableReward*>(RewarderAt(kAdvertRewardPvpRewarder)->rewards[0].get())
            ->deliveryTarget;
    for (int win = 2; win <= target; ++win) Attack(MissionManagerScript::MissionState::Completed);
    ASSERT_TRUE(Offered());

    // The game is started again with the reward still due, and the menu opens on the map.
    const char* due = "Loaded : 2, rewardsAvaliable= True";
    const char* none = "Loaded : 2, rewardsAvaliable= False";
    const int dueBefore = CountLogged(due), noneBefore = CountLogged(none),
              emptyBefore = CountLogged("Loaded : 0,");
    RawDataHandler::Instance()->ForceState = "UGUIMapScreen";
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainUI", engine::LoadSceneMode::Single));
    Frames(1);
    EXPECT_EQ(CountLogged(due), dueBefore + 1) << "the PvP rewarder";
    EXPECT_EQ(CountLogged(none), noneBefore + 1) << "the campaign rewarder: no mission won";
    EXPECT_EQ(CountLogged("Loaded : 0,"), emptyBefore);
    EXPECT_TRUE(Offered()) << "before the first tick of 5 s";
    ASSERT_NE(RewarderAt(kAdvertRewardPveRewarder), nullptr);

    // Later ends the round unpaid: the offer closes at once and the count starts again.
    const int before = Count(TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE) +
                       Count(TypeInfoScript::ConsumableType::LA_MGDAMAGE);
    Press((std::string(kAdvertRewardOffer) + "/Later").c_str());
    Frames(1);
    EXPECT_FALSE(Offered());
    auto* rule = dynamic_cast<PVPConsumableReward*>(RewarderAt(kAdvertRewardPvpRewarder)->rewards[0].get());
    EXPECT_EQ(rule->attemptCount, 0);
    EXPECT_EQ(rule->deliveryCount, 0);
    EXPECT_EQ(adapter->CountCalls("ShowVideoAd"), 0);
    EXPECT_EQ(Count(TypeInfoScript::ConsumableType::HA_MISSILEDAMAGE) +
                  Count(TypeInfoScript::ConsumableType::LA_MGDAMAGE),
              before);
}

}  // namespace
