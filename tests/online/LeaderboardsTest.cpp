/*
 * Checks how leaderboard replies become the views and score entries that the layer hands to its
 * listeners. Some tests send a full request to the fake backend and wait with Settle; others call
 * the layer's retrieval handlers directly with boards built by hand. The fixture seeds three
 * users, and Ready signs in as pilot and collects the reported views in one list, so it has to run
 * before any request whose view a test wants to read. The last two tests work below the boards, on
 * the picture cache of single entries and on the place a league board gives the signed-in player.
 */
#include "OnlineTest.h"
#include "backend/leaderboards/KSLeaderboard.h"
#include "backend/leagues/KSLeague.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"

using namespace KV_Async;
using onlinetest::OnlineTest;

namespace {

using Layer = KV_AsyncMultiplayer;

// Builds a backend entry with a user of its own. A blank first name is left unset instead of
// stored as an empty attribute, and a missing delta stays an empty optional, so a test can tell
// "not sent" from "sent as zero".
Kestrune::LBEntry Entry(const std::string& user, double score, std::uint64_t rank,
                        std::optional<std::int64_t> delta = std::nullopt, const std::string& first = "") {
    Kestrune::LBEntry e;
    e.user = Kestrune::KSUser::Make();
    e.user->_attribs.Set("username", user);
    if (!first.empty()) e.user->_attribs.Set("first_name", first);
    e.score = score;
    e.rank = rank;
    e.pos_delta = delta;
    return e;
}
// An empty id leaves lb_id at its default, which is how a test gets a board that cannot name its
// view. The total is read from the board's own vector, because the parameter has already been
// moved from.
std::shared_ptr<Kestrune::KSLeaderboard> Board(const std::string& id,
                                               std::vector<Kestrune::LBEntry> entries) {
    auto b = std::make_shared<Kestrune::KSLeaderboard>();
    if (!id.empty()) b->lb_id = id;
    b->entries = std::move(entries);
    b->total_entries = static_cast<std::int64_t>(b->entries.size());
    return b;
}

class LeaderboardsTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The wins fix the order of the board: ace with 9, pilot with 5, nofirst with 1. The
        // signed-in pilot therefore stands in the middle, at rank 2, and nofirst has no first
        // name, so its display name has to come from elsewhere.
        fake.AddUser("username", "pilot", {{"first_name", "Pia"}}, {{"wins", 5}});
        fake.AddUser("username", "ace", {{"first_name", "Ada"}}, {{"wins", 9}});
        fake.AddUser("username", "nofirst", {}, {{"wins", 1}});
    }
    // Signs in and sends the events of both the top board and the nearby board into one list, so
    // views.back() is the latest view of either kind.
    Layer& Ready() {
        auto& layer = LoggedIn("pilot");
        On(Layer::OnGetGameScoresSuccessEvent,
           [this](const std::shared_ptr<KV_GameScores>& v, const std::string&) { views.push_back(v); });
        On(Layer::OnGetNearByGameScoresSuccessEvent,
           [this](const std::shared_ptr<KV_GameScores>& v, const std::string&) { views.push_back(v); });
        return layer;
    }
    // Gives the first value of a request parameter. The marker for a missing one lets a test tell
    // a parameter that was left out from one sent with an empty value.
    static std::string One(const services::standin::FakeBackend::Request& r, const std::string& name) {
        const auto v = r.Values(name);
        return v.empty() ? "<absent>" : v.front();
    }
    std::vector<std::shared_ptr<KV_GameScores>> views;
};

TEST_F(LeaderboardsTest, ABoardOfTheFakeBecomesAViewWithNamesRanksAndTheOwnEntry) {
    auto& layer = Ready();
    layer.GetGameScores("", 50, "board");
    Settle();
    const auto r = fake.last();
    EXPECT_EQ(One(r, "type"), "wins");
    EXPECT_EQ(One(r, "limit"), "50");
    EXPECT_EQ(One(r, "start"), "0");
    // The empty board id of the call goes out as the text "null", and the view and its entries
    // carry that same text as their id.
    EXPECT_EQ(One(r, "lb_id"), "null");
    ASSERT_EQ(views.size(), 1u);
    const auto& view = *views[0];
    EXPECT_EQ(view.id, "null");
    ASSERT_TRUE(view.global);
    ASSERT_EQ(view.global->size(), 3u);
    const auto& top = *view.global->front();
    EXPECT_EQ(top.userName, "ace");
    EXPECT_EQ(top.name, "Ada");
    EXPECT_EQ(top.rank, 1);
    EXPECT_EQ(top.score, 9);
    EXPECT_EQ(top.id, "null");
    const auto& last = *view.global->back();
    EXPECT_EQ(last.userName, "nofirst");
    EXPECT_EQ(last.firstName, "");
    EXPECT_EQ(last.name, "nofirst") << "the display-name rule falls back to the user name";
    ASSERT_TRUE(view.you);
    EXPECT_EQ(view.you->rank, 2);
    EXPECT_TRUE(view.you->DidPlayed());
    // Compares pointers: the layer keeps the very view object it reported, not an equal copy.
    EXPECT_EQ(layer.GameScores(), views[0]);
}

TEST_F(LeaderboardsTest, NearbyRequestsAskForTheRightWindow) {
    // In the first row the limit is 2 + 3 + 1 = 6. With everything zero, top becomes 10 and limit
    // 5; with only top given, limit is 0 and neither higher nor lower is sent. A negative number
    // above is passed on as it is but adds nothing to the limit, hence 1 + 1 = 2 in the last row.
    struct Case {
        int top, above, below;
        const char *wantTop, *wantLimit, *wantHigher, *wantLower;
    } cases[] = {{7, 2, 3, "7", "6", "2", "3"},
                 {0, 0, 0, "10", "5", "<absent>", "<absent>"},
                 {4, 0, 0, "4", "0", "<absent>", "<absent>"},
                 {0, -2, 1, "0", "2", "-2", "1"}};
    auto& layer = Ready();
    for (const auto& c : cases) {
        layer.GetNearByGameScores("B1", c.top, c.above, c.below, "near");
        Settle();
        const auto r = fake.last();
        const auto where =
            std::to_string(c.top) + "/" + std::to_string(c.above) + "/" + std::to_string(c.below);
        EXPECT_NE(r.path.find("/B1/nearby"), std::string::npos) << r.path;
        EXPECT_EQ(One(r, "top"), c.wantTop) << where;
        EXPECT_EQ(One(r, "limit"), c.wantLimit) << where;
        EXPECT_EQ(One(r, "higher"), c.wantHigher) << where;
        EXPECT_EQ(One(r, "lower"), c.wantLower) << where;
    }
    // The empty id turns into "null" in the path as well, and the player's own entry is then kept
    // in MyGameScore.
    layer.GetMyGameScores("", "mine");
    Settle();
    EXPECT_NE(fake.last().path.find("/null/entry"), std::string::npos) << fake.last().path;
    ASSERT_TRUE(layer.MyGameScore());
    EXPECT_EQ(layer.MyGameScore()->id, "null");
    EXPECT_EQ(layer.MyGameScore()->userName, "pilot");
}

TEST_F(LeaderboardsTest, RequestsNeedALoggedInPlayer) {
    auto& layer = StartLayer();
    // Taken after the layer has started, so only the three calls below could change it. The
    // open-request counter has to stay at 0 too: a refused call must not count as one still
    // waiting for its reply.
    const auto count = fake.count();
    layer.GetGameScores("B", 10, "a");
    layer.GetNearByGameScores("B", 1, 1, 1, "b");
    layer.GetMyGameScores("B", "c");
    Settle();
    EXPECT_EQ(fake.count(), count);
    EXPECT_EQ(Layer::RequestCount(), 0);
}

// The steps build on each other, since each handler call starts from the view the previous one
// left behind. The handlers are called directly, so the results are read without waiting for
// frames.
TEST_F(LeaderboardsTest, RepliesWithoutDataKeepOrStandInForTheView) {
    auto& layer = Ready();
    // A user board without own entry before any view: an empty view of that board, never a missing one.
    layer.OnUserLBRetrievedEvent(nullptr, Board("B", {}), Board("", {}), "u");
    ASSERT_EQ(views.size(), 1u);
    ASSERT_TRUE(views[0]);
    EXPECT_EQ(views[0]->id, "B");
    EXPECT_FALSE(views[0]->you);

    auto own = std::make_shared<Kestrune::LBEntry>(Entry("pilot", 5, 2, 1));
    layer.OnUserLBRetrievedEvent(own, Board("", {Entry("ace", 9, 1)}), Board("F", {Entry("pal", 3, 1)}), "u");
    const auto view = views.back();
    EXPECT_EQ(view->id, "F") << "the friends board names the view when the global one has no id";
    ASSERT_TRUE(view->you && view->global && view->friends);
    EXPECT_EQ(view->global->front()->id, "F");
    EXPECT_EQ(view->friends->front()->userName, "pal");

    // Nearby without own entry keeps the view and refills its lists.
    layer.OnUserLBNearbyEntriesRetrieved(nullptr, Board("F", {Entry("next", 4, 3)}), Board("F", {}), "n");
    // The same object is reported again with its lists refilled, so whoever still holds this view
    // sees the new neighbours through it.
    EXPECT_EQ(views.back(), view);
    ASSERT_TRUE(view->nearBy);
    EXPECT_EQ(view->nearBy->front()->userName, "next");
    EXPECT_EQ(view->global->front()->userName, "ace") << "a top board without entries leaves the list";

    // An empty page of board G does not replace the view of F. The same call with one entry does,
    // and only then does the reported id change to G.
    layer.OnGlobalLBRetrievedEvent(Board("G", {}), "g");
    EXPECT_EQ(views.back(), view) << "an empty global page reports the view before";
    layer.OnGlobalLBRetrievedEvent(Board("G", {Entry("ace", 9, 1)}), "g");
    EXPECT_NE(views.back(), view);
    EXPECT_EQ(views.back()->id, "G");

    // A reply without an entry must leave MyGameScore empty; no entry is made up for board X.
    layer.OnUserLBEntryRetrievedEvent(nullptr, "X", "e");
    EXPECT_FALSE(layer.MyGameScore());
}

TEST_F(LeaderboardsTest, ProfileScoresReachOnlyTheEntriesOfTheirUserAndBoard) {
    auto& layer = Ready();
    layer.GetGameScores("B7", 10, "board");
    Settle();
    ASSERT_FALSE(views.empty());
    const auto view = views.back();
    ASSERT_TRUE(view->global);
    std::shared_ptr<KV_GameScore> ace;
    for (const auto& e : *view->global)
        if (e->userName == "ace") ace = e;
    ASSERT_TRUE(ace);
    EXPECT_EQ(ace->id, "B7");
    // Remembers which profile scores object each entry had before the fetch, so the loop after it
    // can tell a replaced object from an untouched one.
    std::map<std::string, std::shared_ptr<KV_ProfileScores>> before;
    for (const auto& e : *view->global) before[e->userName] = e->profileScores;

    ace->GetProfileScores();
    Settle();
    // The tag carries the board id and the user name, the same two values an entry has to match
    // below before it takes new scores.
    EXPECT_TRUE(Logged("OnProfileScoresRetrievedEvent tag KV_Async.KV_GameScore;B7;ace"));
    ASSERT_TRUE(ace->profileScores);
    EXPECT_NE(ace->profileScores, before["ace"]);
    EXPECT_EQ(ace->profileScores->userName, "ace");
    for (const auto& e : *view->global)
        if (e != ace) {
            EXPECT_EQ(e->profileScores, before[e->userName]) << e->userName;
        }

    auto scores = std::make_shared<KV_ProfileScores>();
    scores->userName = "ace";
    // Each row spoils one half of the match: a wrong user, a wrong board, then an empty user and
    // an empty board, neither of which may act as a wildcard. Every row is tried through the view
    // and on the entry itself.
    struct Case {
        const char* user;
        const char* board;
    } misses[] = {{"pilot", "B7"}, {"ace", "B8"}, {"", "B7"}, {"ace", ""}};
    for (const auto& m : misses) {
        auto other = std::make_shared<KV_ProfileScores>();
        other->userName = m.user;
        view->UpdateProfileScores(other, m.board);
        ace->UpdateProfileScores(other, m.board);
        EXPECT_NE(ace->profileScores, other) << m.user << "/" << m.board;
    }
    // With user and board both right, the entry takes the object, and so does the user behind the
    // entry.
    view->UpdateProfileScores(scores, "B7");
    EXPECT_EQ(ace->profileScores, scores);
    EXPECT_EQ(ace->GetUser()->profileScores, scores);
}

TEST_F(LeaderboardsTest, APictureOfWidthZeroIsDownloadedAgainUnforced) {
    // The width of 3 identifies the downloaded picture, because the two pictures set by hand below
    // have widths 2 and 0.
    engine::Texture2D source(3, 2);
    const auto png = source.EncodeToPNG();
    fake.SetPicture(std::string(png.begin(), png.end()));
    StartLayer();
    auto entry = std::make_shared<KV_GameScore>();
    entry->userName = "ace";
    entry->picUrl = fake.host() + "/pictures/ace.png";
    auto usable = std::make_shared<engine::Texture2D>(2, 2);
    entry->SetPic(usable);
    entry->LoadPicture(false);
    // A download would need frames to run, so a few pass before the log is checked for none.
    Frames(5);
    EXPECT_EQ(entry->pic, usable) << "a usable picture is kept";
    EXPECT_EQ(CountLogged("KV_Async:: WWWLoadData"), 0);

    // A picture of width 0 counts as no picture, so even an unforced load fetches it.
    entry->SetPic(std::make_shared<engine::Texture2D>(0, 0));
    entry->LoadPicture(false);
    ASSERT_TRUE(FramesUntil([&] { return entry->pic && entry->pic->width() == 3; }));
    EXPECT_EQ(CountLogged("KV_Async:: WWWLoadData"), 1);

    // Cached now: a fresh entry of that user takes it without a download.
    auto again = std::make_shared<KV_GameScore>();
    // This entry has no picture address, only the user name, so its picture can come from nowhere
    // but the cache, which is keyed by that name.
    again->userName = "ace";
    again->LoadPicture(false);
    EXPECT_EQ(again->pic, entry->pic);
    // Checked before any frame runs, while the new download cannot have delivered yet.
    entry->LoadPicture(true);
    EXPECT_FALSE(entry->pic) << "forced: the picture and its cache entry are dropped first";
    EXPECT_FALSE(KV_WWWRequest::GetTexture("ace"));
}

TEST_F(LeaderboardsTest, ALeagueBoardsOwnPlaceIsThePlayersAndAPlatformOfThisDeviceIsValid) {
    auto& layer = Ready();
    ASSERT_TRUE(layer.CurrentPlayer()->login);
    const std::string device = layer.CurrentPlayer()->login->device;
    ASSERT_FALSE(device.empty());
    Kestrune::KSLeague backend;
    // The platform entry names this game and the device of the current login, and the board entry
    // brings only a global rank of 4. The names expected further down must therefore come from the
    // signed-in player.
    backend.Update({{"league_id", "L"},
                    {"name", "n"},
                    {"description", "d"},
                    {"start_time_timestamp", 1},
                    {"start_time", "2026-12-01 00:00:00"},
                    {"config",
                     {{{"config_type", "platform"},
                       {"config_data", {{{"game_id", KV_ServerLayer::gameID}, {"device", device}}}}},
                      {{"config_type", "leaderboards"},
                       {"config_data", {{{"lb_id", "B"}, {"user_rank", {{"rank_global", 4}}}}}}}}}});
    auto league = KV_League::Create(backend);
    ASSERT_TRUE(league);
    EXPECT_FALSE(league->bIsCrossPlatform);
    EXPECT_TRUE(league->IsValidLeague());
    const auto& you = (*league->leaderboardConfigs)[0]->you;
    ASSERT_TRUE(you);
    EXPECT_EQ(you->userName, "pilot");
    EXPECT_EQ(you->name, "Pia");
    EXPECT_EQ(you->rank, 4);

    // The league itself is unchanged. It turns invalid because IsValidLeague compares its platform
    // entry with the login's device at the time of the call.
    layer.CurrentPlayer()->login->device = "Tizen";
    EXPECT_FALSE(league->IsValidLeague());
}

}  // namespace
