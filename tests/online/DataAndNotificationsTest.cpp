/*
 * Checks how replies and notification batches change what the online layer keeps for the logged-in
 * player "pilot". The saved data and wallet tests send calls through the layer to the fake
 * backend, let them settle, and then compare the fake's stored state with the layer's own copy.
 * Most notification tests skip the network: Batch passes hand-built messages straight to the
 * layer's poll handler, so events and lists can be checked right after it returns. Login comes
 * first throughout, because the checks need a current player and a layer instance.
 */
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>

#include "OnlineTest.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/leagues/KSLeague.h"
#include "backend/notifications/KSNotificationMessage.h"
#include "backend/social/KSFriendRequest.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "engine/Debug.h"
#include "online/KV_FriendRequests.h"
#include "online/KV_GiftRequests.h"
#include "online/KV_Gifts.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_Wallet.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Sessions.h"
#include "support/LoopbackHttp.h"

using namespace KV_Async;
using Kestrune::KSMsgType;
using Kestrune::KSNotificationMessage;
using onlinetest::OnlineTest;
using testsupport::LoopbackHttp;

namespace {

class SavedDataTest : public OnlineTest {
protected:
    // Takes the keys from the JSON array in the request's "states" field, in the order sent, so a
    // test can check order as well as presence. A request without that field makes at(0) throw,
    // which fails the test.
    static std::vector<std::string> StoredKeys(const services::standin::FakeBackend::Request& r) {
        std::vector<std::string> keys;
        for (const auto& s : nlohmann::json::parse(r.Values("states").at(0))) keys.push_back(s.at("key"));
        return keys;
    }
};

TEST_F(SavedDataTest, AStoreCarriesTheEntriesFetchedBefore) {
    auto& layer = LoggedIn();
    Layer::SavedMap first;
    first.Set("A", "1");
    layer.UpdatePlayerSavedData(first, "s1");
    Settle();
    ASSERT_TRUE(Layer::SavedData());
    EXPECT_EQ(*Layer::SavedData()->Find("A"), "1");

    Layer::SavedMap second;
    second.Set("B", "2");
    // Only B is passed in; A has to come from the data saved by the first store. The next check
    // stands before Settle because the merge is done within this call, not on the reply.
    layer.UpdatePlayerSavedData(second, "s2");
    EXPECT_TRUE(second.Contains("A"));  // merged into the caller's map
    Settle();
    EXPECT_EQ(fake.last().path, "storage/username/pilot/latest");
    // The caller's own entry goes first and the carried one follows, so the order here is part of
    // what is checked.
    EXPECT_EQ(StoredKeys(fake.last()), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(fake.State("username", "pilot", "latest").size(), 2u);
}

TEST_F(SavedDataTest, AnOpponentsFetchLeavesTheSavedDataAlone) {
    fake.AddUser("username", "rival");
    auto& layer = LoggedIn();
    OrderedMap<std::string, std::string> theirs;
    theirs.Set("PLAYERGAMEDATA", "theirs");
    // Seeds the rival's state through the backend user instead of the layer, so the layer's saved
    // data is not involved in the setup. The same key is then stored for the player with another
    // value, which would make a mix-up visible.
    Kestrune::KSUser::Make("username", "rival")->UpdateAppState(theirs, "latest", "seed");
    Layer::SavedMap mine;
    mine.Set("PLAYERGAMEDATA", "mine");
    layer.UpdatePlayerSavedData(mine, "mine");
    Settle();

    // Both fetches report through the same event, so the position in this list tells them apart: 0
    // is the rival's, 1 the player's own.
    std::vector<std::shared_ptr<Layer::SavedMap>> handed;
    On(Layer::OnGetUserSavedDataSuccessEvent,
       [&](const std::shared_ptr<KV_User>&, const std::shared_ptr<Layer::SavedMap>& map, const std::string&) {
           handed.push_back(map);
       });
    layer.GetUserSavedData("rival", std::nullopt, "opp");
    Settle();
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_TRUE(handed[0]);
    EXPECT_EQ(*handed[0]->Find("PLAYERGAMEDATA"), "theirs");
    EXPECT_EQ(*Layer::SavedData()->Find("PLAYERGAMEDATA"), "mine");

    // No user is named here, which makes it a fetch for the logged-in player.
    layer.GetUserSavedData(std::nullopt, "own");
    Settle();
    ASSERT_EQ(handed.size(), 2u);
    // Compares shared pointers, so it must be the very same map object, not just one with equal
    // content.
    EXPECT_EQ(handed[1], Layer::SavedData());  // the player's own: the merged map
}

using WalletTest = OnlineTest;

TEST_F(WalletTest, ADebitOrCreditChangesTheStoredWalletAndComesBackAsThePlayers) {
    fake.AddUser("username", "pilot", {{"first_name", "Pia"}}, {}, {{"gems", 20}, {"gold", 7}});
    auto& layer = LoggedIn();
    Listen(Layer::OnDebitWalletSuccessEvent, "debit");
    Listen(Layer::OnCreditWalletSuccessEvent, "credit");
    OrderedMap<std::string, float> both;
    both.Set("gems", 5);
    both.Set("gold", 2);
    struct Case {
        const char* name;
        std::function<void()> send;
        const char* path;
        float gems, gold;
    };
    // The rows build on each other and must stay in this order. From 20 gems and 7 gold, the first
    // debit of 5 and 2 leaves 15 and 5, the second takes 4 gems to leave 11, and the credit of 3
    // brings gold to 8.
    const Case cases[] = {
        {"debit", [&] { layer.DebitWallet("pilot", both, "debit"); }, "wallet/username/pilot/debit", 15, 5},
        {"debit", [&] { layer.DebitWallet("pilot", "gems", 4, "debit"); }, "wallet/username/pilot/debit", 11,
         5},
        {"credit", [&] { layer.CreditWallet("pilot", "gold", 3, "credit"); }, "wallet/username/pilot/credit",
         11, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto before = heard.size();
        c.send();
        Settle();
        EXPECT_EQ(fake.last().path, c.path);
        const auto stored = fake.FindUser("username", "pilot");
        ASSERT_TRUE(stored);
        // The wallet is compared as a list of pairs, so gems must also still come before gold.
        EXPECT_EQ(stored->wallet,
                  (std::vector<std::pair<std::string, double>>{{"gems", c.gems}, {"gold", c.gold}}));
        // Measured against the count before the call, so a second event from the same request
        // would fail as well.
        ASSERT_EQ(heard.size(), before + 1);
        EXPECT_EQ(heard.back().event, c.name);
        // Read from the player again on every pass, so the check also holds if a reply puts a new
        // wallet object in place.
        const auto wallet = layer.CurrentPlayer()->wallet;
        ASSERT_TRUE(wallet);
        EXPECT_EQ(wallet->GetValue("gems"), c.gems);
        EXPECT_EQ(wallet->GetValue("gold"), c.gold);
    }
}

class NotificationsTest : public OnlineTest {
protected:
    // The receiver defaults to the logged-in player; naming another one builds a message that the
    // layer should not apply to this player.
    std::shared_ptr<KSNotificationMessage> Msg(KSMsgType type, KSNotificationMessage::Data data,
                                               const std::string& receiver = "pilot") {
        auto m = std::make_shared<KSNotificationMessage>();
        m->type = type;
        m->receiver = onlinetest::BackendUser(receiver);
        m->data = std::move(data);
        return m;
    }
    // The raider is both opponent and creator, which makes this a session someone else started
    // against the player, who lost it.
    static std::shared_ptr<Kestrune::KSHistoryRecord> Attack(const std::string& id) {
        auto r = std::make_shared<Kestrune::KSHistoryRecord>();
        r->owner = onlinetest::BackendUser("pilot");
        r->oppn = onlinetest::BackendUser("raider");
        r->creator = r->oppn;
        r->sess_id = id;
        r->result = "loss";
        return r;
    }
    static Kestrune::KSLeague League(const std::string& id) {
        Kestrune::KSLeague l;
        l.league_id = id;
        // The same instant as the timestamp below: 1000 milliseconds here, 1 second there.
        l.start_time = Kestrune::KSLeague::DateTime(std::chrono::milliseconds(1000));
        l.start_time_timestamp = 1;
        l.end_time_timestamp = 5000;
        l.remaining_time = 100;
        l.configs.push_back({"platform", {nlohmann::json{{"game_id", "hovren-android"}, {"device", ""}}}});
        return l;
    }
    // Runs the handler on the calling thread, without a request to the fake. It uses the layer
    // instance directly, so LoggedIn has to come first.
    void Batch(std::vector<std::shared_ptr<KSNotificationMessage>> msgs) {
        Layer::Instance()->OnNotificationMsgsReceivedEvent(msgs, "poll");
    }
};

TEST_F(NotificationsTest, AFinishedAttackIsAddedOnceAndReported) {
    auto& layer = LoggedIn();
    Listen(Layer::OnGetSessionsSuccessEvent, "sessions");
    Batch({Msg(KSMsgType::MSG_TYPE_NEW_COMPLETED_SESSION, Attack("s1")),
           Msg(KSMsgType::MSG_TYPE_NEW_COMPLETED_SESSION, Attack("s9"), "someone-else")});
    // Repeats s1 in a later batch. With s9 addressed to someone else, the three messages must come
    // to one event and one stored session.
    Batch({Msg(KSMsgType::MSG_TYPE_NEW_COMPLETED_SESSION, Attack("s1"))});
    EXPECT_EQ(HeardCount("sessions"), 1);
    ASSERT_TRUE(layer.CurrentPlayer()->sessions);
    EXPECT_EQ(layer.CurrentPlayer()->sessions->count, 1);
    EXPECT_TRUE(layer.CurrentPlayer()->sessions->GetSession("s1"));
}

TEST_F(NotificationsTest, StartedAndCompletedLeaguesAskForTheRunningLeaguesOnce) {
    // A local HTTP server stands in for the running leagues service and answers with an empty
    // list; the sandbox address is pointed at it before the layer starts.
    LoopbackHttp leagues(R"({"status":"ok","count":0,"leagues":[]})");
    KV_ServerLayer::runningLeagueUrl_KV_Sandbox = leagues.url("/kvgamesapi/fetchRunningLeague");
    auto& layer = LoggedIn();
    layer.bNotificationPollCalledOnce = true;
    KV_ServerLayer::bUseRunningLeagues_KV = true;
    Listen(Layer::OnLeaguesStartedEvent, "started");
    Listen(Layer::OnLeaguesCompletedEvent, "completed");
    Batch({Msg(KSMsgType::MSG_TYPE_LEAGUE_STARTED, League("L1")),
           Msg(KSMsgType::MSG_TYPE_LEAGUE_COMPLETED, League("L2"))});
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"started", "completed"}));
    Settle();
    ASSERT_TRUE(FramesUntil([&] { return !leagues.hits().empty(); }));
    // Leaves time for a second request to show up, because the point is that two league messages
    // in one batch share a single fetch.
    Settle();
    const auto hits = leagues.hits();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].method, "POST");
    EXPECT_EQ(hits[0].contentType, "application/json");
    const auto body = nlohmann::json::parse(hits[0].body);
    EXPECT_EQ(body.at("gameId"), "hovren-android");
    EXPECT_EQ(body.at("uniqueId"), "device-1234");
    // The fetched list was empty, yet both leagues are still held, with the status that their
    // messages gave them.
    EXPECT_EQ(layer.CurrentPlayer()->leagues->GetLeague("L1")->Status(), Layer::KV_LeagueStatus::Started);
    EXPECT_EQ(layer.CurrentPlayer()->leagues->GetLeague("L2")->Status(), Layer::KV_LeagueStatus::Completed);
}

TEST_F(NotificationsTest, TheFirstReplyEvenEmptyIsReportedOnce) {
    auto& layer = LoggedIn();
    (void)layer;
    Listen(Layer::OnNotificationPollCalledOnce, "once");
    // A batch without messages is still a reply: this one raises the event and the next one must
    // not.
    Batch({});
    Batch({});
    EXPECT_EQ(HeardCount("once"), 1);
    EXPECT_EQ(Layer::RequestCount(), 0);  // a loop's poll was never counted
}

TEST_F(NotificationsTest, AFriendRequestFromThePlayerIsDropped) {
    auto& layer = LoggedIn();
    Listen(Layer::OnGetPendingFriendRequestsSuccessEvent, "requests");
    Kestrune::KSFriendRequest own;
    own.req_id = "r1";
    own.sender = onlinetest::BackendUser("pilot");
    Kestrune::KSFriendRequest other;
    other.req_id = "r2";
    other.sender = onlinetest::BackendUser("friend");
    Batch({Msg(KSMsgType::MSG_TYPE_FRIEND_REQUEST, own)});
    EXPECT_EQ(HeardCount("requests"), 0);
    // The dropped message is still logged with its type and data type, which shows that it reached
    // the handler and was not lost on the way.
    EXPECT_TRUE(Logged("msg.type MSG_TYPE_FRIEND_REQUEST"));
    EXPECT_TRUE(Logged("msg.data_type FRIEND_REQUEST"));
    Batch({Msg(KSMsgType::MSG_TYPE_FRIEND_REQUEST, other)});
    EXPECT_EQ(HeardCount("requests"), 1);
    EXPECT_EQ(layer.CurrentPlayer()->friendRequests->count, 1);
    EXPECT_EQ(layer.CurrentPlayer()->friendRequests->PendingReplies(), 1);
}

TEST_F(NotificationsTest, GiftsLandOnlyUnderTheirOwnKindAndDirection) {
    auto& layer = LoggedIn();
    auto gift = [](Kestrune::KSGiftRequestDirection dir) {
        auto r = std::make_shared<Kestrune::KSGiftRequest>();
        // The id is built from the direction's number, so a gift and a request made here never
        // share one.
        r->request_id = "g" + std::to_string(static_cast<int>(dir));
        r->sender = onlinetest::BackendUser("friend");
        r->dir = dir;
        return r;
    };
    using D = Kestrune::KSGiftRequestDirection;
    // Both messages are mismatched on purpose: a received gift carrying a request, and a received
    // request carrying a reply. Neither list may grow.
    Batch({Msg(KSMsgType::MSG_TYPE_GIFT_RECEIVED, gift(D::GIFT_REQUEST)),
           Msg(KSMsgType::MSG_TYPE_GIFT_REQUEST_RECEIVED, gift(D::GIFT_REPLY))});
    auto player = layer.CurrentPlayer();
    EXPECT_EQ(player->gifts->count, 0);
    EXPECT_EQ(player->giftRequests->count, 0);
    Batch({Msg(KSMsgType::MSG_TYPE_GIFT_RECEIVED, gift(D::GIFT_REPLY))});  // gifting is off: still recorded
    EXPECT_EQ(player->gifts->count, 1);
}

// A friend or gift request from another player is logged as arrived, as information, without the
// sender's name or e-mail that its record holds.
TEST_F(NotificationsTest, ANewRequestIsLoggedAsArrivedWithoutTheSender) {
    LoggedIn();
    std::vector<std::pair<engine::LogType, std::string>> lines;
    // Guards the collected lines, since log calls may come from threads other than the one running
    // the test.
    std::mutex lock;
    auto previous = engine::Debug::SetSink([&](engine::LogType type, std::string_view text) {
        std::lock_guard guard(lock);
        lines.emplace_back(type, std::string(text));
    });
    // One sender serves both requests, so a name or e-mail logged by either path is caught by the
    // same checks.
    auto sender = onlinetest::BackendUser("friend");
    sender->_attribs.Set("email", "friend@example.test");
    sender->_attribs.Set("name", "Fredrika Quist");
    Kestrune::KSFriendRequest invite;
    invite.req_id = "r9";
    invite.sender = sender;
    auto ask = std::make_shared<Kestrune::KSGiftRequest>();
    ask->request_id = "g9";
    ask->sender = sender;
    ask->dir = Kestrune::KSGiftRequestDirection::GIFT_REQUEST;
    Batch({Msg(KSMsgType::MSG_TYPE_FRIEND_REQUEST, invite),
           Msg(KSMsgType::MSG_TYPE_GIFT_REQUEST_RECEIVED, ask)});
    // The sink holds references to the local list and mutex, so the previous one has to be back
    // before this function ends.
    engine::Debug::SetSink(previous);
    int arrived = 0;
    // Looks at every line collected during the batch, not just the arrival lines, so a leak in
    // some other message fails too.
    for (const auto& [type, text] : lines) {
        EXPECT_EQ(text.find("friend@example.test"), std::string::npos) << text;
        EXPECT_EQ(text.find("Fredrika"), std::string::npos) << text;
        EXPECT_NE(type, engine::LogType::Error) << text;
        if (text.find("a new request arrived") != std::string::npos) ++arrived;
    }
    EXPECT_EQ(arrived, 2) << "one line for the friend request, one for the gift request";
}

TEST_F(NotificationsTest, ThePushTokenIsNeitherLoggedNorATag) {
    auto& layer = LoggedIn();
    Listen(Layer::OnRegisterDeviceTokenSuccessEvent, "registered");
    layer.RegisterDeviceToken("push-token-secret");
    Settle();
    EXPECT_EQ(CountLogged("push-token-secret"), 0);
    // The token must still reach the backend in the request; its absence is demanded of the log
    // and the event tag alone.
    EXPECT_EQ(fake.last().Values("device_id"), (std::vector<std::string>{"push-token-secret"}));
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{"registered"}));
    // The listeners get the call's name as the tag, so the token is not passed around with the
    // event.
    EXPECT_EQ(heard[0].tag, "RegisterDeviceToken");
}

}  // namespace
