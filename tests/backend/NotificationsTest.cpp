#include "BackendTest.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/notifications/NotificationRequest.h"
#include "backend/notifications/NotificationsEvents.h"
#include "backend/notifications/NotificationsManager.h"
#include "backend/sessions/KSSession.h"
#include "backend/sessions/SessionsManager.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "engine/core/Time.h"

using namespace Kestrune;
using Kestrune::Internal::Modules::Notifications::NotificationResponse;
using nlohmann::json;
using services::standin::FakeBackend;

namespace {

class NotificationsTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        ListenFailure(Kestrune::Events::Notifications::OnNotificationReqFailed, "OnNotificationReqFailed");
        Frames(1);  // the manager starts: the session listener subscribes
        Listen(Kestrune::Events::Notifications::OnNotificationMsgsReceived, "OnNotificationMsgsReceived",
               std::function<void(const Kestrune::Events::Notifications::Messages&, const std::string&)>(
                   [this](const Kestrune::Events::Notifications::Messages& m, const std::string&) {
                       batch = m;
                   }));
        fake.AddUser("username", "pilot7");
        fake.AddUser("username", "rival");
        me = KSUser::Make("username", "pilot7");
        KSManager::User = me;
    }
    void TearDown() override {
        KSManager::StopNotificationLoop();
        engine::Time::SetTimeScale(1);
        BackendTest::TearDown();
    }
    std::shared_ptr<KSNotificationMessage> Read(const json& msg) {
        return NotificationResponse::parse_one_msg(me, msg);
    }
    /// Polls once and waits for the batch.
    void Poll() {
        heard.clear();
        KSManager::StartNotificationLoop(me, true, "once");
        ASSERT_TRUE(HeardAtLeast(1));
    }
    int Polls() const { return CountLogged("firing notification request.."); }
    std::shared_ptr<KSUser> me;
    Kestrune::Events::Notifications::Messages batch;
};

json Challenge(const std::string& sessid) {
    return {{"msg", "NEW_CHALLENGE"},
            {"custom",
             {{"from", {{"mode", "username"}, {"id", "rival"}, {"level", "9"}}},
              {"sessid", sessid},
              {"states", {{"you", "play"}, {"oppn", "waiting"}}},
              {"score", 12.5},
              {"sess_scores", {{"you", 12.9}, {"oppn", 3.0}}},
              {"timestamp", 1700},
              {"wave", "3"}}}};
}

TEST_F(NotificationsTest, APollReadsEveryMessageOfTheQueueAndAnEmptyQueueGivesAnEmptyBatch) {
    Poll();
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnNotificationMsgsReceived"});
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"limit", "100"}}));

    fake.QueueNotification("username", "pilot7", Challenge("s1"));
    fake.QueueNotification("username", "pilot7",
                           {{"msg", "new_completed_challenge"},
                            {"custom",
                             {{"from", {{"mode", "username"}, {"id", "rival"}}},
                              {"result", "win"},
                              {"sessid", "c9"},
                              {"score", {{"you", 10.0}, {"oppn", 2.5}}},
                              {"time_str", "2019-03-04 10:20:30 +05:30"}}}});
    // Both "from" and "from_user" land under "oppn": the second fails, the message stays with the first.
    fake.QueueNotification("username", "pilot7",
                           {{"custom",
                             {{"a", 1},
                              {"from", {{"mode", "fb"}, {"id", "F"}}},
                              {"from_user", {{"mode", "fb"}, {"id", "G"}}},
                              {"z", 2}}}});
    fake.QueueNotification(
        "username", "pilot7",
        {{"msg", "user_action"}, {"event", {{"type", "timer"}}}, {"custom", {{"a", "b"}}}});
    Poll();
    ASSERT_EQ(batch.size(), 4u);
    EXPECT_EQ(batch[0]->type, KSMsgType::MSG_TYPE_NEW_CHALLENGE);
    EXPECT_EQ(batch[1]->type, KSMsgType::MSG_TYPE_NEW_COMPLETED_SESSION);
    ASSERT_EQ(batch[1]->data_type(), KSNotificationMessage::DataType::HISTORY_RECORD);
    const auto& record = *std::get<std::shared_ptr<KSHistoryRecord>>(batch[1]->data);
    EXPECT_EQ(record.sess_id, "c9");
    EXPECT_EQ(record.oppn_score, 2.5);
    EXPECT_EQ(record.oppn->attribs["username"], "rival");
    EXPECT_TRUE(record.oppn_custom_data.count("sessid"));  // the message's attributes, all of them
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(record.start_time.time_since_epoch()).count(),
              1551675030);
    EXPECT_EQ(batch[2]->type, KSMsgType::MSG_TYPE_NONE);
    EXPECT_TRUE(batch[2]->custom_attrs.Contains("a"));
    EXPECT_EQ(std::get<std::shared_ptr<KSUser>>(*batch[2]->custom_attrs.Find("oppn"))->id, "F");
    EXPECT_FALSE(batch[2]->custom_attrs.Contains("z"));
    EXPECT_TRUE(Logged("NOTIFICATION DATA: "));
    EXPECT_EQ(batch[3]->type, KSMsgType::MSG_TYPE_USER_ACTION);  // the event is not read
    EXPECT_TRUE(batch[3]->custom_attrs.Contains("a"));
    EXPECT_EQ(fake.QueuedNotifications("username", "pilot7"), 0u);
}

TEST_F(NotificationsTest, ABrokenOuterShapeIsTheFailureTwin) {
    fake.ReplyOnce("notifications/username/pilot7", {{"status", "ok"}, {"notifications", {{"count", 2}}}});
    KSManager::StartNotificationLoop(me, true, "t");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnNotificationReqFailed"});
    EXPECT_EQ(heard[0].error.err_str, "E_SERVER_ERROR");
    EXPECT_EQ(heard[0].tag, "t");
}

TEST_F(NotificationsTest, TheLoopPollsInUnscaledTimeAndAStopWithAStartLeavesOneLoop) {
    manager->notification_poll_interval = 2;
    KSManager::StartNotificationLoop(me);
    EXPECT_EQ(Polls(), 1);          // at once
    engine::Time::SetTimeScale(0);  // a paused game keeps polling
    Frames(10, 0.1);
    EXPECT_EQ(Polls(), 1);
    KSManager::StopNotificationLoop();
    KSManager::StartNotificationLoop(me);  // inside the first loop's wait
    EXPECT_EQ(Polls(), 2);
    Frames(25, 0.1);  // the first loop would have woken at 2 s, the second polls at 3 s
    EXPECT_EQ(Polls(), 3);
    KSManager::StartNotificationLoop(me);  // a start without a stop replaces the loop too
    Frames(25, 0.1);
    EXPECT_EQ(Polls(), 5);
    KSManager::StopNotificationLoop();
    Frames(40, 0.1);
    EXPECT_EQ(Polls(), 5);                  // a stop ends the loop at once
    FramesUntil([] { return false; }, 20);  // let the answers land before the fake goes
}

TEST_F(NotificationsTest, TheSessionListenerMergesSessionMessages) {
    // A new challenge for an unknown id makes a record of two members.
    fake.QueueNotification("username", "pilot7", Challenge("s1"));
    Poll();
    ASSERT_TRUE(me->active_sessions.Contains("s1"));
    auto record = *me->active_sessions.Find("s1");
    EXPECT_EQ(record->users.size(), 2u);
    auto rival = KSUser::Make("username", "rival");
    EXPECT_EQ(record->getStateForUser(me), "play");
    EXPECT_EQ(record->getStateForUser(rival), "waiting");
    EXPECT_EQ(record->getRoundScoreForUser(rival)->score, 12.5f);
    EXPECT_EQ(record->getSessScoreForUser(me)->score, 12.0f);  // sess_scores travel truncated
    EXPECT_EQ(*record->getRoundScoreForUser(rival)->extra.Find("wave"), "3");
    EXPECT_FALSE(record->getRoundScoreForUser(rival)->extra.Find("timestamp"));

    // A user action passes the turn; a closed message without states ends the logged-in user's game.
    fake.QueueNotification(
        "username", "pilot7",
        {{"msg", "user_action"},
         {"custom",
          {{"sessid", "s1"},
           {"action", {{"action", "fire"}, {"params", {{"extra", {{"custom", {{"k", "v"}}}}}}}}},
           {"next_turn", {{"attribs", {{"username", "rival"}}}}}}}});
    fake.QueueNotification(
        "username", "pilot7",
        {{"msg", "user_action"}, {"custom", {{"sessid", "unknown"}, {"action", {{"action", "x"}}}}}});
    fake.QueueNotification("username", "pilot7",
                           {{"msg", "session_closed"},
                            {"event", {{"event", {{"sessid", "s1"}, {"time_str", "then"}, {"time", 77}}}}}});
    Poll();
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(record->getStateForUser(rival), "play");
    EXPECT_EQ(record->getStateForUser(me), "game_over");
    EXPECT_EQ(record->end_time_timestamp, 77u);
    EXPECT_EQ(batch[0]->Json("action_str")->get<std::string>(), "fire");
    EXPECT_EQ(*batch[0]->Json("action_custom_data"), (json{{"k", "v"}}));
    EXPECT_EQ(batch[1]->Json("action_str")->get<std::string>(), "x");  // unknown session: still gained
    EXPECT_TRUE(me->active_sessions.Contains("s1"));

    // Scores written as whole numbers without a decimal point are the same scores; one beyond single
    // precision skips its message.
    auto whole = Challenge("s4");
    whole["custom"]["score"] = 12;
    whole["custom"]["sess_scores"] = {{"you", 7}, {"oppn", 3}};
    auto huge = Challenge("s5");
    huge["custom"]["score"] = 1e40;
    fake.QueueNotification("username", "pilot7", whole);
    Poll();
    ASSERT_TRUE(me->active_sessions.Contains("s4"));
    auto merged = *me->active_sessions.Find("s4");
    EXPECT_EQ(merged->getRoundScoreForUser(rival)->score, 12.0f);
    EXPECT_EQ(merged->getSessScoreForUser(me)->score, 7.0f);
    fake.QueueNotification("username", "pilot7", huge);
    Poll();
    EXPECT_FALSE(me->active_sessions.Contains("s5"));
}

TEST_F(NotificationsTest, AMalformedSessionMessageIsSkippedAndLaterSubscribersStillGetTheBatch) {
    auto bad = Challenge("s2");
    bad["custom"].erase("score");
    fake.QueueNotification("username", "pilot7", bad);
    fake.QueueNotification("username", "pilot7", Challenge("s3"));
    Poll();  // this test's listener subscribed after the session listener
    ASSERT_EQ(batch.size(), 2u);
    EXPECT_FALSE(me->active_sessions.Contains("s2"));
    EXPECT_TRUE(me->active_sessions.Contains("s3"));
    EXPECT_TRUE(Logged("Sessions: a session message was skipped"));
}

TEST_F(NotificationsTest, EachKindsParserReadsItsMembers) {
    // A friend-request sender with fbid and username takes the username's mode.
    auto fr = Read({{"msg", "friend_request"},
                    {"custom", {{"req_id", "r1"}, {"from", {{"fbid", "F"}, {"username", "bolt"}}}}}});
    ASSERT_EQ(fr->type, KSMsgType::MSG_TYPE_FRIEND_REQUEST);
    const auto& request = std::get<KSFriendRequest>(fr->data);
    EXPECT_EQ(request.sender->mode, "username");
    EXPECT_EQ(request.sender->id, "bolt");
    EXPECT_TRUE(fr->custom_attrs.empty());
    auto fbOnly =
        Read({{"msg", "friend_request"}, {"custom", {{"req_id", "r2"}, {"from", {{"fbid", "F"}}}}}});
    EXPECT_EQ(std::get<KSFriendRequest>(fbOnly->data).sender->mode, "fb");

    // A challenge reply keeps its timestamp times 1000 and sets no session time; "win" in capitals wins.
    auto reply = Challenge("s1");
    reply["msg"] = "challenge_reply";
    reply["custom"]["result"] = "WIN";
    auto cr = Read(reply);
    EXPECT_EQ(cr->Json("timestamp")->get<std::uint64_t>(), 1700000u);
    const auto& replied = *std::get<std::shared_ptr<KSSession>>(cr->data);
    EXPECT_EQ(replied.start_time_timestamp, 0u);
    EXPECT_TRUE(replied.current_initiator.Is(me));
    EXPECT_EQ((*replied.round_scores.Find(me.get()))->result, SessionResult::WIN);

    // A new challenge keeps the timestamp and sets the start; sess_scores are 12 in the attributes.
    auto nc = Read(Challenge("s1"));
    const auto& challenged = *std::get<std::shared_ptr<KSSession>>(nc->data);
    EXPECT_EQ(challenged.start_time_timestamp, 1700u);
    using Truncated = OrderedMap<std::string, std::int64_t>;
    EXPECT_EQ(*std::get<Truncated>(*nc->custom_attrs.Find("sess_scores")).Find("you"), 12);
    EXPECT_FLOAT_EQ((*challenged.session_scores.Find(me.get()))->score, 12.9f);
    EXPECT_EQ(challenged.sess_id, "s1");

    // A timer status of neither kind keeps no kind but its four attributes.
    auto timer =
        Read({{"msg", "timer"},
              {"event",
               {{"event", {{"timer_id", "t"}, {"status", "paused"}, {"at_time", 5}, {"timer_type", "x"}}}}}});
    EXPECT_EQ(timer->type, KSMsgType::MSG_TYPE_NONE);
    EXPECT_EQ(timer->custom_attrs.size(), 4u);
    EXPECT_EQ(timer->Json("timestamp")->get<std::int64_t>(), 5);

    // A league event type in capitals reaches the parser, which compares exactly.
    auto league =
        Read({{"event",
               {{"type", "League_Started"},
                {"event",
                 {{"league",
                   {{"league_id", "L"}, {"name", "n"}, {"description", "d"}, {"start_time_timestamp", 1}}},
                  {"rank", 3}}}}}});
    EXPECT_EQ(league->type, KSMsgType::MSG_TYPE_NONE);
    EXPECT_EQ(std::get<KSLeague>(league->data).league_id, "L");
    EXPECT_TRUE(league->custom_attrs.Contains("rank"));

    // Gifts: a request with its expiry, an answer with -1; a closed session without by_user has no user.
    auto gift = Read({{"event",
                       {{"type", "gift_requested"},
                        {"event",
                         {{"from", {{"mode", "username"}, {"id", "g"}, {"attribs", {{"username", "g"}}}}},
                          {"req_id", "q"},
                          {"extra", {{{"auto_process", true}, {"gold", 5}}}},
                          {"expiry_time", {{"timestamp", 9}}}}}}}});
    EXPECT_EQ(gift->type, KSMsgType::MSG_TYPE_GIFT_REQUEST_RECEIVED);
    const auto& gr = *std::get<std::shared_ptr<KSGiftRequest>>(gift->data);
    EXPECT_EQ(gr.expiry_timestamp, 9);
    ASSERT_EQ(gr.items->size(), 1u);
    EXPECT_TRUE((*gr.items)[0]->auto_process);
    auto closed =
        Read({{"event", {{"type", "session_closed"}, {"sessid", "s"}, {"time_str", "t"}, {"time", 1}}}});
    EXPECT_EQ(closed->type, KSMsgType::MSG_TYPE_SESSION_CLOSED);
    EXPECT_FALSE(std::get<std::shared_ptr<KSSession>>(closed->data)->user());
}

TEST_F(NotificationsTest, PushRegistrationAndPostsSendTheirFields) {
    Listen(Kestrune::Events::Notifications::OnDeviceRegistrationSucceeded, "OnDeviceRegistrationSucceeded");
    Listen(Kestrune::Events::Notifications::OnDeviceUnregistrationSucceeded,
           "OnDeviceUnregistrationSucceeded");
    Listen(Kestrune::Events::Notifications::OnPostNotificationSuccess, "OnPostNotificationSuccess");
    manager->runtimePlatform = KSRuntimePlatform::AMAZON_ANDROID;
    KSManager::RegisterDeviceForPushNotifications(me, "tok", "reg");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(
        fake.last().fields,
        (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"os", "amazon"}, {"device_id", "tok"}}));
    KSManager::UnregisterDeviceFromPushNotifications(me, "unreg");
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()}, {"os", "amazon"}}));

    OrderedMap<std::string, std::string> custom;
    custom.Set("custom:gift", "1");
    custom.Set("from", "pilot7");
    KSManager::PostNotification("username", "rival", "hello", custom, std::nullopt, std::nullopt, 0, false,
                                "post");
    ASSERT_TRUE(HeardAtLeast(3));
    EXPECT_EQ(fake.last().path, "notifications/username/rival/post");
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()},
                                                       {"msg", "hello"},
                                                       {"push", "0"},
                                                       {"custom:gift", "1"},
                                                       {"custom:from", "pilot7"}}));
    EXPECT_EQ(fake.QueuedNotifications("username", "rival"), 1u);
    KSManager::PostNotification(me, "hi", {}, std::string("3"), std::string("ding"), 1, true);
    ASSERT_TRUE(HeardAtLeast(4));
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()},
                                                       {"msg", "hi"},
                                                       {"badge", "3"},
                                                       {"sound", "ding"},
                                                       {"push", "1"},
                                                       {"push_only", "1"}}));
}

}  // namespace
