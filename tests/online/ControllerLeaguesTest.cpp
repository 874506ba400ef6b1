/*
 * Feeds hand-built leagues to the online controller, either by raising the layer's events or by
 * calling the controller directly, and checks the league it holds, its reward box, its log lines
 * and the requests that reach the fake backend. The fixture signs "pilot" in before each test, so
 * the current player exists when a test changes it. Effects in memory are read straight after an
 * event is raised; effects that travel to the backend are read only after Settle().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "ControllerTest.h"
#include "core/persistence/PlayerData.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/LeagueReward.h"
#include "pvp/PVPLeagueData.h"
#include "support/SampleLeague.h"

using onlinetest::ControllerTest;

namespace {

using Type = KV_AsyncMultiplayer::KV_Login_Type;
using KV_Async::KV_League;
using KV_Async::KV_Leagues;
using Status = KV_AsyncMultiplayer::KV_LeagueStatus;

class ControllerLeaguesTest : public ControllerTest {
protected:
    // The account and the saved login have to stand before Started(), which signs in with them;
    // the tests then use CurrentPlayer() without a null check.
    void SetUp() override {
        ControllerTest::SetUp();
        fake.AddUser("username", "pilot", {{"device_id", "device-1234"}});
        Layer::SaveLogin("pilot", "", Type::UserName);
        Started();
    }
    // Builds a league with a single entry in each config list and this player's score on its
    // board. Having taken part is expressed by the delta alone, not by the score: League("G2", 50,
    // false) has 50 points and still counts as not played.
    static std::shared_ptr<KV_League> League(const std::string& id, double score, bool played) {
        auto l = std::make_shared<KV_League>();
        l->id = id;
        l->type_id = "type_" + id;
        l->customConfigs = std::make_shared<std::vector<std::shared_ptr<KV_Async::KV_CustomConfig>>>();
        l->customConfigs->push_back(std::make_shared<KV_Async::KV_CustomConfig>());
        l->customConfigs->back()->data = {{"EventType", "GLOBAL_EVENT"}};
        l->rewardConfigs = std::make_shared<std::vector<std::shared_ptr<KV_Async::KV_RewardConfig>>>();
        l->rewardConfigs->push_back(std::make_shared<KV_Async::KV_RewardConfig>());
        l->rewardConfigs->back()->data = {{"content", "{}"}};
        auto you = std::make_shared<KV_Async::KV_GameScore>();
        you->score = score;
        if (played) you->delta = 2;
        l->leaderboardConfigs =
            std::make_shared<std::vector<std::shared_ptr<KV_Async::KV_LeaderboardConfig>>>();
        l->leaderboardConfigs->push_back(std::make_shared<KV_Async::KV_LeaderboardConfig>());
        l->leaderboardConfigs->back()->id = "board_" + id;
        l->leaderboardConfigs->back()->you = you;
        return l;
    }
    // Sets the two profile conditions for seeing leagues. Level 3 is enough and level 2 is not, so
    // the level flag picks values on either side of the limit; being a guest is a separate
    // condition, set on the current player.
    void MaySeeLeagues(bool level, bool tutorial) {
        auto data = gm->m_playerProfile->PlayerData();
        data->SetLevel(level ? 3 : 2);
        data->SetIsPvpFtueVisited(tutorial);
    }
    // Collects the hp values in the order the requests were made. Other updates go to the same
    // path, and those without an hp field add nothing.
    std::vector<std::string> HpSent() const {
        std::vector<std::string> out;
        for (const auto& r : RequestsTo("scores/profile/username/pilot/set"))
            for (const auto& v : r.Values("hp")) out.push_back(v);
        return out;
    }
};

TEST_F(ControllerLeaguesTest, OnlyAPlayerWhoMaySeeLeaguesGetsACurrentLeague) {
    auto leagues = std::make_shared<KV_Leagues>();
    leagues->leagueList->push_back(League("L1", 0, false));
    bool started = false;
    controller().newLeaguestarted = [&] { started = true; };
    struct Case {
        bool level, tutorial, guest, sees;
    };
    // Each of the first three cases breaks exactly one condition. The case that passes comes last
    // because the loop doesn't clear currentleaguedata: a league chosen earlier could still be
    // there when a refusing case is checked.
    for (const Case& c : {Case{false, true, false, false}, Case{true, false, false, false},
                          Case{true, true, true, false}, Case{true, true, false, true}}) {
        MaySeeLeagues(c.level, c.tutorial);
        Layer::Instance()->CurrentPlayer()->bIsGuest = c.guest;
        Layer::OnGetRunningLeaguesSuccessEvent.Raise(leagues, *leagues->leagueList, std::string(""));
        EXPECT_EQ(controller().currentleaguedata != nullptr, c.sees) << c.level << c.tutorial << c.guest;
    }
    ASSERT_TRUE(controller().currentleaguedata);
    EXPECT_EQ(controller().currentleaguedata->currentSelectedleague->id, "L1");
    EXPECT_TRUE(started);
}

// The box ends with two entries: the milestone put there first and the event reward of L7. L8 was
// not played and stays out, and raising L7 a second time adds nothing, yet processReward runs once
// per raise, hence two calls.
TEST_F(ControllerLeaguesTest, ALeaguesEventRewardEntersTheBoxOnce) {
    auto& ctl = controller();
    ctl.rewardBoxList = std::make_shared<std::vector<std::shared_ptr<LeagueReward>>>();
    ctl.rewardBoxList->push_back(std::make_shared<LeagueReward>(LeagueReward::MILESTONE_REWARD, nullptr, 20));
    auto league = League("L7", 12, true);
    auto reward =
        std::make_shared<KV_Async::KV_LeagueRewardData>(league, league->leaderboardConfigs->front()->you);
    auto unplayed = League("L8", 0, false);
    auto idle =
        std::make_shared<KV_Async::KV_LeagueRewardData>(unplayed, unplayed->leaderboardConfigs->front()->you);
    int shown = 0;
    ctl.processReward = [&] { ++shown; };
    Layer::OnCanProcessLeagueRewards.Raise(std::vector{reward, idle});
    Layer::OnCanProcessLeagueRewards.Raise(std::vector{reward});
    ASSERT_EQ(ctl.rewardBoxList->size(), 2u);
    EXPECT_EQ(ctl.rewardBoxList->at(1)->rewardType, LeagueReward::EVENT_REWARD);
    EXPECT_EQ(ctl.rewardBoxList->at(1)->rewardData, reward);
    EXPECT_EQ(shown, 2);
}

// The fraction is cut off, not rounded: 37.9 is sent as "37". G2 sends "0" in spite of its 50
// points, because the player has no delta there.
TEST_F(ControllerLeaguesTest, ACompletedGlobalEventSendsTheWholePartOfTheScoreAsHp) {
    auto played = League("G1", 37.9, true);
    played->SetStatus(Status::Completed);
    auto absent = League("G2", 50, false);
    absent->SetStatus(Status::Completed);
    auto running = League("G3", 80, true);
    running->SetStatus(Status::Started);
    auto leagues = std::make_shared<KV_Leagues>();
    Layer::OnLeaguesCompletedEvent.Raise(leagues, std::vector{played, absent, running}, std::string(""));
    Settle();
    auto hp = HpSent();
    // The test doesn't depend on which league's request leaves first, so the values are sorted
    // before they are compared.
    std::sort(hp.begin(), hp.end());
    EXPECT_EQ(hp, (std::vector<std::string>{"0", "37"}))
        << "the event not played sends 0; a running one nothing";
}

TEST_F(ControllerLeaguesTest, TheMembershipNamesTheCurrentLeagueEvenCrossPlatformElseOneIsChosenAndRecorded) {
    MaySeeLeagues(true, true);
    auto player = Layer::Instance()->CurrentPlayer();
    auto other = League("L1", 0, false);
    auto member = League("L2", 0, false);
    member->bIsCrossPlatform = true;
    // The map goes from a league's type id to its membership text. Here the league id is followed
    // by bars, while the entry recorded later in this test is the bare id; L2 has to be found in
    // spite of the bars.
    player->existingLeagues = std::make_shared<std::map<std::string, std::string>>(
        std::map<std::string, std::string>{{"type_L2", "L2|||"}});
    controller().currentleaguedata = std::make_shared<PVPLeagueData>(other);
    // A value other than zero shows whether the counter was kept. Returning to a league the player
    // already belongs to must leave it at 40 and must not call newLeaguestarted, even though L1
    // was current and stands first in the reply.
    engine::PlayerPrefs::SetInt(PVPLeagueData::GIVENMILESTONEREWARDVP, 40);
    bool started = false;
    controller().newLeaguestarted = [&] { started = true; };
    auto leagues = std::make_shared<KV_Leagues>();
    leagues->leagueList->assign({other, member});
    Layer::OnGetRunningLeaguesSuccessEvent.Raise(leagues, *leagues->leagueList, std::string(""));
    EXPECT_EQ(controller().currentleaguedata->currentSelectedleague, member);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PVPLeagueData::GIVENMILESTONEREWARDVP, 0), 40);
    EXPECT_FALSE(started);
    EXPECT_EQ(Layer::Instance()->CurrentLeague(), member);

    // No member league in the reply and none current: one is chosen, the milestones start again and the
    // choice is recorded in the membership map.
    player->existingLeagues->clear();
    controller().currentleaguedata.reset();
    Layer::OnGetRunningLeaguesSuccessEvent.Raise(leagues, *leagues->leagueList, std::string(""));
    Settle();
    ASSERT_TRUE(controller().currentleaguedata);
    EXPECT_EQ(controller().currentleaguedata->currentSelectedleague, other);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PVPLeagueData::GIVENMILESTONEREWARDVP, -1), 0);
    EXPECT_TRUE(started);
    EXPECT_EQ(*player->existingLeagues, (std::map<std::string, std::string>{{"type_L1", "L1"}}));
    const auto stored = fake.FindUser("username", "pilot");
    std::string uploaded;
    for (const auto& [key, value] : stored->attribs)
        if (key == "existingLeagues") uploaded = value;
    EXPECT_EQ(uploaded, R"({"type_L1":"L1"})");
}

// The ids and the sandbox flag are static, so they outlive this controller; the loop ends with the
// flag on production.
TEST_F(ControllerLeaguesTest, TheGlobalLeaderboardIsTheOneOfTheBackendEnvironmentInUse) {
    AsyncController::Global_Leaderboard_ID_Sandbox = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";
    AsyncController::Global_Leaderboard_ID_Production = "fedcba9876543210fedcba9876543210";
    std::vector<std::string> boards;
    for (bool sandbox : {true, false}) {
        KV_Async::KV_ServerLayer::bSandbox = sandbox;
        controller().GetTopNearleaderboard(10, 5, 5);
        Settle();
    }
    for (const auto& r : fake.requests())
        if (r.path.find("/nearby") != std::string::npos)
            boards.push_back(r.segments.size() > 4 ? r.segments[4] : std::string());
    EXPECT_EQ(boards, (std::vector<std::string>{"5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a",
                                                "fedcba9876543210fedcba9876543210"}));
}

}  // namespace

namespace {

TEST_F(ControllerLeaguesTest, AProcessedRewardIsMarkedForAPlayerWhoTookPartAndExpiresThirtyDaysAfterTheEnd) {
    using namespace std::chrono;
    const std::int64_t now = 1'800'000'000;
    const std::int64_t days30 = 30 * 86400;
    // With the clock frozen, the ages are exact to the second. The freeze reaches beyond this
    // test's own objects, so UseSystem() has to end it.
    engine::WallClock::Freeze(system_clock::time_point(seconds(now)));
    struct Case {
        std::int64_t end;
        bool played;
        std::int64_t rank;
        const char* line;  ///< the line logged, none for neither
    };
    // Thirty days are 2,592,000 seconds. A league that ended 2,591,999 seconds ago still pays, and
    // one that ended exactly 2,592,000 seconds ago has expired, so the limit itself counts as
    // expired.
    const Case cases[] = {
        {now - days30 + 1, true, 5, "Got Reward"},  // a second before the expiry
        {now - days30, true, 5, "Reward Expired"},  // the expiry itself
        {now, false, 5, nullptr},                   // not played: not even marked
        {now, true, 2000, nullptr},                 // no prize band for the rank
    };
    for (const auto& c : cases) {
        auto data = std::make_shared<KV_Async::KV_LeagueRewardData>();
        data->league = testsupport::SampleLeague(c.end - 86400, c.end, 0);
        data->you = std::make_shared<KV_Async::KV_GameScore>();
        data->you->rank = c.rank;
        if (c.played) data->you->delta = 1;
        // Logged lines add up over the cases, so each case compares against the counts taken just
        // before its own call.
        const int got = CountLogged("Got Reward"), expired = CountLogged("Reward Expired");
        controller().ProcessReward(data);
        // The mark follows participation alone: an expired reward and a rank without a prize are
        // marked as well.
        EXPECT_EQ(data->bIsRewarded, c.played) << c.end << " " << c.rank;
        // A std::string must not be built from a null pointer, so a case without a line becomes an
        // empty string, which matches neither message.
        const std::string line = c.line ? c.line : "";
        EXPECT_EQ(CountLogged("Got Reward"), got + (line == "Got Reward")) << c.end << " " << c.rank;
        EXPECT_EQ(CountLogged("Reward Expired"), expired + (line == "Reward Expired")) << c.end;
    }
    // A null reward has to be accepted; getting past this call is the whole check.
    controller().ProcessReward(nullptr);
    engine::WallClock::UseSystem();
}

}  // namespace
