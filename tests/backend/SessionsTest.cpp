#include "BackendTest.h"
#include "backend/ReplyMembers.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/sessions/KSSession.h"
#include "backend/sessions/SessionsEvents.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "backend/users/UserProfileEvents.h"

using namespace Kestrune;
using nlohmann::json;
using services::standin::FakeBackend;

namespace {

class SessionsTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        for (auto* e : {&Kestrune::Events::Sessions::OnNewSessionFailed,
                        &Kestrune::Events::Sessions::OnSessionAttribsUpdateFailed,
                        &Kestrune::Events::Sessions::OnSessionJoinFailed,
                        &Kestrune::Events::Sessions::OnSessionLeaveFailed,
                        &Kestrune::Events::Sessions::OnUserActionFailed,
                        &Kestrune::Events::Sessions::OnSwitchTurnFailed,
                        &Kestrune::Events::Sessions::OnSessionCloseFailed,
                        &Kestrune::Events::Sessions::OnBulkSessionsCloseFailed,
                        &Kestrune::Events::Sessions::OnNewChallengeFailed,
                        &Kestrune::Events::Sessions::OnChallengeReplyFailed,
                        &Kestrune::Events::Sessions::OnNewCompletedSessionFailed})
            ListenFailure(*e, "failed");
        Listen(
            Kestrune::Events::Sessions::OnNewCompletedSessionSent, "OnNewCompletedSessionSent",
            std::function<void(const Kestrune::Events::Sessions::SessionPtr&,
                               const Kestrune::Events::Sessions::UserPtr&, SessionResult, bool,
                               const std::string&)>([this](const Kestrune::Events::Sessions::SessionPtr& s,
                                                           const Kestrune::Events::Sessions::UserPtr&,
                                                           SessionResult r, bool reply, const std::string&) {
                session = s;
                result = r;
                isReply = reply;
            }));
        Listen(Kestrune::Events::Sessions::OnNewChallengeSent, "OnNewChallengeSent",
               std::function<void(const Kestrune::Events::Sessions::SessionPtr&,
                                  const Kestrune::Events::Sessions::UserPtr&, const std::string&)>(
                   [this](const Kestrune::Events::Sessions::SessionPtr& s,
                          const Kestrune::Events::Sessions::UserPtr&, const std::string&) { session = s; }));
        fake.AddUser("username", "pilot7", {{"level", "4"}}, {{"rp", 12}});
        fake.AddUser("username", "rival", {}, {{"rp", 30}});
        me = KSUser::Make("username", "pilot7");
        rival = KSUser::Make("username", "rival");
    }
    FakeBackend::Fields Sent() const {
        auto f = fake.last().fields;
        f.erase(f.begin());
        return f;
    }
    std::shared_ptr<KSUser> me, rival;
    std::shared_ptr<KSSession> session;
    SessionResult result = SessionResult::TIE;
    bool isReply = false;
};

TEST_F(SessionsTest, ACompletedSessionEncodesItsFieldsAndBuildsTheRecordFromTheReply) {
    KSSession::TextMap custom;
    custom.Set("custom:kills", "9");
    custom.Set("base", "carrier");
    ASSERT_TRUE(KSSession::NewCompletedSession(me, rival, 1500, 0.5, SessionResult::WIN, "L7", true, custom,
                                               true, "done"));
    ASSERT_TRUE(HeardAtLeast(1));
    ASSERT_EQ(HeardNames(), std::vector<std::string>{"OnNewCompletedSessionSent"});
    EXPECT_EQ(heard[0].tag, "done");
    EXPECT_EQ(fake.last().path, "session/username/pilot7/new_completed");
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"oppn:mode", "username"},
                                           {"oppn:id", "rival"},
                                           {"my_score", "1500"},
                                           {"oppn_score", "0.5"},
                                           {"result", "win"},
                                           {"send_notification", "1"},
                                           {"reply", "1"},
                                           {"league_id", "L7"},
                                           {"custom:kills", "9"},
                                           {"custom:base", "carrier"}}));
    EXPECT_TRUE(isReply);
    EXPECT_EQ(result, SessionResult::WIN);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->sess_id.rfind("c", 0), 0u);
    EXPECT_EQ(session->league_id, "L7");
    EXPECT_TRUE(session->current_initiator.Is(me));
    EXPECT_EQ(session->getRoundScoreForUser(me)->result, SessionResult::WIN);
    EXPECT_EQ(session->getRoundScoreForUser(rival)->result, SessionResult::LOSS);
    EXPECT_EQ(session->getRoundScoreForUser(me)->score, 1500.0f);
    EXPECT_EQ(session->getRoundScoreForUser(rival)->score, 0.5f);
    EXPECT_EQ(*session->getRoundScoreForUser(me)->extra.Find("kills"), "9");
    EXPECT_EQ(session->getStateForUser(me), "game_over");
    EXPECT_EQ(session->start_time_timestamp, 1000u);
    EXPECT_EQ(*me->profile_scores->scores.Find("rp"), 12.0);  // refreshed from the reply
    EXPECT_TRUE(me->active_sessions.empty());

    // An opponent score of exactly 0 goes out as "null"; no reply, league or notification flags.
    heard.clear();
    KSSession::NewCompletedSession(me, rival, 10, 0, SessionResult::LOSS, "", false, {}, false, "again");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"oppn:mode", "username"},
                                           {"oppn:id", "rival"},
                                           {"my_score", "10"},
                                           {"oppn_score", "null"},
                                           {"result", "loss"}}));
    EXPECT_FALSE(isReply);
    EXPECT_EQ(session->getRoundScoreForUser(rival)->score, 0.0f);  // no "score"."oppn" in the reply
}

TEST_F(SessionsTest, ACompletedSessionReplyIsReadExactly) {
    const json base = {{"status", "ok"},
                       {"sess_id", "c1"},
                       {"states", {{"you", "game_over"}, {"oppn", "game_over"}}},
                       {"your_profile_scores", {{"rp", 1}}},
                       {"sess_scores", {{"you", 100.0}, {"oppn", 5.0}}},
                       {"score", {{"you", 100.0}}},
                       {"custom", json::object()}};
    const std::string path = "session/username/pilot7/new_completed";
    // A capitalised result is no result of its own: both members tie.
    auto capital = base;
    capital["result"] = "Win";
    fake.ReplyOnce(path, capital);
    KSSession::NewCompletedSession(me, rival, 100, 5, SessionResult::WIN);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(result, SessionResult::TIE);
    EXPECT_EQ(session->getRoundScoreForUser(rival)->result, SessionResult::TIE);

    // Scores written as whole numbers without a decimal point are the same scores.
    heard.clear();
    auto integer = base;
    integer["result"] = "win";
    integer["sess_scores"] = {{"you", 100}, {"oppn", 5}};
    integer["score"] = {{"you", 100}};
    fake.ReplyOnce(path, integer);
    KSSession::NewCompletedSession(me, rival, 100, 5, SessionResult::WIN, "", false, {}, true, "t");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnNewCompletedSessionSent"});
    EXPECT_EQ(heard[0].tag, "t");
    EXPECT_EQ(result, SessionResult::WIN);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->getSessScoreForUser(me)->score, 100.0f);
    EXPECT_EQ(session->getSessScoreForUser(rival)->score, 5.0f);

    // A score beyond single precision is unreadable: the failure twin, not silence.
    heard.clear();
    auto huge = integer;
    huge["sess_scores"]["you"] = 1e40;
    fake.ReplyOnce(path, huge);
    KSSession::NewCompletedSession(me, rival, 100, 5, SessionResult::WIN, "", false, {}, true, "t");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"failed"});
    EXPECT_EQ(heard[0].error.err_code, -20);
    EXPECT_EQ(heard[0].error.err_str, "E_SERVER_ERROR");
    EXPECT_EQ(heard[0].tag, "t");

    // A null session id is logged and answered with the failure twin as well.
    heard.clear();
    auto nullId = base;
    nullId["result"] = "loss";
    nullId["sess_id"] = nullptr;
    fake.ReplyOnce(path, nullId);
    KSSession::NewCompletedSession(me, rival, 100, 5, SessionResult::LOSS);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"failed"});
    EXPECT_TRUE(Logged("New completed session: sess id is null in the output?"));
}

TEST_F(SessionsTest, NamesThatCollideOncePrefixedSendNothing) {
    KSSession::TextMap custom;
    custom.Set("x", "1");
    custom.Set("custom:x", "2");
    EXPECT_FALSE(KSSession::NewCompletedSession(me, rival, 1, 1, SessionResult::TIE, "", false, custom));
    EXPECT_FALSE(KSSession::NewChallenge(me, rival, 1, custom));
    Frames(5);
    EXPECT_EQ(fake.count(), 0u);
}

TEST_F(SessionsTest, BulkCloseRemovesTheClosedIdsOnceAndKeepsTheFailedOnes) {
    me->active_sessions.Set("A", std::make_shared<KSSession>("A", me));
    me->active_sessions.Set("B", std::make_shared<KSSession>("B", me));
    fake.ReplyOnce("session/username/pilot7/bulk_delete",
                   {{"status", "ok"},
                    {"failed_requests",
                     {{{"sess_id", "A"},
                       {"error", {{"code", 409}, {"code_str", "E_SESSION_BUSY"}, {"message", "busy"}}}}}}});
    std::vector<std::string> closed;
    OrderedMap<std::string, KSException> failures;
    Listen(Kestrune::Events::Sessions::OnBulkSessionsClosed, "OnBulkSessionsClosed",
           std::function<void(const std::vector<std::string>&, const OrderedMap<std::string, KSException>&,
                              const std::string&)>([&](const std::vector<std::string>& c,
                                                       const OrderedMap<std::string, KSException>& f,
                                                       const std::string&) {
               closed = c;
               failures = f;
           }));
    KSSession::BulkClose(me, {"A", "B", "A"}, "bulk");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"sessions", R"(["A","B","A"])"}}));
    EXPECT_EQ(closed, std::vector<std::string>{"B"});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures.Find("A")->err_str, "E_SESSION_BUSY");
    EXPECT_TRUE(me->active_sessions.Contains("A"));
    EXPECT_FALSE(me->active_sessions.Contains("B"));
}

TEST_F(SessionsTest, ANewChallengeAddsATwoMemberRecordAndASecondUpdatesIt) {
    ASSERT_TRUE(KSSession::NewChallenge(me, rival, 2.5f, {}, true, "c"));
    ASSERT_TRUE(HeardAtLeast(1));
    ASSERT_EQ(HeardNames(), std::vector<std::string>{"OnNewChallengeSent"});
    EXPECT_EQ(
        Sent(),
        (FakeBackend::Fields{
            {"oppn:mode", "username"}, {"oppn:id", "rival"}, {"score", "2.5"}, {"send_notification", "1"}}));
    const auto id = session->sess_id;
    ASSERT_EQ(me->active_sessions.size(), 1u);
    EXPECT_EQ(*me->active_sessions.Find(id), session);
    EXPECT_EQ(session->users.size(), 2u);
    EXPECT_EQ(session->getStateForUser(me), "waiting");
    EXPECT_EQ(session->getStateForUser(rival), "play");
    EXPECT_EQ(session->getSessScoreForUser(me)->rp, 3);
    EXPECT_EQ(session->getSessScoreForUser(me)->score, 0.5f);
    EXPECT_EQ(session->getRoundScoreForUser(me)->score, 2.5f);

    heard.clear();
    fake.ReplyOnce("session/challenge/username/pilot7/new",
                   {{"status", "ok"},
                    {"sess_id", id},
                    {"states", {{"you", "play"}, {"oppn", "waiting"}}},
                    {"your_profile_scores", json::object()},
                    {"sess_scores", {{"you", {{"xp", 40}}}, {"oppn", {{"score", 8.5}}}}},
                    {"custom", {{"wave", "3"}}}});
    KSSession::NewChallenge(me, rival, 7);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(me->active_sessions.size(), 1u);
    EXPECT_EQ(session->getStateForUser(me), "waiting");  // the states of a known record stay
    EXPECT_EQ(session->getSessScoreForUser(me)->xp, 40);
    EXPECT_EQ(session->getSessScoreForUser(rival)->score, 8.5f);
    EXPECT_EQ(*session->getRoundScoreForUser(me)->extra.Find("wave"), "3");
}

TEST_F(SessionsTest, TheSessionRoadFromCreationToClose) {
    std::shared_ptr<KSSession> created;
    Listen(Kestrune::Events::Sessions::OnNewSessionCreated, "OnNewSessionCreated",
           std::function<void(const Kestrune::Events::Sessions::UserPtr&, const std::string&,
                              const Kestrune::Events::Sessions::SessionPtr&, const std::string&)>(
               [&](const Kestrune::Events::Sessions::UserPtr&, const std::string&,
                   const Kestrune::Events::Sessions::SessionPtr& s, const std::string&) { created = s; }));
    Listen(Kestrune::Events::Sessions::OnSessionJoined, "OnSessionJoined");
    Listen(Kestrune::Events::Sessions::OnSessionAttribsUpdated, "OnSessionAttribsUpdated");
    Listen(Kestrune::Events::Sessions::OnUserActionSubmitted, "OnUserActionSubmitted");
    Listen(Kestrune::Events::Sessions::OnSwitchTurnSuccess, "OnSwitchTurnSuccess");
    Listen(Kestrune::Events::Sessions::OnSessionLeft, "OnSessionLeft");
    Listen(Kestrune::Events::Sessions::OnSessionClosed, "OnSessionClosed");

    KSSession::TextMap attrs;
    attrs.Set("map", "bay");
    KSSession::Create(me, attrs, false, true, std::string(), "new");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"turn_based", "0"},
                                           {"has_rounds", "1"},
                                           {"auto_switch_turn", "1"},
                                           {"league_id", ""},
                                           {"attrib:map", "bay"}}));
    ASSERT_TRUE(created);
    EXPECT_TRUE(created->has_rounds);
    EXPECT_EQ(*created->attribs.Find("map"), "bay");
    EXPECT_EQ(created->getStateForUser(me), "play");
    EXPECT_TRUE(created->users.begin()->first.Is(me));  // the own user object, not a copy
    EXPECT_TRUE(created->current_initiator.Is(me));

    created->JoinSession(rival, "join");
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(fake.last().path, "session/" + created->sess_id + "/username/rival/join");
    EXPECT_EQ(rival->active_sessions.size(), 1u);

    KSSession::TextMap changed;
    changed.Set("attrib:weather", "rain");
    created->UpdateAttribs(me, changed, true, "upd");
    ASSERT_TRUE(HeardAtLeast(3));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"send_notification", "1"}, {"attrib:weather", "rain"}}));
    EXPECT_EQ(*created->attribs.Find("attrib:weather"), "rain");  // as the caller named it

    created->PostAction(me, "fire", {}, 12.5, std::nullopt, true, false, "act");
    ASSERT_TRUE(HeardAtLeast(4));
    EXPECT_EQ(Sent(),
              (FakeBackend::Fields{
                  {"action", "fire"}, {"score", "12.5"}, {"switch_turn", "1"}, {"send_notification", "0"}}));

    created->SwitchTurn(me, nullptr, "sw");
    ASSERT_TRUE(HeardAtLeast(5));
    EXPECT_TRUE(Sent().empty());

    created->LeaveSession(rival, "leave");
    ASSERT_TRUE(HeardAtLeast(6));
    created->Close(me, "close");
    ASSERT_TRUE(HeardAtLeast(7));
    EXPECT_EQ(HeardNames(),
              (std::vector<std::string>{"OnNewSessionCreated", "OnSessionJoined", "OnSessionAttribsUpdated",
                                        "OnUserActionSubmitted", "OnSwitchTurnSuccess", "OnSessionLeft",
                                        "OnSessionClosed"}));
    EXPECT_TRUE(me->active_sessions.empty());
}

TEST_F(SessionsTest, ARepliedChallengeReadsItsScoresFromTexts) {
    ASSERT_TRUE(KSSession::NewChallenge(me, rival, 1));
    ASSERT_TRUE(HeardAtLeast(1));
    auto record = session;
    std::string replied;
    Listen(Kestrune::Events::Sessions::OnChallengeReplied, "OnChallengeReplied",
           std::function<void(const Kestrune::Events::Sessions::SessionPtr&,
                              const Kestrune::Events::Sessions::UserPtr&, const std::string&,
                              const std::string&)>(
               [&](const Kestrune::Events::Sessions::SessionPtr&, const Kestrune::Events::Sessions::UserPtr&,
                   const std::string& r, const std::string&) { replied = r; }));
    record->getSessScoreForUser(rival)->xp = 9;
    ASSERT_TRUE(record->ReplyChallenge(rival, 4.5f, {}, false, "rep"));
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(fake.last().path, "session/challenge/" + record->sess_id + "/username/pilot7/reply");
    EXPECT_EQ(replied, "win");
    EXPECT_EQ(record->getSessScoreForUser(me)->xp, 5);
    EXPECT_EQ(record->getSessScoreForUser(me)->score, 10.5f);
    EXPECT_EQ(record->getSessScoreForUser(rival)->xp, 0);
    EXPECT_EQ(record->getRoundScoreForUser(me)->score, 4.5f);

    heard.clear();
    fake.ReplyOnce("session/challenge/" + record->sess_id + "/username/pilot7/reply",
                   {{"status", "ok"},
                    {"states", {{"you", "a"}, {"oppn", "b"}}},
                    {"score", {{"you", 1.5}, {"oppn", 2.5}}},
                    {"result", "loss"},
                    {"your_profile_scores", json::object()},
                    {"sess_scores", {{"you", {{"xp", "lots"}}}, {"oppn", json::object()}}},
                    {"custom", json::object()}});
    record->ReplyChallenge(rival, 1);
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(record->getSessScoreForUser(me)->xp, 0);  // a text that is no number reads 0
    EXPECT_EQ(record->getRoundScoreForUser(rival)->score, 2.5f);
}

TEST_F(SessionsTest, UpdateMergesASessionObjectByItsRules) {
    auto record = std::make_shared<KSSession>("s1", me);
    record->league_id = "old";
    auto users = json::array(
        {{{"attribs", {{"username", "pilot7"}}}, {"profile_scores", json::object()}, {"state", nullptr}},
         {{"attribs", {{"username", "rival"}}}, {"profile_scores", {{"rp", 3}}}, {"state", "play"}}});
    json data = {{"has_rounds", true},
                 {"league_id", ""},
                 {"start_time", "t0"},
                 {"start_time_timestamp", nullptr},
                 {"end_time", nullptr},
                 {"end_time_timestamp", 99},
                 {"attribs", {{"map", "bay"}}},
                 {"users", users},
                 {"session_scores",
                  {{{"hp", 12.0}, {"xp", 7}, {"rp", "x"}, {"score", 10}, {"user", {{"username", "rival"}}}}}},
                 {"round_scores",
                  {{{"score", 3.5},
                    {"result", "LoSs"},
                    {"user", {{"attribs", {{"username", "rival"}}}, {"creator", true}}}},
                   {{"user", {{"attribs", {{"fbid", "nobody"}}}}}}}}};
    record->update(data);
    EXPECT_TRUE(record->has_rounds);
    EXPECT_EQ(record->league_id, "old");
    EXPECT_EQ(record->start_time_timestamp, 0u);
    EXPECT_EQ(record->end_time_timestamp, 99u);
    ASSERT_EQ(record->users.size(), 2u);
    EXPECT_TRUE(record->users.begin()->first.Is(me));  // the equal member is the own user
    EXPECT_EQ(record->getStateForUser(me), "unknown");
    auto theirs = record->getSessScoreForUser(rival);
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->hp, 0);  // 12.0 is no integer
    EXPECT_EQ(theirs->xp, 7);
    EXPECT_EQ(theirs->score, 10.0f);  // a whole number without its decimal point
    EXPECT_EQ(record->getRoundScoreForUser(rival)->result, SessionResult::LOSS);
    EXPECT_TRUE(record->current_initiator.Is(record->find_user_with_id(rival)));
    // A score whose user shares no identity attribute lands on the first member.
    EXPECT_EQ(record->getRoundScoreForUser(me)->result, SessionResult::TIE);

    // No members: neither score list is read, present or not.
    auto empty = std::make_shared<KSSession>("s2", me);
    data["users"] = json::array();
    empty->update(data);
    EXPECT_TRUE(empty->session_scores.empty());
    EXPECT_TRUE(empty->round_scores.empty());

    // A required member missing is an error to the caller.
    data.erase("end_time");
    EXPECT_THROW(empty->update(data), ReplyMemberError);
}

TEST_F(SessionsTest, ALookupWithAnUnknownModeUsesTheDeviceId) {
    auto record = std::make_shared<KSSession>("s", nullptr);
    auto device = KSUser::Make();
    device->_attribs.Set("deviceid", "D1");
    record->users.Set(record->Ref(device), "play");
    auto asker = KSUser::Make("martian", "D1");
    EXPECT_EQ(record->getStateForUser(asker), "play");
}

}  // namespace

namespace {

/// One page of the user's history as the client reads it.
struct Page {
    std::vector<KSHistoryRecord> records;
    std::int64_t next = -1;
};

class SessionHistoryTest : public SessionsTest {
protected:
    Page History(const std::shared_ptr<KSUser>& who, std::int64_t start, std::int64_t limit) {
        using Profile = Kestrune::Events::UserProfile;
        std::optional<Page> page;
        Profile::OnHistoryRetrieved.Subscribe(
            this, 905,
            [&](const Kestrune::Events::Sessions::UserPtr&, const std::vector<KSHistoryRecord>& r,
                std::int64_t next, const std::string&) {
                page = Page{r, next};
            });
        who->FetchHistory(start, limit, SortOrder::SORT_DESC, "h");
        const bool answered = FramesUntil([&] { return page.has_value(); });
        Profile::OnHistoryRetrieved.Unsubscribe(this, 905);
        EXPECT_TRUE(answered);
        return page.value_or(Page{});
    }
    void Report(double myScore, SessionResult r, const KSSession::TextMap& custom) {
        heard.clear();
        ASSERT_TRUE(
            KSSession::NewCompletedSession(me, rival, myScore, 0, r, "", false, custom, true, "sent"));
        ASSERT_TRUE(HeardAtLeast(1));
    }
};

TEST_F(SessionHistoryTest, AReportedMatchIsInBothPlayersHistoriesEachFromItsOwnSide) {
    KSSession::TextMap custom;
    custom.Set("from_state", "2");
    custom.Set("user_customData", "False_False_20");
    Report(1500, SessionResult::WIN, custom);

    struct Side {
        std::shared_ptr<KSUser> owner;
        bool created;
        std::string result, opponent;
        double myScore, oppnScore;
    };
    for (const Side& side :
         {Side{me, true, "win", "rival", 1500, -1}, Side{rival, false, "loss", "pilot7", -1, 1500}}) {
        SCOPED_TRACE(side.result);
        const auto page = History(side.owner, 0, 10);
        ASSERT_EQ(page.records.size(), 1u);
        EXPECT_EQ(page.next, 0) << "no further page";
        const auto& r = page.records[0];
        EXPECT_EQ(r.sess_id, session->sess_id);
        EXPECT_EQ(r.result, side.result);
        EXPECT_EQ(r.creator, side.created ? r.owner : r.oppn);
        EXPECT_EQ(r.oppn->attribs["username"], side.opponent);
        EXPECT_EQ(r.my_score, side.myScore);
        EXPECT_EQ(r.oppn_score, side.oppnScore);
        EXPECT_EQ(r.start_time_timestamp, 1000u);
        EXPECT_EQ(r.end_time_timestamp, 1300u);
        // The sender's custom values, on the sender's side of the record.
        const auto& sent = side.created ? r.my_custom_data : r.oppn_custom_data;
        const auto& other = side.created ? r.oppn_custom_data : r.my_custom_data;
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent.at("user_customData"), "False_False_20");
        EXPECT_TRUE(other.empty());
    }
}

TEST_F(SessionHistoryTest, AHistoryPageRunsNewestFirstAndNamesTheNextStart) {
    Report(10, SessionResult::LOSS, {});
    const std::string first = session->sess_id;
    Report(20, SessionResult::WIN, {});
    const std::string second = session->sess_id;

    const auto top = History(rival, 0, 1);
    ASSERT_EQ(top.records.size(), 1u);
    EXPECT_EQ(top.records[0].sess_id, second);
    EXPECT_EQ(top.records[0].result, "loss");
    EXPECT_EQ(top.next, 1);
    const auto rest = History(rival, 1, 1);
    ASSERT_EQ(rest.records.size(), 1u);
    EXPECT_EQ(rest.records[0].sess_id, first);
    EXPECT_EQ(rest.records[0].result, "win");
    EXPECT_EQ(rest.next, 0);
    EXPECT_TRUE(History(rival, 2, 1).records.empty());
    // A user who played no match has an empty history.
    fake.AddUser("username", "bystander");
    EXPECT_TRUE(History(KSUser::Make("username", "bystander"), 0, 10).records.empty());
}

}  // namespace
