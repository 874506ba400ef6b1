#include "BackendTest.h"
#include "backend/leaderboards/LeaderboardsEvents.h"
#include "backend/leagues/LeaguesEvents.h"
#include "backend/users/KSUser.h"

using namespace Kestrune;
using services::standin::FakeBackend;
using LB = Kestrune::Events::Leaderboards;
using Lg = Kestrune::Events::Leagues;
using nlohmann::json;

namespace {

json League(const std::string& id) {
    return {{"league_id", id},
            {"name", "Spring"},
            {"description", nullptr},
            {"start_time_timestamp", 100},
            {"start_time", "2026-03-01 10:00:00 +00:00"},
            {"time_remaining", {{"total_seconds", 3600}}},
            {"config",
             {{{"config_type", "rewards"}, {"config_data", {{{"rank", 1}}}}},
              {{"config_type", "custom"}, {"config_data", nullptr}}}}};
}

class LeaguesTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        ListenFailure(Lg::OnRunningLeaguesRequestFailed, "OnRunningLeaguesRequestFailed");
        ListenFailure(Lg::OnFutureLeaguesRequestFailed, "OnFutureLeaguesRequestFailed");
        ListenFailure(Lg::OnLeagueDetailsRetrievalFailed, "OnLeagueDetailsRetrievalFailed");
        auto keep = [this](const std::vector<KSLeague>& l, const std::string&) { leagues = l; };
        Listen(Lg::OnRunningLeaguesRetrieved, "OnRunningLeaguesRetrieved",
               std::function<void(const std::vector<KSLeague>&, const std::string&)>(keep));
        Listen(Lg::OnFutureLeaguesRetrieved, "OnFutureLeaguesRetrieved",
               std::function<void(const std::vector<KSLeague>&, const std::string&)>(keep));
        Listen(Lg::OnLeagueDetailsRetrieved, "OnLeagueDetailsRetrieved",
               std::function<void(const KSLeague&, const std::string&)>(
                   [this](const KSLeague& l, const std::string&) { leagues = {l}; }));
        fake.AddUser("username", "pilot7", {}, {{"rp", 40}, {"xp", 7}});
        fake.AddUser("username", "ace", {}, {{"rp", 90}, {"xp", 3}});
        me = KSUser::Make("username", "pilot7");
    }
    std::shared_ptr<KSUser> me;
    std::vector<KSLeague> leagues;
};

TEST_F(LeaguesTest, RunningFutureAndSingleLeaguesAreRead) {
    fake.AddLeague(League("L1"), true);
    fake.AddLeague(League("L2"), false);
    KSManager::FetchRunningLeagues(me, "run");
    ASSERT_TRUE(HeardAtLeast(1));
    ASSERT_EQ(leagues.size(), 1u);
    const auto& l = leagues[0];
    EXPECT_EQ(l.league_id, "L1");
    EXPECT_EQ(l.description, "");
    EXPECT_EQ(l.remaining_time, 3600);
    EXPECT_EQ(l.end_time_timestamp, 0);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(l.start_time.time_since_epoch()).count(),
              1772359200);
    ASSERT_EQ(l.configs.size(), 2u);
    EXPECT_EQ(l.configs[0].config_data.size(), 1u);
    EXPECT_TRUE(l.configs[1].config_data.empty());

    KSManager::FetchFutureLeagues(me, 0, 10, "fut");
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(fake.last().fields,
              (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"start", "0"}, {"limit", "10"}}));
    EXPECT_EQ(leagues[0].league_id, "L2");

    KSManager::FetchLeagueDetails("L2", "one");
    ASSERT_TRUE(HeardAtLeast(3));
    EXPECT_EQ(fake.last().path, "leagues/L2");
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnRunningLeaguesRetrieved", "OnFutureLeaguesRetrieved",
                                                      "OnLeagueDetailsRetrieved"}));
}

TEST_F(LeaguesTest, NoLeagueIsAnEmptySuccessAndAnUnreadableOneTheFailureTwin) {
    leagues = {KSLeague{}};
    KSManager::FetchRunningLeagues(me, "none");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnRunningLeaguesRetrieved"});
    EXPECT_TRUE(leagues.empty());

    heard.clear();
    auto bad = League("L9");
    bad["start_time_timestamp"] = 100.0;
    fake.AddLeague(bad, false);
    KSManager::FetchFutureLeagues(me);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnFutureLeaguesRequestFailed"});
    EXPECT_EQ(heard[0].error.err_str, "E_SERVER_ERROR");
}

TEST(KSLeagueTest, UpdateResetsConfigsAndRemainingTimeButKeepsWhatTheObjectLeavesOut) {
    KSLeague l;
    auto object = League("L");
    object["end_time_timestamp"] = 500;
    l.Update(object);
    EXPECT_EQ(l.end_time_timestamp, 500);
    object.erase("end_time_timestamp");
    object.erase("time_remaining");
    object.erase("config");
    l.Update(object);
    EXPECT_EQ(l.end_time_timestamp, 500);
    EXPECT_EQ(l.remaining_time, -1);
    EXPECT_TRUE(l.configs.empty());
    object["time_remaining"] = json::object();
    EXPECT_ANY_THROW(l.Update(object));
    EXPECT_EQ(KSLeague::ParseLenient("not a date"), KSLeague::ZeroDate());
}

class LeaderboardsTest : public LeaguesTest {
protected:
    void SetUp() override {
        LeaguesTest::SetUp();
        ListenFailure(LB::OnUserLBFailed, "OnUserLBFailed");
        ListenFailure(LB::OnGlobalLBFailed, "OnGlobalLBFailed");
        ListenFailure(LB::OnUserLBNearbyEntriesFailed, "OnUserLBNearbyEntriesFailed");
        Listen(LB::OnUserLBRetrieved, "OnUserLBRetrieved",
               std::function<void(const LB::Entry&, const LB::Board&, const LB::Board&, const std::string&)>(
                   [this](const LB::Entry& e, const LB::Board& a, const LB::Board& b, const std::string&) {
                       own = e, first = a, second = b;
                   }));
        Listen(LB::OnUserLBNearbyEntriesRetrieved, "OnUserLBNearbyEntriesRetrieved",
               std::function<void(const LB::Entry&, const LB::Board&, const LB::Board&, const std::string&)>(
                   [this](const LB::Entry& e, const LB::Board& a, const LB::Board& b, const std::string&) {
                       own = e, first = a, second = b;
                   }));
        Listen(LB::OnGlobalLBRetrieved, "OnGlobalLBRetrieved",
               std::function<void(const LB::Board&, const std::string&)>(
                   [this](const LB::Board& a, const std::string&) { first = a; }));
        Listen(LB::OnUserLBEntryRetrieved, "OnUserLBEntryRetrieved",
               std::function<void(const LB::Entry&, const std::string&, const std::string&)>(
                   [this](const LB::Entry& e, const std::string&, const std::string&) { own = e; }));
    }
    LB::Entry own;
    LB::Board first, second;
};

TEST_F(LeaderboardsTest, ATypeWithoutBoardIdReadsItsKeyAndABoardIdTheFirstMember) {
    me->FetchLeaderboards(LBType::XP, 0, 20, std::nullopt, "t");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(fake.last().fields,
              (FakeBackend::Fields{
                  {"secret_key", fake.secretKey()}, {"type", "xp"}, {"start", "0"}, {"limit", "20"}}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, LBType::XP);
    EXPECT_FALSE(second->field);
    ASSERT_EQ(first->entries.size(), 2u);
    EXPECT_EQ(first->entries[0].score, 7.0);
    EXPECT_EQ(own->user, me);  // the requesting user itself
    EXPECT_EQ(own->rank, 1u);
    EXPECT_EQ(first->total_entries, 2);

    heard.clear();
    fake.ReplyOnce("leaderboards/user/username/pilot7",
                   {{"status", "ok"},
                    {"leaderboards",
                     {{"weekly",
                       {{"global", {{{"rank", 1}, {"weekly", 90.5}, {"user", json::object()}}}},
                        {"total_entries", 1}}}}}});
    me->FetchLeaderboards(LBType::XP, 0, 20, std::string("null"), "t");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(first->field, "weekly");
    EXPECT_EQ(second->field, "weekly");
    EXPECT_FALSE(first->type);
    EXPECT_EQ(first->lb_id, "null");
    EXPECT_EQ(second->total_entries, 1);
    EXPECT_EQ(first->entries[0].score, 90.5);
}

TEST_F(LeaderboardsTest, NearbyCountsOfMinusOneStayHomeAndAnIntegerScoreIsTheSameScore) {
    me->FetchMyLBNearbyEntries("B1", 3, 5, -1, -1, "n");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(fake.last().path, "leaderboards/user/username/pilot7/B1/nearby");
    EXPECT_EQ(fake.last().fields,
              (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"limit", "5"}, {"top", "3"}}));
    EXPECT_EQ(second->entries.size(), 2u);

    heard.clear();
    me->FetchMyLBNearbyEntries("B1", 3, 5, 0, 2);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()},
                                                       {"limit", "5"},
                                                       {"top", "3"},
                                                       {"higher", "0"},
                                                       {"lower", "2"}}));

    heard.clear();
    fake.ReplyOnce(
        "leaderboards",
        {{"status", "ok"},
         {"leaderboards", {{"wins", {{"all", {{{"rank", 1}, {"wins", 3}, {"user", json::object()}}}}}}}}});
    KSManager::FetchGlobalLeaderboards(LBType::WINS);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnGlobalLBRetrieved"});
    ASSERT_TRUE(first);
    ASSERT_EQ(first->entries.size(), 1u);
    EXPECT_EQ(first->entries[0].score, 3.0) << "a whole score written without its decimal point";

    // Only a number is a score.
    heard.clear();
    fake.ReplyOnce(
        "leaderboards",
        {{"status", "ok"},
         {"leaderboards", {{"wins", {{"all", {{{"rank", 1}, {"wins", "3"}, {"user", json::object()}}}}}}}}});
    KSManager::FetchGlobalLeaderboards(LBType::WINS);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnGlobalLBFailed"});

    heard.clear();
    fake.ReplyOnce("leaderboards", {{"status", "ok"}, {"leaderboards", {{"wins", json::object()}}}});
    KSManager::FetchGlobalLeaderboards(LBType::WINS);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_TRUE(first->entries.empty());
    EXPECT_EQ(first->total_entries, -1);
}

TEST_F(LeaderboardsTest, TheOwnEntryAndTheFriendEntries) {
    fake.ReplyOnce(
        "leaderboards/user/username/pilot7",
        {{"status", "ok"},
         {"leaderboards",
          {{"rp",
            {{"you", {{"rank_friends", 2}, {"rp", 40.0}, {"global_delta", nullptr}}},
             {"friends",
              {{{"rank", 1}, {"profile_scores", {{"rp", 5}}}, {"nick", "buddy"}, {"level", 3}}}}}}}}});
    me->FetchLeaderboards(LBType::RP);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(own->rank, 0u);
    EXPECT_EQ(own->rank_friends, 2u);
    EXPECT_EQ(own->score, 40.0);
    EXPECT_FALSE(own->pos_delta);
    ASSERT_EQ(second->entries.size(), 1u);
    const auto& buddy = second->entries[0].user;
    EXPECT_EQ(buddy->attribs["nick"], "buddy");
    EXPECT_EQ(buddy->attribs["level"], "3");
    EXPECT_FALSE(buddy->attribs.ContainsKey("profile_scores"));

    me->FetchMyLBEntry("B1", "e");
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(own->score, 40.0);
    EXPECT_EQ(own->rank, 2u);
}

}  // namespace
