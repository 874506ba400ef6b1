/*
 * Tests how the layer asks the separate league-list service for running leagues and what it makes
 * of the answers. A loopback server plays scripted replies and records each request, while the
 * fixture's listeners note successes, failures, errors and reward checks together with their tags.
 * A typical test scripts a reply with Answer, calls Ask to send the request and run frames until
 * it was handled, and then compares the recorded events with the player's league list. The service
 * is switched on only after the sign-in. The last two tests leave the service aside and cover
 * leagues fetched by id and the stored league membership.
 */
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "OnlineTest.h"
#include "backend/KSException.h"
#include "backend/leagues/KSLeague.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "plugins/foundation/Debug.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "services/standin/LoopbackServer.h"

using namespace KV_Async;
using onlinetest::OnlineTest;
using json = nlohmann::json;

namespace {

using Layer = KV_AsyncMultiplayer;
using Status = Layer::KV_LeagueStatus;
using LeagueList = std::vector<std::shared_ptr<KV_League>>;

/// The league-list service on loopback: each POST gets the next scripted reply (the last one again while
/// no new one is scripted) and is recorded; a reply marked held waits until the test releases it.
class LeagueListService {
public:
    struct Reply {
        std::string body;
        int status = 200;
        bool held = false;
    };
    struct Hit {
        std::string path, body, contentType;
    };

    // The handler runs on the server's threads while the test scripts and reads on its own, so the
    // script, the last reply and the hits are touched only under m_lock.
    LeagueListService() {
        m_server.Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(m_lock);
            m_hits.push_back({req.path, req.body, req.get_header_value("Content-Type")});
            if (!m_script.empty()) {
                m_last = m_script.front();
                m_script.pop_front();
            }
            // A copy, because waiting on a held reply gives up the lock and another request may
            // replace m_last in the meantime.
            const Reply r = m_last;
            // The predicate keeps a release that came before the wait from being lost. m_released
            // is never reset, so after one Release later held replies go out at once.
            if (r.held) m_releasedCv.wait(lock, [this] { return m_released; });
            res.status = r.status;
            res.set_content(r.body, "application/json");
        });
        m_server.Start();
    }
    // Releases before stopping, since a handler still waiting on a held reply would have nobody
    // left to wake it.
    ~LeagueListService() {
        Release();
        m_server.Stop();
    }
    // Queues one reply; several calls are answered in the order they were made.
    void Answer(Reply reply) {
        std::lock_guard guard(m_lock);
        m_script.push_back(std::move(reply));
    }
    // The lock is dropped before the notification, so a woken handler can take it straight away.
    void Release() {
        {
            std::lock_guard guard(m_lock);
            m_released = true;
        }
        m_releasedCv.notify_all();
    }
    // Returns a copy made under the lock, which stays valid while further requests arrive.
    std::vector<Hit> hits() const {
        std::lock_guard guard(m_lock);
        return m_hits;
    }
    std::string url() const { return m_server.url("/kvgamesapi/fetchRunningLeague"); }

private:
    // Mutable because the const method hits() has to lock it as well.
    mutable std::mutex m_lock;
    std::condition_variable m_releasedCv;
    bool m_released = false;
    std::deque<Reply> m_script;
    // Sent until a test scripts something. With a count of 0 the layer reports neither success nor
    // failure, so a request answered this way just closes.
    Reply m_last{R"({"status":"ok","count":0})"};
    std::vector<Hit> m_hits;
    // Declared last and therefore destroyed first, before the mutex and the queue its handler
    // uses.
    services::standin::LoopbackServer m_server;
};

/// A league object as the service sends it; the platform entry names this game for every device unless
/// another game is given, and "none" leaves the platform out.
json LeagueJson(const std::string& id, const std::string& typeId,
                const std::string& game = "hovren-android") {
    json league = {{"league_id", id},
                   {"name", "League " + id},
                   {"description", "d"},
                   {"start_time_timestamp", 1'000},
                   {"start_time", "2026-01-01 00:00:00"},
                   {"end_time_timestamp", 0},
                   {"time_remaining", {{"total_seconds", 0}}}};
    if (game != "none")
        league["config"] = json::array(
            {{{"config_type", "platform"},
              {"config_data",
               json::array({{{"game_id", game}, {"device", game == "hovren-android" ? "" : "Tizen"}}})}}});
    // Without a type id the member is missing altogether, not sent as empty text.
    if (!typeId.empty()) league["type_id"] = typeId;
    return league;
}

// The count is given apart from the leagues so that a test can make the two disagree, such as one
// league with a count of 0.
std::string Ok(const json& leagues, int count) {
    return json{{"status", "ok"}, {"count", count}, {"leagues", leagues}}.dump();
}

class LeagueListServiceTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        KV_ServerLayer::runningLeagueUrl_KV_Sandbox = service.url();
        LoggedIn("pilot");
        // Switched on after the sign-in, so only the test's own requests reach the service.
        KV_ServerLayer::bUseRunningLeagues_KV = true;
        On(Layer::OnGetRunningLeaguesSuccessEvent,
           [this](const std::shared_ptr<KV_Leagues>&, const LeagueList& taken, const std::string& tag) {
               replies.push_back({taken, tag});
           });
        On(Layer::OnGetRunningLeaguesFailureEvent,
           [this](int, const std::string&, const std::string& tag) { failedTags.push_back(tag); });
        // Fills both lists in step, one tag for each error, so the same index belongs to the same
        // report.
        On(Layer::OnFailureEvent, [this](const Kestrune::KSException& e, const std::string& tag) {
            errors.push_back(e);
            errorTags.push_back(tag);
        });
        // Counts only checks that found a reward to queue, so a test that expects a number here
        // first needs RewardableLeagueInTheList.
        On(Layer::OnCanProcessLeagueRewards,
           [this](const std::vector<std::shared_ptr<KV_LeagueRewardData>>&) { ++rewardChecksThatQueued; });
    }
    Layer& layer() { return *Layer::Instance(); }
    KV_Player& player() { return *layer().CurrentPlayer(); }
    /// The membership map as the fake backend holds it.
    std::string StoredMembership() const {
        const auto user = fake.FindUser("username", "pilot");
        // Stays empty if the attribute was never stored, which differs from a stored empty map,
        // "{}".
        std::string stored;
        for (const auto& [key, value] : user->attribs)
            if (key == "existingLeagues") stored = value;
        return stored;
    }
    /// Asks the service and runs frames until its answer was handled.
    void Ask(const std::string& tag = "") {
        // Both totals are taken before the request so that only a new hit and a new answer end the
        // waits. A failed ASSERT in here leaves this helper but not the calling test.
        const auto before = replies.size() + failedTags.size();
        const auto hitsBefore = service.hits().size();
        layer().GetRunningLeagues_KV(tag);
        ASSERT_TRUE(FramesUntil([&] { return service.hits().size() > hitsBefore; }));
        // Waits for a reported success or failure, or for the request counter to reach 0. The
        // latter covers replies the layer ignores, which raise no event at all. Settle then lets
        // follow-up work such as the reward check finish.
        FramesUntil(
            [&] { return replies.size() + failedTags.size() > before || Layer::RequestCount() == 0; });
        Settle();
    }
    /// A completed member league in which the player played: any reward check that runs queues it.
    void RewardableLeagueInTheList() {
        Kestrune::KSLeague done;
        done.Update(LeagueJson("LX", ""));
        done.configs.push_back(
            {"leaderboards", {json{{"lb_id", "BX"}, {"user_rank", {{"global_delta", 1}}}}}});
        if (!player().leagues) player().leagues = std::make_shared<KV_Leagues>();
        ASSERT_GE(player().leagues->AddLeague(done, Status::Completed), 0);
        // A running member league keeps the map non-empty, so the upload does not ask the service again.
        Kestrune::KSLeague running;
        running.Update(LeagueJson("LY", ""));
        ASSERT_GE(player().leagues->AddLeague(running, Status::Started), 0);
        // A fresh map on every call, so calling this again in a loop restores the same two
        // memberships whatever an earlier check removed.
        player().existingLeagues = std::make_shared<std::map<std::string, std::string>>();
        (*player().existingLeagues)["TX"] = "LX";
        (*player().existingLeagues)["TY"] = "LY";
        // The backend knows both, so a reward check that looks a member league up hears no error of its own.
        if (!std::exchange(backendKnowsTheMemberLeagues, true)) {
            // Added once per test even if the helper runs several times. LX is stored as not
            // running and LY as running, in line with their states in the player's list.
            fake.AddLeague(LeagueJson("LX", ""), false);
            fake.AddLeague(LeagueJson("LY", ""), true);
        }
    }

    struct Heard {
        LeagueList taken;
        std::string tag;
    };
    LeagueListService service;
    std::vector<Heard> replies;
    std::vector<std::string> failedTags;
    std::vector<Kestrune::KSException> errors;
    std::vector<std::string> errorTags;
    /// The errors reported under one request's tag: the reward check's own league look-ups report theirs too.
    std::vector<Kestrune::KSException> ErrorsOf(const std::string& tag) const {
        // Pairs the two lists by index, so a test that uses this has to clear both together.
        std::vector<Kestrune::KSException> own;
        for (std::size_t i = 0; i < errors.size(); ++i)
            if (errorTags[i] == tag) own.push_back(errors[i]);
        return own;
    }
    int rewardChecksThatQueued = 0;
    bool backendKnowsTheMemberLeagues = false;
};

TEST_F(LeagueListServiceTest, TheRequestIsOneJsonPostWithTheMembershipMapOnlyWhenItHasEntries) {
    // The first request goes out with no membership and the second with one entry, T1.
    Ask();
    (*(player().existingLeagues = std::make_shared<std::map<std::string, std::string>>()))["T1"] = "L1|||";
    Ask();
    const auto hits = service.hits();
    ASSERT_EQ(hits.size(), 2u);
    for (const auto& hit : hits) {
        EXPECT_EQ(hit.path, "/kvgamesapi/fetchRunningLeague");
        EXPECT_EQ(hit.contentType, "application/json");
    }
    const auto first = json::parse(hits[0].body);
    EXPECT_EQ(first.at("gameId"), "hovren-android");
    EXPECT_EQ(first.at("uniqueId"), "device-1234");
    EXPECT_EQ(first.at("version"), "1.2.3");
    // Without memberships the key is left out, not sent as an empty object.
    EXPECT_FALSE(first.contains("existingLeagues"));
    const auto& criteria = first.at("criteria");
    EXPECT_EQ(criteria.at("type"), "KV_Async.KV_ProfileScores");
    EXPECT_EQ(criteria.at("userName"), "pilot");
    // Checks only that these fields are present; their values depend on the player's profile.
    for (const char* key :
         {"loggedInOn", "name",  "rank",    "level",   "wins",     "losses",    "played", "aWins",
          "aLosses",    "pWins", "pLosses", "country", "latitude", "longitude", "xp",     "hp",
          "rp",         "x1",    "x2",      "x3",      "x4",       "x5"})
        EXPECT_TRUE(criteria.contains(key)) << key;
    // The map travels as a JSON object and its values are passed on unchanged, bars included.
    EXPECT_EQ(json::parse(hits[1].body).at("existingLeagues"), (json{{"T1", "L1|||"}}));
}

TEST_F(LeagueListServiceTest, TheBodyIsLoggedInFullOnlyUnderTheDebugSwitch) {
    // The switch is shared by the whole process, so its state is saved here and put back at the
    // end.
    const bool was = KVUtils::Diagnostics::Debug::DebugLogEnabled();
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(false);
    // Serves as a baseline, because the log may already hold the device id. With the switch off
    // the count must not move, although the line that introduces the data is still logged; with it
    // on the count grows by exactly one.
    const int before = CountLogged("\"uniqueId\":\"device-1234\"");
    Ask();
    EXPECT_EQ(CountLogged("\"uniqueId\":\"device-1234\""), before);
    EXPECT_TRUE(Logged("data := ("));
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(true);
    Ask();
    EXPECT_EQ(CountLogged("\"uniqueId\":\"device-1234\""), before + 1);
    KVUtils::Diagnostics::Debug::SetDebugLogEnabled(was);
}

TEST_F(LeagueListServiceTest, ALeagueOfTheServiceIsEligibleWithItsTypeIdAndKeepsThemWhenTheBackendRefillsIt) {
    // Gives the reward check something to queue, which makes it visible to the counter.
    RewardableLeagueInTheList();
    service.Answer({Ok(json::array({LeagueJson("L1", "T1")}), 1)});
    Ask("mine");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].tag, "mine");
    ASSERT_EQ(replies[0].taken.size(), 1u);
    // Kept for the rest of the test. The later checks read through this pointer, so they also
    // prove that a refill updates the league in place and does not put a new object in the list.
    const auto league = replies[0].taken[0];
    EXPECT_EQ(league->id, "L1");
    EXPECT_EQ(league->type_id, "T1");
    EXPECT_TRUE(league->bIsEligible);
    // Its time left is 0, which gives status None when a league is fetched by id. Here its place
    // in the list of running leagues makes it Started.
    EXPECT_EQ(league->Status(), Status::Started);
    EXPECT_EQ(rewardChecksThatQueued, 1) << "the reward check follows the reply";

    // The backend's own running-league call knows L1 without a type id, and L2 only from there.
    json fromBackend = LeagueJson("L1", "");
    fromBackend["name"] = "Renamed";
    fake.AddLeague(fromBackend, true);
    fake.AddLeague(LeagueJson("L2", ""), true);
    layer().GetRunningLeagues("backend");
    Settle();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].tag, "backend");
    // The new name shows that the backend's data was really taken over, so the type id and the
    // eligibility checked next survived an actual refill.
    EXPECT_EQ(league->name, "Renamed");
    EXPECT_EQ(league->type_id, "T1");
    EXPECT_TRUE(league->bIsEligible);
    // A league known from the backend alone has no type id and is not eligible: eligibility comes
    // from the service's list.
    const auto onlyBackend = player().leagues->GetLeague("L2");
    ASSERT_TRUE(onlyBackend);
    EXPECT_EQ(onlyBackend->type_id, "");
    EXPECT_FALSE(onlyBackend->bIsEligible);

    // The service again, this time without a type id: the league keeps the one it had.
    service.Answer({Ok(json::array({LeagueJson("L1", "")}), 1)});
    Ask();
    EXPECT_EQ(league->type_id, "T1");
}

TEST_F(LeagueListServiceTest, ACountBelowOneIsIgnoredEvenWithLeagues) {
    RewardableLeagueInTheList();
    // One usable league, but a count of 0. The count wins: no event, no reward check and no list
    // entry, yet the request must still be closed.
    service.Answer({Ok(json::array({LeagueJson("L1", "T1")}), 0)});
    Ask();
    EXPECT_TRUE(replies.empty());
    EXPECT_TRUE(failedTags.empty());
    EXPECT_EQ(rewardChecksThatQueued, 0);
    EXPECT_FALSE(player().leagues->GetLeague("L1"));
    EXPECT_EQ(Layer::RequestCount(), 0);
}

TEST_F(LeagueListServiceTest, LeaguesThatAreNotForThisGameAreLeftOutOfASuccess) {
    struct Case {
        const char* what;
        std::string body;
    };
    // Every row is a success with an empty result, not a failure. The third promises two leagues
    // but sends no list, and the last mixes a number, a string, an array and an incomplete league.
    const Case cases[] = {
        {"no platform entry", Ok(json::array({LeagueJson("N1", "T1", "none")}), 1)},
        {"another game's platform", Ok(json::array({LeagueJson("N2", "T2", "other-game")}), 1)},
        {"no leagues member", json{{"status", "ok"}, {"count", 2}}.dump()},
        {"elements that are not leagues",
         Ok(json::array({7, "L", json::array(), {{"league_id", "no start"}}}), 4)},
    };
    for (const auto& c : cases) {
        replies.clear();
        service.Answer({c.body});
        Ask(c.what);
        ASSERT_EQ(replies.size(), 1u) << c.what;
        EXPECT_TRUE(replies[0].taken.empty()) << c.what;
        EXPECT_TRUE(failedTags.empty()) << c.what;
    }
    // After all the cases none of the rejected leagues may have slipped into the player's list.
    EXPECT_EQ(player().leagues->count, 0);
    // A bad element is logged and skipped, so it does not stop the ones after it from being read.
    EXPECT_TRUE(Logged("_parse_league_data skipped a league: not an object: 7"));
}

TEST_F(LeagueListServiceTest, BadRepliesBecomeTheServiceErrorsAndStillRunTheRewardCheck) {
    struct Case {
        const char* what;
        std::string body;  // of a reply with status 200
        int code;
        std::string codeStr, message;
    };
    const std::string maintenance = R"({"status":"MAINTENANCE"})";
    // An error object passes on its own code, name and message, and missing details become 0 and
    // empty texts. Any other status, and a body that is not a JSON object, becomes -20 with the
    // raw reply appended to the message, so "[1,2]" ends up as "Invalid JSON in output[1,2]".
    const Case cases[] = {
        {"error object",
         R"({"status":"error","error":{"code":-13001,"message":"No game","code_str":"E_NO_GAME"}})", -13001,
         "E_NO_GAME", "No game"},
        {"error without details", R"({"status":"error"})", 0, "", ""},
        {"maintenance", maintenance, -20, "E_SERVER_ERROR", "Server error: " + maintenance},
        {"not json", "<html>busy</html>", -20, "E_SERVER_ERROR", "Invalid JSON in output<html>busy</html>"},
        {"json array", "[1,2]", -20, "E_SERVER_ERROR", "Invalid JSON in output[1,2]"},
    };
    int checks = 0;
    for (const auto& c : cases) {
        // Restores the reward league for each row, so every check has something to queue again and
        // the counter must rise by exactly one per row.
        RewardableLeagueInTheList();
        errors.clear();
        errorTags.clear();
        failedTags.clear();
        service.Answer({c.body});
        Ask(c.what);
        ASSERT_EQ(failedTags.size(), 1u) << c.what;
        EXPECT_EQ(failedTags[0], c.what);
        const auto own = ErrorsOf(c.what);
        ASSERT_EQ(own.size(), 1u) << c.what;
        EXPECT_EQ(own[0].err_code, c.code) << c.what;
        EXPECT_EQ(own[0].err_str, c.codeStr) << c.what;
        EXPECT_EQ(own[0].err_msg, c.message) << c.what;
        EXPECT_EQ(rewardChecksThatQueued, ++checks) << c.what;
        EXPECT_TRUE(replies.empty());
        EXPECT_EQ(Layer::RequestCount(), 0);
    }
}

TEST_F(LeagueListServiceTest, ATransportFailureTakesTheInvalidJsonPath) {
    struct Case {
        const char* what;
        std::string url;
        LeagueListService::Reply reply;
    };
    // A port nothing listens on, and a server error status whose body the client does not pass on.
    const Case cases[] = {{"refused", "http://127.0.0.1:1/kvgamesapi/fetchRunningLeague", {}},
                          {"status 503", service.url(), {R"({"status":"ok","count":0})", 503}}};
    for (const auto& c : cases) {
        errors.clear();
        KV_ServerLayer::runningLeagueUrl_KV_Sandbox = c.url;
        // The refused case scripts nothing, since its request never gets to the service and the
        // reply would stay queued for the next one.
        if (!c.reply.body.empty()) service.Answer(c.reply);
        layer().GetRunningLeagues_KV(c.what);
        ASSERT_TRUE(FramesUntil([&] { return !errors.empty(); })) << c.what;
        EXPECT_EQ(errors[0].err_code, -20) << c.what;
        // Finding the text at position 0 means the message starts with it. What follows is the
        // transport's own wording, so the next check asks only that there is some.
        EXPECT_EQ(errors[0].err_msg.rfind("Invalid JSON in output", 0), 0u) << errors[0].err_msg;
        EXPECT_GT(errors[0].err_msg.size(), std::string("Invalid JSON in output").size()) << c.what;
        EXPECT_EQ(failedTags.back(), c.what);
    }
    Settle();
    EXPECT_EQ(Layer::RequestCount(), 0);
}

TEST_F(LeagueListServiceTest, AServiceThatNeverAnswersTimesOutIntoTheTransportPath) {
    KV_ServerLayer::runningLeagueTimeoutSec = 1;
    // The reply is valid but held, so only the one-second limit can end the request. Had it been
    // delivered, it would have counted as a success.
    service.Answer({Ok(json::array({LeagueJson("L1", "T1")}), 1), 200, true});
    layer().GetRunningLeagues_KV("stalled");
    ASSERT_TRUE(FramesUntil([&] { return !failedTags.empty(); }, 20000));
    EXPECT_EQ(failedTags[0], "stalled");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].err_msg.rfind("Invalid JSON in output", 0), 0u) << errors[0].err_msg;
    EXPECT_TRUE(replies.empty());
    // Released only after the failure was seen. The answer that comes too late must not close the
    // request a second time, so the counter has to read 0 afterwards and not less.
    service.Release();
    Settle();
    EXPECT_EQ(Layer::RequestCount(), 0);
}

TEST_F(LeagueListServiceTest, ASecondRequestBeforeTheFirstReplyMakesBothRepliesCarryTheLaterTag) {
    service.Answer({Ok(json::array({LeagueJson("L1", "T1")}), 1)});
    service.Answer({Ok(json::array({LeagueJson("L2", "T2")}), 1)});
    layer().GetRunningLeagues_KV("first");
    layer().GetRunningLeagues_KV("second");
    // Both requests are open before any frame has run. The second call has already replaced the
    // tag the first one set, which is why even the first reply reports "second".
    EXPECT_EQ(Layer::RequestCount(), 2);
    ASSERT_TRUE(FramesUntil([&] { return replies.size() == 2; }));
    Settle();
    EXPECT_EQ(replies[0].tag, "second");
    EXPECT_EQ(replies[1].tag, "second");
    EXPECT_EQ(Layer::RequestCount(), 0) << "both requests were closed";
}

TEST_F(LeagueListServiceTest, NothingIsAskedWithoutTheServiceIdsOrNetwork) {
    struct Case {
        const char* what;
        std::function<void()> setUp, undo;
    };
    // The settings are static, so each row undoes its change; otherwise a later row could pass
    // because of an earlier one's setting.
    const Case cases[] = {
        {"service off", [] { KV_ServerLayer::bUseRunningLeagues_KV = false; },
         [] { KV_ServerLayer::bUseRunningLeagues_KV = true; }},
        {"no version", [] { KV_ServerLayer::version.clear(); }, [] { KV_ServerLayer::version = "1.2.3"; }},
        {"no device id", [] { KV_ServerLayer::deviceID.clear(); },
         [] { KV_ServerLayer::deviceID = "device-1234"; }},
    };
    for (const auto& c : cases) {
        c.setUp();
        layer().GetRunningLeagues_KV(c.what);
        // Frames run before the setting is restored, so a request that was merely delayed would
        // still be caught by the hit list.
        Settle();
        c.undo();
    }
    EXPECT_TRUE(service.hits().empty());
    EXPECT_EQ(Layer::RequestCount(), 0);
}

TEST_F(LeagueListServiceTest, ALeagueFetchedByIdGetsItsStatusFromItsTimeLeft) {
    // Four kinds of time left: 0 gives None, 50 gives Started, and a missing value gives
    // Completed. The upcoming league sends -2 with a start 100 seconds ahead, and its
    // timeRemaining is expected to be 130, that is 100 + 30, instead of the -2 it was sent with.
    json zero = LeagueJson("L0", "");
    json upcoming = LeagueJson("LU", "");
    upcoming["time_remaining"] = {{"total_seconds", -2}};
    upcoming["start_time_timestamp"] = Layer::TimeInSecondsNow() + 100;
    json done = LeagueJson("LD", "");
    done.erase("time_remaining");
    json running = LeagueJson("LR", "");
    running["time_remaining"] = {{"total_seconds", 50}};
    for (const auto& l : {zero, upcoming, done, running}) fake.AddLeague(l, false);
    std::map<std::string, std::shared_ptr<KV_League>> got;
    On(Layer::OnGetLeagueInfoSuccessEvent,
       [&](const std::shared_ptr<KV_League>& l, const std::string& tag) { got[tag] = l; });
    // No tag is passed, yet the results are looked up by league id, so the id has to come back as
    // the tag.
    for (const char* id : {"L0", "LU", "LD", "LR"}) layer().GetLeagueInfo(id);
    Settle();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got["L0"]->Status(), Status::None);
    EXPECT_EQ(got["LU"]->Status(), Status::UpComing);
    EXPECT_EQ(got["LU"]->timeRemaining, 130);
    EXPECT_EQ(got["LD"]->Status(), Status::Completed);
    EXPECT_EQ(got["LR"]->Status(), Status::Started);
    // Leagues fetched by id are kept in leaguesInfo, one entry per id, and do not enter the
    // player's own list.
    EXPECT_EQ(layer().leaguesInfo.size(), 4u);
    EXPECT_FALSE(player().leagues && player().leagues->GetLeague("L0")) << "leagues by id stay apart";
}

TEST_F(LeagueListServiceTest, SelectingALeagueRecordsItsMembershipOnceAndSettingItOverRemovesIt) {
    auto league = std::make_shared<KV_League>();
    league->id = "L1";
    league->type_id = "T1";
    league->bIsCrossPlatform = true;
    // Requests are counted from here, so each step below can show exactly how many profile updates
    // it caused.
    const auto before = fake.count();
    layer().SelectLeague(league);
    Settle();
    EXPECT_EQ(layer().CurrentLeague(), league);
    ASSERT_TRUE(player().existingLeagues);
    EXPECT_EQ(*player().existingLeagues, (std::map<std::string, std::string>{{"T1", "L1|||"}}));
    EXPECT_EQ(fake.count(), before + 1) << "one profile update";
    EXPECT_EQ(StoredMembership(), R"({"T1":"L1|||"})");
    // T1 is already in the map, so selecting the league again sends nothing.
    layer().SelectLeague(league);
    Settle();
    EXPECT_EQ(fake.count(), before + 1) << "a known type id is not recorded again";

    // Takes the league id although the map is keyed by type id, so the entry under T1 has to be
    // found through its value, "L1|||".
    layer().SetLeagueOver("L1");
    Settle();
    EXPECT_TRUE(player().existingLeagues->empty());
    EXPECT_EQ(fake.count(), before + 2);
    // The emptied map is uploaded as an empty object, which overwrites the old membership on the
    // backend instead of leaving it there.
    EXPECT_EQ(StoredMembership(), "{}");
}

}  // namespace
