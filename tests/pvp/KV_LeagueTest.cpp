/*
 * Builds leagues from backend-style JSON, passes them through KSLeague into KV_League or
 * KV_Leagues, and checks which are accepted, how their settings are sorted and how their status
 * moves with time. A league's time remaining doubles as a phase code until a status is set; after
 * that, Update counts it down and drives the status forward. The clock, the status event and the
 * running-leagues switch are static members of the online layer, so the fixture sets them before
 * each test and records the raised status changes in a list.
 */
#include <nlohmann/json.hpp>

#include "backend/leagues/KSLeague.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_ServerLayer.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "support/EngineTest.h"

using KV_Async::KV_GameScore;
using KV_Async::KV_League;
using KV_Async::KV_LeagueRewardData;
using KV_Async::KV_Leagues;
using Layer = KV_Async::KV_AsyncMultiplayer;
using Status = Layer::KV_LeagueStatus;
using nlohmann::json;

namespace {

// The fixed present of these tests; start and end times are given as offsets from it. It equals
// the start_time text used in LeagueJson, 2023-11-14 22:13:20 UTC.
constexpr std::int64_t kNow = 1'700'000'000;

json CrossPlatform() {
    // The extra pair of braces makes config_data a list holding one object. A blank device with a
    // game id marks the entry as cross-platform, so the league is accepted without a matching
    // login device.
    return {{"config_type", "platform"}, {"config_data", {{{"game_id", "hovren-android"}, {"device", ""}}}}};
}

/// A league object as the backend writes it; `remaining` absent leaves the backend's -1.
json LeagueJson(const std::string& id, std::int64_t start, std::int64_t end,
                std::optional<std::int64_t> remaining, json config = json::array({CrossPlatform()})) {
    // The two time texts stay fixed whatever timestamps are passed, so countdowns in these tests
    // follow the numbers and the text merely has to be readable.
    json l = {{"league_id", id},
              {"name", "League " + id},
              {"description", "d"},
              {"start_time_timestamp", start},
              {"start_time", "2023-11-14 22:13:20"},
              {"end_time_timestamp", end},
              {"end_time", "2023-11-20 10:00:00"},
              {"config", std::move(config)}};
    if (remaining) l["time_remaining"] = {{"total_seconds", *remaining}};
    return l;
}

Kestrune::KSLeague Backend(const json& object) {
    Kestrune::KSLeague league;
    // Goes through the backend's own reader instead of setting members, so missing or odd keys
    // take the same path as a server reply.
    league.Update(object);
    return league;
}

class KV_LeagueTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // These statics outlive a single test, so the switch and the clock are put back to known
        // values here.
        KV_Async::KV_ServerLayer::bUseRunningLeagues_KV = false;
        Layer::currentTimeInSeconds = static_cast<double>(kNow);
        Layer::OnLeagueStatusChangedEvent.Subscribe(
            this, 1, [this](KV_League* league, Status from, Status to, const std::string&) {
                // The event may carry no league, hence the guard before its id is read.
                changes.push_back({league ? league->id : "", from, to});
            });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be gone before the fixture is destroyed;
        // owner and number must match those used to subscribe.
        Layer::OnLeagueStatusChangedEvent.Unsubscribe(this, 1);
        EngineTest::TearDown();
    }
    struct Change {
        std::string id;
        Status from, to;
    };
    std::vector<Change> changes;
    KV_Leagues leagues;
};

TEST_F(KV_LeagueTest, ALeagueWithoutAReadableStartTimeIsNeverTaken) {
    // The empty text stands for a missing key and removes it below. The last one has the right
    // shape but an impossible month, day and hour.
    for (const char* start : {"", "not a date", "2023-13-40 99:00:00"}) {
        // Both timestamps are valid, so the refusal rests on the start_time text alone.
        auto object = LeagueJson("L1", kNow - 10, kNow + 100, 100);
        if (*start)
            object["start_time"] = start;
        else
            object.erase("start_time");
        const auto backend = Backend(object);
        EXPECT_EQ(KV_League::Create(backend), nullptr) << start;
        EXPECT_EQ(leagues.AddLeague(backend, Status::Started), -1) << start;
    }
    EXPECT_EQ(leagues.count, 0);
    // The list object exists even when nothing was ever added; being empty is not the same as
    // being null.
    EXPECT_TRUE(leagues.leagueList->empty());
}

TEST_F(KV_LeagueTest, OnlyALeagueWithAPlatformEntryForThisGameIsAdded) {
    // Refusal is reported as -1 and takes no place, which is why the first accepted league below
    // still gets index 0.
    EXPECT_EQ(
        leagues.AddLeague(Backend(LeagueJson("none", kNow, kNow + 100, 100, json::array())), Status::Started),
        -1);
    const json other = {{"config_type", "platform"},
                        {"config_data", {{{"game_id", "another-game"}, {"device", "Android"}}}}};
    EXPECT_EQ(leagues.AddLeague(Backend(LeagueJson("other", kNow, kNow + 100, 100, json::array({other}))),
                                Status::Started),
              -1);
    EXPECT_EQ(leagues.AddLeague(Backend(LeagueJson("cross", kNow, kNow + 100, 100)), Status::Started), 0);
    EXPECT_EQ(leagues.count, 1);
    ASSERT_TRUE(leagues.GetLeague("cross"));
    EXPECT_EQ(leagues.GetLeague("none"), nullptr);
    EXPECT_EQ(leagues.GetLeague(""), nullptr);
}

TEST_F(KV_LeagueTest, CrossPlatformEntries) {
    // Cross-platform takes a game id together with a device that is blank or "none" in whatever
    // letter case; without the game id, neither device form is enough.
    struct Case {
        const char* gameId;
        const char* device;
        bool cross;
    } cases[] = {{"g", "", true},     {"g", "NONE", true}, {"g", "None", true},
                 {"", "none", false}, {"", "", false},     {"g", "Android", false}};
    for (const auto& c : cases) {
        const std::map<std::string, json> data = {{"game_id", c.gameId}, {"device", c.device}, {"x", 1}};
        auto entry = KV_Async::KV_PlatformConfig::Create(&data);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->IsCrossPlatform(), c.cross) << c.gameId << "/" << c.device;
        // Keys the entry has no member for stay available in its data map.
        EXPECT_EQ(entry->data.at("x"), 1);
        // The braces around data wrap the map in a list, as config_data expects. The upper-case
        // type name shows that letter case does not matter there.
        const json config = {{"config_type", "PLATFORM"}, {"config_data", {data}}};
        auto league = KV_League::Create(Backend(LeagueJson("L", kNow, kNow + 10, 10, json::array({config}))));
        ASSERT_TRUE(league);
        EXPECT_EQ(league->bIsCrossPlatform, c.cross);
        EXPECT_EQ(league->IsValidLeague(), c.cross) << "no login device matches here";
    }
    // An empty map and a null pointer both give no entry instead of a blank one.
    const std::map<std::string, json> empty;
    EXPECT_EQ(KV_Async::KV_PlatformConfig::Create(&empty), nullptr);
    EXPECT_EQ(KV_Async::KV_PlatformConfig::Create(nullptr), nullptr);
}

TEST_F(KV_LeagueTest, ConfigurationSortsIntoFiveListsAndSkipsWhatDoesNotRead) {
    // Mixes good and bad entries on purpose: an empty object and a bare string among the boards,
    // an unknown config type, and a known type whose data is null. None of them may stop the
    // entries around them from being read.
    const json config =
        json::array({{{"config_type", "Leaderboards"},
                      {"config_data",
                       {{{"lb_id", "B1"},
                         {"lb_name", "Board"},
                         {"lb_field", "hp"},
                         {"lb_save_order", "add"},
                         {"lb_ordering", "desc"},
                         {"total_entries", 42},
                         {"user_rank", {{"rank_global", 7}, {"score", 12.5}, {"global_delta", -2}}}},
                        {{"lb_id", "B2"},
                         {"lb_save_order", "sum"},
                         {"lb_ordering", "asc"},
                         {"user_rank", {{"rank_global", 3}}}},
                        json::object(),
                        "not an object"}}},
                     {{"config_type", "rewards"}, {"config_data", {{{"rank", "1-3"}}}}},
                     {{"config_type", "custom"}, {"config_data", {{{"vp", 4}}, {{"vp", 5}}}}},
                     {{"config_type", "weather"}, {"config_data", {{{"x", 1}}}}},
                     {{"config_type", "eligibility"}, {"config_data", nullptr}},
                     CrossPlatform()});
    auto league = KV_League::Create(Backend(LeagueJson("L", kNow, kNow + 10, 10, config)));
    ASSERT_TRUE(league);
    ASSERT_TRUE(league->leaderboardConfigs);
    // Four entries went in; the empty object and the string are dropped, and the remaining two
    // keep their order.
    ASSERT_EQ(league->leaderboardConfigs->size(), 2u);
    const auto& b1 = *(*league->leaderboardConfigs)[0];
    EXPECT_EQ(b1.name, "Board");
    EXPECT_EQ(b1.field, "hp");
    EXPECT_EQ(b1.totalEntries, 42);
    EXPECT_EQ(b1.scoreSaveType, Layer::KV_Score_Save_Type::Add);
    EXPECT_EQ(b1.scoreOredring, Layer::KV_Score_Order_Type::Descending);
    ASSERT_TRUE(b1.you);
    EXPECT_EQ(b1.you->rank, 7);
    EXPECT_EQ(b1.you->score, 12.5);
    // Having played is decided by global_delta being present, not by the rank: the second board
    // has rank 3 but no delta.
    EXPECT_TRUE(b1.you->DidPlayed());
    // The player's own entry carries no id in the JSON and takes the one of its board.
    EXPECT_EQ(b1.you->id, "B1");
    const auto& b2 = *(*league->leaderboardConfigs)[1];
    // "sum" is not a known save order, so it reads as None and the board is kept.
    EXPECT_EQ(b2.scoreSaveType, Layer::KV_Score_Save_Type::None);
    EXPECT_EQ(b2.scoreOredring, Layer::KV_Score_Order_Type::Ascending);
    // A missing total stays at -1, which sets it apart from a board with 0 entries.
    EXPECT_EQ(b2.totalEntries, -1);
    ASSERT_TRUE(b2.you);
    EXPECT_FALSE(b2.you->DidPlayed()) << "no global_delta: the player did not take part";
    ASSERT_TRUE(league->rewardConfigs);
    EXPECT_EQ(league->rewardConfigs->front()->data.at("rank"), "1-3");
    ASSERT_TRUE(league->customConfigs);
    EXPECT_EQ(league->customConfigs->size(), 2u);
    EXPECT_FALSE(league->eligiblityConfigs) << "a list stays absent until its first entry";
    ASSERT_TRUE(league->platformConfigs);

    // A refill from the server replaces the lists rather than adding to them.
    league->CopyFrom(Backend(LeagueJson("L", kNow, kNow + 10, 10)));
    // A refill empties the list but keeps it, whereas Clear below drops the lists themselves. Code
    // that reads them has to handle both null and empty.
    EXPECT_TRUE(league->leaderboardConfigs->empty());
    EXPECT_EQ(league->platformConfigs->size(), 1u);
    league->Clear();
    EXPECT_FALSE(league->platformConfigs);
    // Clear keeps the identity of the league and sets its time back to -1.
    EXPECT_EQ(league->id, "L");
    EXPECT_EQ(league->timeRemaining, -1);
}

TEST_F(KV_LeagueTest, AStartedLeagueShowsItsTimeToTheEndWithTheOffset) {
    ASSERT_EQ(leagues.AddLeague(Backend(LeagueJson("L", kNow - 50, kNow + 100, 100)), Status::Started), 0);
    // The 100 seconds from the clock to the end plus an offset of 30.
    EXPECT_EQ(leagues.GetLeague("L")->timeRemaining, 130);
    EXPECT_TRUE(changes.empty()) << "a fresh league's first status raises nothing";
    // The server's count wins over its own remaining seconds.
    ASSERT_EQ(leagues.AddLeague(Backend(LeagueJson("M", kNow - 50, kNow + 500, 100)), Status::Started), 1);
    // End minus clock is 500, plus 30. Using total_seconds would have given 130, a difference the
    // first league cannot show because both its sources say 100.
    EXPECT_EQ(leagues.GetLeague("M")->timeRemaining, 530);
}

TEST_F(KV_LeagueTest, AnUpcomingLeagueCountedPastZeroStartsAndThenCompletes) {
    ASSERT_EQ(leagues.AddLeague(Backend(LeagueJson("U", kNow + 10, kNow + 100, -2)), Status::UpComing), 0);
    auto league = leagues.GetLeague("U");
    // While upcoming, the countdown runs to the start: 10 seconds away plus the offset of 30. The
    // -2 passed in is just the phase code.
    EXPECT_EQ(league->timeRemaining, 40);
    EXPECT_TRUE(changes.empty());

    // Leaves 0.5 seconds, just short of the change.
    leagues.Update(39.5);
    EXPECT_EQ(league->Status(), Status::UpComing);
    // The clock has to move before the next Update, since the new countdown is worked out from it
    // when the league starts.
    Layer::currentTimeInSeconds = static_cast<double>(kNow + 10);
    leagues.Update(1);
    EXPECT_EQ(league->Status(), Status::Started);
    // From the moved clock the end is 90 seconds away, and the offset is added again.
    EXPECT_EQ(league->timeRemaining, 90 + 30);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].id, "U");
    EXPECT_EQ(changes[0].from, Status::UpComing);
    EXPECT_EQ(changes[0].to, Status::Started);

    // One second more than the 120 left, so this step passes the end.
    leagues.Update(121);
    EXPECT_EQ(league->Status(), Status::Completed);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].to, Status::Completed);
    leagues.Update(1000);
    EXPECT_EQ(changes.size(), 2u) << "Completed is final";
}

TEST_F(KV_LeagueTest, AnEndlessLeagueNeverCountsDown) {
    // An end timestamp of 0 together with 0 seconds remaining is what makes a league endless.
    ASSERT_EQ(leagues.AddLeague(Backend(LeagueJson("E", kNow - 10, 0, 0)), Status::Started), 0);
    auto league = leagues.GetLeague("E");
    EXPECT_TRUE(league->IsEndless());
    leagues.Update(1e6);
    EXPECT_EQ(league->Status(), Status::Started);
    // Update leaves the zero alone; counting it down would push it below 0 and look like an end.
    EXPECT_EQ(league->timeRemaining, 0);
}

TEST_F(KV_LeagueTest, TheFirstStatusComesFromTheTimeRemainingOnlyOnce) {
    // Only the upcoming row changes its time: -2 is replaced by the 100 seconds to the start plus
    // 30. Codes without a meaning, such as -7, give None and stay as they are.
    struct Case {
        double remaining;
        Status status;
        double after;
    } cases[] = {{-2, Status::UpComing, 130},
                 {-1, Status::Completed, -1},
                 {50, Status::Started, 50},
                 {0, Status::None, 0},
                 {-7, Status::None, -7}};
    for (const auto& c : cases) {
        KV_League league;
        league.startTimeStamp = kNow + 100;
        league.timeRemaining = c.remaining;
        league.UpdateStatus();
        EXPECT_EQ(league.Status(), c.status) << c.remaining;
        EXPECT_EQ(league.timeRemaining, c.after) << c.remaining;
    }
    KV_League started;
    // Once a status is set, the time is no longer read as a code: -1 would mean completed on a
    // fresh league but leaves this one started. Leaving None raises no event either.
    started.SetStatus(Status::Started);
    started.timeRemaining = -1;
    started.UpdateStatus();
    EXPECT_EQ(started.Status(), Status::Started);
    EXPECT_TRUE(changes.empty());
}

// The time remaining codes a league's phase: -2 upcoming, -1 completed, above 0 running, 0 with no end
// endless.
TEST_F(KV_LeagueTest, ThePhaseTestsReadTheTimeRemainingCodes) {
    // At most one flag is true in a row. Two rows have none: 0 seconds with an end time set, and
    // the unknown code -7.
    struct Case {
        double remaining;
        std::int64_t end;
        bool upcoming, completed, running, endless;
    } cases[] = {{-2, kNow + 100, true, false, false, false},
                 {-1, kNow + 100, false, true, false, false},
                 {0.5, kNow + 100, false, false, true, false},
                 {0, 0, false, false, false, true},
                 {0, kNow + 100, false, false, false, false},
                 {-7, kNow + 100, false, false, false, false},
                 // No end time alone makes no endless league: the code still says which phase it is in.
                 {-2, 0, true, false, false, false},
                 {-1, 0, false, true, false, false},
                 {30, 0, false, false, true, false}};
    for (const auto& c : cases) {
        KV_League league;
        league.endTimeStamp = c.end;
        league.timeRemaining = c.remaining;
        SCOPED_TRACE(std::to_string(c.remaining) + " end " + std::to_string(c.end));
        EXPECT_EQ(league.IsUpcoming(), c.upcoming);
        EXPECT_EQ(league.IsCompleted(), c.completed);
        EXPECT_EQ(league.IsRunning(), c.running);
        EXPECT_EQ(league.IsEndless(), c.endless);
    }
}

TEST_F(KV_LeagueTest, RunningLeaguesWithTheOwnServiceAreTheEndlessOnes) {
    leagues.AddLeague(Backend(LeagueJson("timed", kNow - 10, kNow + 100, 100)), Status::Started);
    leagues.AddLeague(Backend(LeagueJson("endless", kNow - 10, 0, 0)), Status::Started);
    leagues.AddLeague(Backend(LeagueJson("soon", kNow + 10, kNow + 100, -2)), Status::UpComing);
    auto ids = [](const KV_Leagues::List& list) {
        std::vector<std::string> out;
        for (const auto& l : list) out.push_back(l->id);
        return out;
    };
    // Leagues come back in the order they were added, and the upcoming one is kept out.
    EXPECT_EQ(ids(leagues.RunningLeagues()), (std::vector<std::string>{"timed", "endless"}));
    EXPECT_EQ(ids(leagues.UpComingLeagues()), (std::vector<std::string>{"soon"}));
    // The switch is looked at when the list is asked for, so the same leagues give a different
    // answer without being added again.
    KV_Async::KV_ServerLayer::bUseRunningLeagues_KV = true;
    EXPECT_EQ(ids(leagues.RunningLeagues()), (std::vector<std::string>{"endless"}));
    leagues.Clear();
    EXPECT_EQ(leagues.count, 0);
    EXPECT_TRUE(leagues.RunningLeagues().empty());
}

TEST_F(KV_LeagueTest, ARefilledLeagueKeepsItsPlaceAndReportsItsNewStatus) {
    ASSERT_EQ(leagues.AddLeague(Backend(LeagueJson("L", kNow - 10, kNow + 100, 100)), Status::Started), 0);
    // The id is already listed, so the league is refilled in place: index 0 comes back instead of
    // 1, and the count stays at 1.
    EXPECT_EQ(leagues.AddLeague(Backend(LeagueJson("L", kNow - 10, kNow + 100, -1)), Status::Completed), 0);
    EXPECT_EQ(leagues.count, 1);
    EXPECT_EQ(leagues.GetLeague("L")->Status(), Status::Completed);
    // Unlike a first status, a change on a league that already had one is reported.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].from, Status::Started);
}

TEST_F(KV_LeagueTest, TimeRemainingText) {
    KV_League league;
    // One day, two hours, three minutes and four seconds, each part different so that swapped
    // fields would show.
    league.timeRemaining = 86400 + 2 * 3600 + 3 * 60 + 4;
    EXPECT_EQ(league.TimeRemainingStr(), "01 D:02 H:03 M:04 S");
    league.timeRemaining = 0;
    EXPECT_EQ(league.TimeRemainingStr(), "00 D:00 H:00 M:00 S");
    // Negative times are codes and not durations, so they give no text, while 0 is still written
    // out in full.
    league.timeRemaining = -1;
    EXPECT_EQ(league.TimeRemainingStr(), "");
    // Converting a double beyond an integer's range is undefined in C++, so a value this large
    // must be held back first. The test asks just for some text, not for certain digits.
    league.timeRemaining = 1e300;
    EXPECT_FALSE(league.TimeRemainingStr().empty());
}

TEST_F(KV_LeagueTest, ARewardHandsTheNewEntryToTheFirstBoardOfItsIdThatDiffers) {
    // Two boards share one id: the first already has the player's entry, the second has none.
    const json boards = {
        {"config_type", "leaderboards"},
        {"config_data",
         {{{"lb_id", "B"}, {"user_rank", {{"rank_global", 4}, {"score", 9.0}, {"global_delta", 1}}}},
          {{"lb_id", "B"}}}}};
    auto league = KV_League::Create(Backend(LeagueJson("L", kNow, kNow + 10, 10, {boards, CrossPlatform()})));
    ASSERT_TRUE(league);
    auto entry = std::make_shared<KV_GameScore>();
    entry->id = "B";
    entry->userName = "pilot";
    entry->rank = 4;
    entry->score = 9.0;
    entry->delta = 1;
    // Constructing the reward is what places the entry in the league. Rank 4, score 9.0 and delta
    // 1 equal what the first board holds, so that board is passed over.
    KV_LeagueRewardData same(league, entry);
    EXPECT_NE((*league->leaderboardConfigs)[0]->you, entry) << "the first board holds an equal entry";
    EXPECT_EQ((*league->leaderboardConfigs)[1]->you, entry) << "the second has none";
    EXPECT_EQ(same.userName, "pilot");
    EXPECT_FALSE(same.bIsRewarded);

    // A copy with another rank no longer equals the first board's entry, so the search stops there
    // and replaces it.
    auto better = std::make_shared<KV_GameScore>(*entry);
    better->rank = 2;
    KV_LeagueRewardData changed(league, better);
    EXPECT_EQ((*league->leaderboardConfigs)[0]->you, better);
    changed.Clear();
    EXPECT_FALSE(changed.league);
    EXPECT_FALSE(league->leaderboardConfigs) << "clearing the reward clears its league";
}

}  // namespace
