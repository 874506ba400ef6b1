/*
 * Runs the league reward check of a logged-in player against a scripted backend and pins which
 * leagues are handed over for rewarding, which memberships survive and which requests go out. A
 * test puts leagues in the player's list and memberships in the existingLeagues map, calls
 * CheckForLeagueRewards and lets Settle deliver the replies. The fixture's event handlers record
 * the hand-overs, the membership map as it stood at that moment and the tags of the entry replies.
 * Several tests also follow checkingLeagues and unKnownLeagues, which hold the boards and leagues
 * still being asked for and must be empty once the replies are in.
 */
#include <algorithm>

#include "OnlineTest.h"
#include "backend/leagues/KSLeague.h"
#include "online/KV_Player.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"

using namespace KV_Async;
using onlinetest::OnlineTest;
using json = nlohmann::json;

namespace {

using Layer = KV_AsyncMultiplayer;

struct RewardBoard {
    std::string id;
    bool played = false;
};

/// A league object of this game with one leaderboard entry per board; the own place carries a rank delta
/// when the player played. Without a time left it reads as completed.
json RewardLeagueJson(const std::string& id, const std::vector<RewardBoard>& boards, bool completed = true) {
    json data = json::array();
    for (const auto& b : boards) {
        json rank = {{"rank_global", 3}, {"score", 12.5}};
        // The delta alone marks play. Rank 3 and score 12.5 are present either way, so neither may
        // make a league count as played.
        if (b.played) rank["global_delta"] = 2;
        data.push_back({{"lb_id", b.id}, {"user_rank", rank}});
    }
    json league = {{"league_id", id},
                   {"name", id},
                   {"description", ""},
                   {"start_time_timestamp", 100},
                   {"start_time", "2026-01-01 00:00:00"},
                   {"end_time_timestamp", 5'000},
                   {"config",
                    {{{"config_type", "platform"}, {"config_data", {{{"game_id", "hovren-android"}}}}},
                     {{"config_type", "leaderboards"}, {"config_data", data}}}}};
    if (!completed) league["time_remaining"] = {{"total_seconds", 3'600}};
    return league;
}

// Answers a request for the player's own entry. Its rank is 4 where the league object says 3, so a
// test can tell which of the two a handed-over entry was taken from.
json EntryReply(bool played) {
    json you = {{"rank_global", 4}, {"score", 30.5}};
    if (played) you["global_delta"] = 1;
    return {{"status", "ok"}, {"you", you}};
}

json ErrorReply(int code) {
    return {{"status", "error"}, {"error", {{"code", code}, {"code_str", "E_X"}, {"message", "m"}}}};
}

class LeagueRewardsTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        LoggedIn("pilot");
        // Copies the membership map while the event is being raised, so a test can tell a
        // membership dropped before the hand-over from one dropped later. Entry i of
        // mapWhenHandedOver belongs to entry i of handedOver.
        On(Layer::OnCanProcessLeagueRewards,
           [this](const std::vector<std::shared_ptr<KV_LeagueRewardData>>& r) {
               handedOver.push_back(r);
               mapWhenHandedOver.push_back(Map());
           });
        On(Layer::OnGetMyGameScoreSuccessEvent, [this](const std::shared_ptr<KV_GameScore>&,
                                                       const std::string& tag) { entryTags.push_back(tag); });
    }
    Layer& layer() { return *Layer::Instance(); }
    KV_Player& player() { return *layer().CurrentPlayer(); }
    // Parses the JSON through the backend's league type, which is what AddLeague takes, and
    // returns the list's own object at the index it gave. A negative index fails the test and
    // yields null. The status is passed apart from the JSON, so a running league needs both
    // completed = false and Started.
    std::shared_ptr<KV_League> InList(const json& league,
                                      Layer::KV_LeagueStatus status = Layer::KV_LeagueStatus::Completed) {
        Kestrune::KSLeague backend;
        backend.Update(league);
        if (!player().leagues) player().leagues = std::make_shared<KV_Leagues>();
        const int i = player().leagues->AddLeague(backend, status);
        EXPECT_GE(i, 0);
        return i < 0 ? nullptr : (*player().leagues->leagueList)[static_cast<std::size_t>(i)];
    }
    // Creates the map on first use; a second call with the same type replaces the value. The value
    // is a bare league id or an id followed by "|||": "L1|||" and "L1" both mean league L1.
    void Member(const std::string& type, const std::string& stored) {
        if (!player().existingLeagues)
            player().existingLeagues = std::make_shared<std::map<std::string, std::string>>();
        (*player().existingLeagues)[type] = stored;
    }
    // Returns a copy, which later checks cannot change. A player without a map gives an empty one,
    // so the two cases look alike to a test.
    std::map<std::string, std::string> Map() {
        return player().existingLeagues ? *player().existingLeagues : std::map<std::string, std::string>{};
    }
    static std::string EntryPath(const std::string& board) {
        return "leaderboards/user/username/pilot/" + board + "/entry";
    }
    // Compares the whole path, so a request below "leagues/L1" would not count for it. The count
    // runs over the whole test, not from the last check.
    int RequestsTo(const std::string& path) const {
        const auto paths = Paths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), "GET " + path));
    }

    std::vector<std::vector<std::shared_ptr<KV_LeagueRewardData>>> handedOver;
    std::vector<std::map<std::string, std::string>> mapWhenHandedOver;
    std::vector<std::string> entryTags;
};

TEST_F(LeagueRewardsTest, APlayedCompletedMemberLeagueIsQueuedWithoutARequestAndLeavesTheMapInTheSameCheck) {
    InList(RewardLeagueJson("L1", {{"B1", true}}));
    Member("T1", "L1|||");
    Member("T2", "L2");
    InList(RewardLeagueJson("L2", {{"B2", true}}, false), Layer::KV_LeagueStatus::Started);
    // Taken before the check, so that exactly one more request afterwards proves B1's entry was
    // not asked for: the league object already shows the play.
    const auto before = fake.count();
    layer().CheckForLeagueRewards(nullptr, true);
    ASSERT_EQ(handedOver.size(), 1u);
    ASSERT_EQ(handedOver[0].size(), 1u);
    EXPECT_EQ(handedOver[0][0]->league->id, "L1");
    EXPECT_EQ(handedOver[0][0]->you->id, "B1");
    EXPECT_EQ(mapWhenHandedOver[0], (std::map<std::string, std::string>{{"T2", "L2"}}))
        << "the running league stays a member";
    Settle();
    const auto sent = fake.requests();
    ASSERT_EQ(sent.size(), before + 1) << "only the membership upload";
    const auto stored = fake.FindUser("username", "pilot");
    std::string uploaded;
    // If no such attribute was uploaded the string stays empty and the comparison below fails.
    for (const auto& [key, value] : stored->attribs)
        if (key == "existingLeagues") uploaded = value;
    EXPECT_EQ(uploaded, R"({"T2":"L2"})");

    // Until it is rewarded the entry stays; once rewarded the next check drops it.
    layer().CheckForLeagueRewards(nullptr, true);
    EXPECT_EQ(layer().rewardedLeagues.size(), 1u);
    layer().rewardedLeagues[0]->bIsRewarded = true;
    // Counted again here because the check before may have raised the event once more; only the
    // last one must stay silent.
    const auto raised = handedOver.size();
    layer().CheckForLeagueRewards(nullptr, true);
    EXPECT_TRUE(layer().rewardedLeagues.empty());
    EXPECT_EQ(handedOver.size(), raised);
}

TEST_F(LeagueRewardsTest, AnUnplayedLeagueAsksEachBoardOnceAndItsRepliesSettleTheLeague) {
    InList(RewardLeagueJson("L1", {{"B1"}, {"B2"}}));
    Member("T1", "L1");
    fake.ReplyOnce(EntryPath("B1"), EntryReply(false));
    fake.ReplyOnce(EntryPath("B2"), EntryReply(false));
    layer().CheckForLeagueRewards(nullptr, true);
    // Runs before any reply is in, while B1 and B2 are still being checked, so it must add neither
    // a duplicate nor a second request.
    layer().CheckForLeagueRewards(nullptr, true);
    EXPECT_EQ(layer().checkingLeagues, (std::vector<std::string>{"B1", "B2"}));
    Settle();
    EXPECT_EQ(RequestsTo(EntryPath("B1")), 1);
    EXPECT_EQ(RequestsTo(EntryPath("B2")), 1);
    // The two boards' replies may come back in either order.
    std::sort(entryTags.begin(), entryTags.end());
    // The tag names the league and the board a reply belongs to. A request for a league's details
    // leaves the last field empty, as in "processRewards;L1;".
    EXPECT_EQ(entryTags, (std::vector<std::string>{"processRewards;L1;B1", "processRewards;L1;B2"}));
    // The league is only in the player's list: its replies still decide it, and release the boards.
    EXPECT_TRUE(Map().empty()) << "no play: the league can give nothing";
    EXPECT_TRUE(layer().checkingLeagues.empty());
    EXPECT_TRUE(handedOver.empty());
}

TEST_F(LeagueRewardsTest, AnEntryShowingPlayQueuesALeagueOfThePlayersList) {
    // The league object shows no play, so the hand-over below can only come from the delta in the
    // reply.
    InList(RewardLeagueJson("L1", {{"B1"}}));
    Member("T1", "L1");
    fake.ReplyOnce(EntryPath("B1"), EntryReply(true));
    layer().CheckForLeagueRewards(nullptr, true);
    Settle();
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0][0]->league->id, "L1");
    EXPECT_EQ(handedOver[0][0]->you->rank, 4);
    EXPECT_TRUE(mapWhenHandedOver[0].empty());
    EXPECT_TRUE(layer().checkingLeagues.empty());
}

TEST_F(LeagueRewardsTest, AnOwnEntryFailureReleasesTheBoardAndOnlyNoEntryEndsTheMembership) {
    struct Case {
        int code;
        bool member;
    };
    // Of the three codes only -11002 ends the membership. The board must be released in all three
    // rounds, whether or not T1 stays.
    for (const Case c : {Case{-11002, false}, Case{-20, true}, Case{404, true}}) {
        // Gives each round its own entry path, such as the one for B-20, so a scripted error
        // cannot answer another round's request.
        const std::string board = "B" + std::to_string(c.code);
        InList(RewardLeagueJson("L1", {{board}}));
        Member("T1", "L1");
        fake.ReplyOnce(EntryPath(board), ErrorReply(c.code));
        layer().CheckForLeagueRewards(nullptr, true);
        Settle();
        EXPECT_EQ(Map().count("T1"), c.member ? 1u : 0u) << c.code;
        EXPECT_TRUE(layer().checkingLeagues.empty()) << c.code;
        player().existingLeagues->clear();
    }
}

TEST_F(LeagueRewardsTest, AMemberLeagueIsAskedForWhenAnyLeagueOfTheListDiffersFromIt) {
    Member("T1", "L1");
    InList(RewardLeagueJson("L1", {{"B1"}}, false), Layer::KV_LeagueStatus::Started);
    layer().CheckForLeagueRewards();
    Settle();
    EXPECT_EQ(RequestsTo("leagues/L1"), 0) << "the list holds only L1";

    InList(RewardLeagueJson("L2", {{"B2"}}, false), Layer::KV_LeagueStatus::Started);
    layer().CheckForLeagueRewards();
    EXPECT_EQ(layer().unKnownLeagues, (std::vector<std::string>{"L1"})) << "once, though listed: L2 differs";
    Settle();
    EXPECT_EQ(RequestsTo("leagues/L1"), 1);

    // With L1 gone from the list, L2 is the only entry and differs from it. The failed answer
    // before took L1 out of unKnownLeagues but left the membership, so it is asked for a second
    // time.
    player().leagues->Clear();
    player().leagues = std::make_shared<KV_Leagues>();
    InList(RewardLeagueJson("L2", {{"B2"}}, false), Layer::KV_LeagueStatus::Started);
    std::vector<std::string> infoTags;
    // Registered only now, so the one tag expected below is that of the second request, although
    // the first failed too.
    On(Layer::OnGetLeagueInfoFailureEvent,
       [&](int, const std::string&, const std::string& tag) { infoTags.push_back(tag); });
    layer().CheckForLeagueRewards();
    EXPECT_EQ(layer().unKnownLeagues, (std::vector<std::string>{"L1"}));
    Settle();
    EXPECT_EQ(RequestsTo("leagues/L1"), 2);
    EXPECT_EQ(infoTags, (std::vector<std::string>{"processRewards;L1;"}));
}

TEST_F(LeagueRewardsTest, TheDetailsOfAnUnknownMemberLeagueDecideItsMembership) {
    // A row with neither league nor reply leaves the fake to answer for an id it does not know.
    struct Case {
        const char* what;
        std::optional<json> known;  // the league the fake knows
        std::optional<json> reply;  // a scripted answer in its place
        bool member, queued;
    };
    const Case cases[] = {
        {"unknown to the backend", std::nullopt, std::nullopt, true, false},
        {"over for the player", std::nullopt, ErrorReply(-60001), false, false},
        {"completed and played", RewardLeagueJson("U2", {{"B2", true}}), std::nullopt, false, true},
        {"completed, entry without play", RewardLeagueJson("U3", {{"B3"}}), std::nullopt, false, false},
        {"still running", RewardLeagueJson("U4", {{"B4"}}, false), std::nullopt, true, false},
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        // The id is built from the row's index, so the league in row 2 must be called U2, and so
        // on; moving a row means renaming its league.
        const std::string id = "U" + std::to_string(n);
        if (c.known) fake.AddLeague(*c.known, false);
        if (c.reply) fake.ReplyOnce("leagues/" + id, *c.reply);
        // All rows share one player and one layer, so hand-overs, queued rewards and memberships
        // of the row before are cleared first.
        handedOver.clear();
        layer().rewardedLeagues.clear();
        player().existingLeagues = nullptr;
        Member("T", id + "|||");
        layer().CheckForLeagueRewards();
        Settle();
        EXPECT_EQ(RequestsTo("leagues/" + id), 1) << c.what;
        EXPECT_EQ(Map().count("T"), c.member ? 1u : 0u) << c.what;
        EXPECT_EQ(!handedOver.empty(), c.queued) << c.what;
        EXPECT_TRUE(layer().unKnownLeagues.empty()) << c.what;
        EXPECT_TRUE(layer().checkingLeagues.empty()) << c.what;
    }
}

}  // namespace
