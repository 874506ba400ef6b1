/*
 * Checks the intel rewards and losses, victory points and skill value that PVPMatchMakingAlgorithm
 * works out, against a small catalogue built in memory. The fixture puts a GlobalManager, the
 * warehouse and the player's profile in place, and the rules work from those shared objects rather
 * than from arguments. A rules object reads the game variables when it is constructed, so a test
 * that sets variables has to do so first. The skill value is reached either by a direct call or
 * through the battle log event, which hands over a list of sessions.
 */
#include <memory>
#include <vector>

#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "pvp/KV_Session.h"
#include "pvp/PVPMatchMakingAlgorithm.h"
#include "support/EngineTest.h"

namespace {

using Sessions = std::vector<std::shared_ptr<KV_Session>>;

/// A game state with a two-tier catalogue: the player's economy row "Eco_2_0" (intel limit 1000) lives in
/// tier 2 while the player's economy record says tier 1, whose own row has the limit 300. The opponent stands
/// in tier 1 with a base rating of `OpponentRating` (its carrier row) and no loadouts.
class PVPMatchMakingAlgorithmTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        gm = engine::GameObject::Create("Global")->AddComponent<GlobalManager>();
        UpgradeTierData t1, t2;
        t1.m_tierIndex = 1;
        t2.m_tierIndex = 2;
        t1.m_carrierUpgradeData.resize(1);
        t2.m_carrierUpgradeData.resize(1);
        EconomyProgressionData e1, e2, eo;
        e1.m_key = "Eco_1_0";
        e1.m_intellLimit = 300;
        eo.m_key = "Eco_Opp";
        eo.m_intellLimit = 150;
        e2.m_key = "Eco_2_0";
        e2.m_intellLimit = 1000;
        t1.m_economyUpgradeData = {e1, eo};
        t2.m_economyUpgradeData = {e2};
        // The tiers are copied here, so later changes have to go through the warehouse and not
        // through t1 or t2.
        warehouse.m_pvpProgressionManager.m_upgradeData = {t1, t2};
        gm->m_dataWarehouse = &warehouse;
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->m_playerProfile->m_carrierUpgrade->m_tierIndex = 1;
        gm->m_playerProfile->m_economyUpgrade->m_tierIndex = 1;
        gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = "Eco_2_0";
        opponent.m_carrierUpgrade->m_tierIndex = 1;
        opponent.m_economyUpgrade->m_upgradeKey = "Eco_Opp";
    }
    void TearDown() override {
        // Game variables are static state and would otherwise carry over into the next test.
        PluginsManager::SetGameVariables({});
        EngineTest::TearDown();
    }
    // Edits the warehouse's own row in place, so a rules object built earlier sees the new rating
    // too.
    void OpponentRating(int r) {
        warehouse.m_pvpProgressionManager.m_upgradeData[0].m_carrierUpgradeData[0].m_threatRating = r;
    }
    // `own` decides who attacked and `won` whether "me" is the winner, so the two vary
    // independently: Session(false, true) is an attack by "them" that "me" won.
    static std::shared_ptr<KV_Session> Session(bool own, bool won) {
        auto s = std::make_shared<KV_Session>();
        s->userName = "me";
        s->from_user = s->creator = own ? "me" : "them";
        s->to_user = own ? "them" : "me";
        s->winner = won ? "me" : "them";
        s->PopulateSessionUserInfo();
        return s;
    }
    // Index 0 is the newest entry. The entries by "them" come first, then the own attacks with
    // wins ahead of losses: History(10, 4, 2) gives two by "them", four own wins and six own
    // losses.
    static Sessions History(int own, int wins, int others = 0) {
        Sessions list;
        for (int i = 0; i < others; ++i) list.push_back(Session(false, true));
        for (int i = 0; i < own; ++i) list.push_back(Session(true, i < wins));
        return list;
    }

    // The manager keeps a pointer to this member, so it has to live as long as the manager is in
    // use.
    WarehouseData warehouse;
    GlobalManager* gm = nullptr;
    PlayerProfile opponent;
};

TEST_F(PVPMatchMakingAlgorithmTest, IntelLimitFollowsTheEconomyKeyNotTheRecordsTier) {
    PVPMatchMakingAlgorithm rules;
    EXPECT_EQ(rules.GetIntelLimit(gm->m_playerProfile.get()), 1000);
    gm->m_playerProfile->m_economyUpgrade->m_upgradeKey = "missing";
    EXPECT_EQ(rules.GetIntelLimit(gm->m_playerProfile.get()), 0);
    // A rules object built directly does not register itself with the manager.
    EXPECT_EQ(gm->m_PVPmatchmakingalgorithm, nullptr);
}

TEST_F(PVPMatchMakingAlgorithmTest, IntelRewardWithBuiltInAndServerLists) {
    struct Case {
        const char* x;
        const char* y;
        int tier, rating, reward;
    };
    const Case cases[] = {
        {"", "", 1, 50, 450},                                    // 0.4 x 1000 + 50
        {"", "", 1, 500, 800},                                   // capped at 0.8 x L
        {"", "", 9, 0, 600},                                     // past the list: its last element 0.6
        {"0.1", "", 1, 50, 200},                                 // 150 lifted to 0.2 x L
        {"0.3_0.5", "", 0, 50, 200},                             // the leading 0
        {"0.3_0.5", "", 2, 50, 550}, {"0", "0.5", 1, 425, 212},  // 212.5: half to even
        {"0", "0.5", 1, 427, 214},                               // 213.5
        {"0_0.x", "", 1, 50, 450},                               // unreadable: built-in list
    };
    for (const auto& c : cases) {
        PluginsManager::SetGameVariables({{"PVP_IntelReward_X", c.x}, {"PVP_IntelReward_Y", c.y}});
        PVPMatchMakingAlgorithm rules;
        // Set after construction and still effective, because the tier is read when the reward is
        // asked for.
        gm->m_playerProfile->m_carrierUpgrade->m_tierIndex = c.tier;
        OpponentRating(c.rating);
        ASSERT_EQ(rules.GetBaseRating(&opponent), c.rating);
        EXPECT_EQ(rules.PlayerIntelReward(&opponent), c.reward) << c.x << " / " << c.y << " tier " << c.tier;
    }
    // Just one case has an unreadable list, and its rules object reports it once.
    EXPECT_EQ(CountLogged("PVP_IntelReward_X is not a valid value"), 1);
}

TEST_F(PVPMatchMakingAlgorithmTest, VariablesByTheirNamesAndListsByTheirOwnVariable) {
    PluginsManager::SetGameVariables({{"PVP_IntelReward_Y", "2_3"},
                                      {"PVP_VictoryPointGained", "7"},
                                      {"PVP_VictoryPointlost", "3"},
                                      {"PVP_NoUserFetch_I", "12"},
                                      {"PVP_WIN_VP_DEBIT", "99"},
                                      {"PVP_IntelReward_Min_A", "0,3"},
                                      {"PVP_SkillLevel_C", "1.5"}});
    PVPMatchMakingAlgorithm rules;
    EXPECT_EQ(rules.parmY, (std::vector<float>{0, 2, 3}));
    // Y alone was set, so X keeps its seven built-in values, which get no extra 0 in front.
    EXPECT_EQ(rules.parmX.size(), 7u);
    EXPECT_FLOAT_EQ(rules.parmX[0], 0.25f);
    // PVP_WIN_VP_DEBIT is 99 above and affects neither of these two counts.
    EXPECT_EQ(rules.AddingVictoryPoints(), 7);
    EXPECT_EQ(rules.SubtractingVictoryPoints(), 3);
    EXPECT_EQ(rules.GetNumberOfUsersFetch(), 12);
    EXPECT_FLOAT_EQ(rules.parmA, 0.2f);  // a comma is not the decimal point
    EXPECT_TRUE(Logged("PVP_IntelReward_Min_A is not a valid value"));
    // The 1.5 from the variable comes back capped at 1.
    EXPECT_FLOAT_EQ(rules.GetValueC(rules.parm_SL_C), 1.0f);
}

// A fifth of 1003 is 200.6, which is returned as 201. Under "Eco_Opp" the same intel costs 150,
// the limit of that row.
TEST_F(PVPMatchMakingAlgorithmTest, OpponentLossIsAShareOfUncollectedIntelUpToItsLimit) {
    PVPMatchMakingAlgorithm rules;
    for (auto [key, uncollected, loss] :
         {std::tuple{"Eco_2_0", 1003.0f, 201}, std::tuple{"Eco_Opp", 1003.0f, 150},
          std::tuple{"Eco_2_0", 0.0f, 0}}) {
        opponent.m_economyUpgrade->m_upgradeKey = key;
        opponent.m_uncollectedIntel = uncollected;
        EXPECT_EQ(rules.OpponentLostIntelDeduction(&opponent), loss) << key << " " << uncollected;
    }
}

// With fewer than ten own attacks the value goes back to 0, whatever it was before. Otherwise a
// win share of one half raises it and a lower share reduces it, in steps of C, and Max_B caps the
// rise.
TEST_F(PVPMatchMakingAlgorithmTest, SkillValueFromTheOwnAttackWindow) {
    struct Case {
        const char* maxB;
        const char* c;
        float start;
        int own, wins, others;
        float b;
    };
    const Case cases[] = {
        {"", "", 0.5f, 9, 9, 5, 0.0f},    // too few own attacks
        {"", "", 0.0f, 10, 5, 0, 0.1f},   // exactly ten: the window is all ten, 50% rises
        {"", "", 0.0f, 10, 4, 0, -0.1f},  // 40% falls
        {"0.05", "", 0.0f, 10, 10, 0, 0.05f},
        {"", "1", 0.0f, 10, 0, 0, -1.0f},
        // The window is the last ten entries (the oldest): the newest two are the opponent's wins.
        {"", "", 0.0f, 10, 4, 2, -0.1f},
    };
    for (const auto& c : cases) {
        PluginsManager::SetGameVariables({{"PVP_SkillLevel_Max_B", c.maxB}, {"PVP_SkillLevel_C", c.c}});
        PVPMatchMakingAlgorithm rules;
        rules.parm_SL_B = c.start;
        // In the last case the newest ten entries would hold two by "them" and four own wins, 6 of
        // 10 won by "me", and the value would rise instead of fall.
        auto list = History(c.own, c.wins, c.others);
        rules.SkillLevelCalculation(&list);
        EXPECT_FLOAT_EQ(rules.parm_SL_B, c.b) << c.own << " own, " << c.wins << " wins";
        EXPECT_FLOAT_EQ(gm->m_playerProfile->m_PVPMatchMakingSLValueB, c.b);
        // The exact comparison works because c.b is the literal from the table and not a computed
        // value.
        if (c.b == -1.0f) {
            EXPECT_EQ(rules.GetSKillLevel(), 0);
        }
    }
}

// A rules object subscribes on construction and unsubscribes after its first event, so a later
// battle log leaves its value alone.
TEST_F(PVPMatchMakingAlgorithmTest, SkillCalculationRunsOncePerRulesObjectOnTheBattleLogEvent) {
    int ready = 0;
    PVPMatchMakingAlgorithm::pvpObjectReadyEvent.Subscribe(this, 1, [&] { ++ready; });
    {
        PVPMatchMakingAlgorithm rules;
        auto rise = History(10, 10);
        AsyncController::OnGetBattleLogSessionsEvent.Raise(&rise);
        AsyncController::OnGetBattleLogSessionsEvent.Raise(&rise);
        EXPECT_FLOAT_EQ(rules.parm_SL_B, 0.1f);
        EXPECT_EQ(ready, 1);
        EXPECT_TRUE(AsyncController::OnGetBattleLogSessionsEvent.empty());
        PVPMatchMakingAlgorithm second;
        AsyncController::OnGetBattleLogSessionsEvent.Raise(nullptr);  // no list: no own attacks
        EXPECT_FLOAT_EQ(second.parm_SL_B, 0.0f);
        EXPECT_EQ(ready, 2);
        // This one gets no event, so its destructor has to remove the subscription, or the event
        // would keep a handler for a dead object.
        PVPMatchMakingAlgorithm dropped;
    }
    EXPECT_TRUE(AsyncController::OnGetBattleLogSessionsEvent.empty());
    // The lambda refers to the local `ready`, so it must not stay subscribed once the test
    // returns.
    PVPMatchMakingAlgorithm::pvpObjectReadyEvent.Unsubscribe(this, 1);
}

}  // namespace
