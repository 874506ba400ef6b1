/*
 * Drives a user's friend, gift and achievement calls against a fake backend and checks both
 * directions: the fields that go out and the objects read from the replies. A call sends its
 * request, later frames bring the reply, and an event hands the result to a lambda that copies it
 * into a local. The usual order is to register the listener, queue a special reply where the
 * fake's own will not do, make the call, wait, and then compare. Heard events pile up within a
 * test, so the awaited count rises from call to call unless the list is cleared.
 */
#include "BackendTest.h"
#include "backend/achievements/AchievementsEvents.h"
#include "backend/gifts/GiftsEvents.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/social/SocialEvents.h"
#include "backend/social/SocialRequest.h"
#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"

using namespace Kestrune;
using nlohmann::json;
using services::standin::FakeBackend;
using SocialEv = Kestrune::Events::Social;
using GiftsEv = Kestrune::Events::Gifts;
using AchEv = Kestrune::Events::Achievements;

namespace {

// The failure events share the one name "failed", so an unwanted failure lands in the heard list
// and spoils an exact comparison of names. Success events are left to each test, which listens for
// the ones it needs.
class SocialGiftsTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        for (auto* e :
             {&SocialEv::OnTokenUpdateFailed, &SocialEv::OnFriendListRetrievalFailed,
              &SocialEv::OnFriendRequestSendFailed, &SocialEv::OnFriendRequestRetrievalFailed,
              &SocialEv::OnFriendRequestReplyFailed, &GiftsEv::OnListGiftsFailed,
              &GiftsEv::OnNewGiftRequestFailed, &GiftsEv::OnGiftReplyFailed, &GiftsEv::OnSendGiftsFailed,
              &AchEv::OnAllAchievementsFailed, &AchEv::OnUserAchievementsFailed})
            ListenFailure(*e, "failed");
        // Both accounts have to exist before a test runs: pilot7 is the one that request paths
        // address, and fb/F1 is the friend whose nick "buddy" the friend list test expects.
        fake.AddUser("username", "pilot7");
        fake.AddUser("fb", "F1", {{"nick", "buddy"}});
        me = KSUser::Make("username", "pilot7");
    }
    // Returns the latest request's fields without the first one, the secret_key, so a test
    // compares just what the call itself adds. The request must have at least one field, because
    // erasing from an empty list is undefined.
    FakeBackend::Fields Sent() const {
        auto f = fake.last().fields;
        f.erase(f.begin());
        return f;
    }
    // Built locally with the same mode and id as the fake's account; the two become the
    // "username/pilot7" part of the request paths.
    std::shared_ptr<KSUser> me;
};

// Each call waits for one more event than the call before it, so the field check that follows
// reads that call's own request and not the previous one.
TEST_F(SocialGiftsTest, SocialRequestsSendTheirFields) {
    std::vector<KSFriend> friends;
    Listen(SocialEv::OnFriendListRetrieved, "OnFriendListRetrieved",
           std::function<void(const std::vector<KSFriend>&, const std::string&)>(
               [&](const std::vector<KSFriend>& f, const std::string&) { friends = f; }));
    Listen(SocialEv::OnTokenUpdateSuccess, "OnTokenUpdateSuccess");
    Listen(SocialEv::OnFriendRequestsSent, "OnFriendRequestsSent");
    Listen(SocialEv::OnFriendRequestReplied, "OnFriendRequestReplied");

    me->FetchFriends(SocialFilterMode::REGISTERED, 20, 10, "g");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"show", "registered"}, {"start", "20"}, {"limit", "10"}}));
    EXPECT_TRUE(Logged("RaiseEvent: raising OnSocialGraphRetrieved"));
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].mode, "fb");
    ASSERT_TRUE(friends[0].user);
    EXPECT_EQ(friends[0].user->attribs["nick"], "buddy");

    // An expiry of -1 leaves the "expires" field out, while 0 is a real value and goes out as "0".
    // A check for zero in place of the negative value would lose the second case.
    me->UpdateToken("s3cr3t-tkn", -1, "t1");
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"token", "s3cr3t-tkn"}}));
    me->UpdateToken("s3cr3t-tkn", 0, "t2");
    ASSERT_TRUE(HeardAtLeast(3));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"token", "s3cr3t-tkn"}, {"expires", "0"}}));
    EXPECT_FALSE(Logged("s3cr3t-tkn"));  // a social token stays out of the log

    // The receivers are not checked against known accounts: "nobody" has no account in the fake,
    // yet it is sent and the call still succeeds. The list travels as JSON text in one field, with
    // mode before id, and the comparison is on the exact text.
    me->SendFriendRequests({KSUser::Make("fb", "F1"), KSUser::Make("fb", "nobody")}, "s");
    ASSERT_TRUE(HeardAtLeast(4));
    EXPECT_EQ(Sent(),
              (FakeBackend::Fields{{"friends", R"([{"mode":"fb","id":"F1"},{"mode":"fb","id":"nobody"}])"}}));

    // The request is built by hand without an expiry, since the answer needs just its id and the
    // sender's mode and id. The false argument becomes the text "deny".
    KSFriendRequest request{"r9", KSUser::Make("fb", "F1"), std::nullopt};
    me->FriendRequestReply(request, false, "rep");
    ASSERT_TRUE(HeardAtLeast(5));
    EXPECT_EQ(fake.last().path, "social/graph/username/pilot7/friend_requests/reply");
    EXPECT_EQ(Sent(), (FakeBackend::Fields{
                          {"req_id", "r9"}, {"friend:mode", "fb"}, {"friend:id", "F1"}, {"reply", "deny"}}));
    // The exact list also proves that no failure and no doubled success slipped in between the
    // five calls.
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnFriendListRetrieved", "OnTokenUpdateSuccess",
                                                      "OnTokenUpdateSuccess", "OnFriendRequestsSent",
                                                      "OnFriendRequestReplied"}));
}

// Calls ReadFriend directly for the odd shapes of a friend object, then goes through
// ListFriendRequests for whole replies.
TEST_F(SocialGiftsTest, FriendObjectsAndRequestsAreRead) {
    using Internal::Modules::Social::SocialGraphRequest;
    auto f = SocialGraphRequest::ReadFriend(json{{"src", "tw"},
                                                 {"status", "UNREGISTERED"},
                                                 {"picture", {{"data", {{"url", nullptr}}}}},
                                                 {"note", nullptr},
                                                 {"profile_scores", {{"rp", 1}}}},
                                            "username");
    // The member "src" decides the mode and overrides the "username" passed as second argument. In
    // the next object "src" is missing, so the argument "fb" is used.
    EXPECT_EQ(f.mode, "tw");
    EXPECT_EQ(*f.attrs.Find("src"), "tw");
    EXPECT_EQ(f.status, KSFriendStatus::UNREGISTERED);
    EXPECT_FALSE(f.user);  // no "attribs": no user, its scores ignored
    // A null member is kept as an attribute without a value: Find returns an entry, and that entry
    // is empty. Dropping nulls would make this dereference a missing entry.
    EXPECT_FALSE(*f.attrs.Find("note"));
    // A null picture url still yields a picture object, 128 wide, so callers need not test for a
    // missing one here.
    EXPECT_EQ(f.picture->width(), 128);
    auto plain = SocialGraphRequest::ReadFriend(
        json{{"status", "x"}, {"picture", {{"data", {{"url", nullptr}}}}}}, "fb");
    EXPECT_EQ(plain.mode, "fb");
    // An unknown status text such as "x" is read as REGISTERED and does not fail.
    EXPECT_EQ(plain.status, KSFriendStatus::REGISTERED);
    // This is the same object as the one before plus a "picture_url" of its own. The added member
    // clashes with the one taken from "picture", and the read throws instead of picking one of
    // them.
    EXPECT_ANY_THROW(SocialGraphRequest::ReadFriend(
        json{{"status", "x"}, {"picture_url", "mine"}, {"picture", {{"data", {{"url", nullptr}}}}}}, "fb"));

    std::vector<KSFriendRequest> requests;
    Listen(SocialEv::OnFriendRequestsRetrieved, "OnFriendRequestsRetrieved",
           std::function<void(const std::vector<KSFriendRequest>&, const std::string&)>(
               [&](const std::vector<KSFriendRequest>& r, const std::string&) { requests = r; }));
    me->ListFriendRequests("l");  // count 0 and no "requests": an empty list
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_TRUE(requests.empty());
    fake.ReplyOnce("social/graph/username/pilot7/friend_requests",
                   {{"status", "ok"},
                    {"count", 1},
                    {"requests",
                     {{{"id", "q1"},
                       {"expiry", "2019-03-04 10:20:30 +05:30"},
                       {"sender", {{"attribs", {{"fbid", "F"}, {"username", "bolt"}}}}}}}}});
    me->ListFriendRequests("l");
    ASSERT_TRUE(HeardAtLeast(2));
    ASSERT_EQ(requests.size(), 1u);
    // The sender carries two identity attributes and no mode. The username wins over the fbid,
    // although fbid is listed first, so the sender becomes username/bolt.
    EXPECT_EQ(requests[0].sender->mode, "username");
    EXPECT_EQ(requests[0].sender->id, "bolt");
    // The offset is subtracted to get UTC: 10:20:30 at +05:30 is 04:50:30 UTC, which is 1551675030
    // seconds since the epoch. Ignoring the offset would give a value 19800 seconds higher.
    EXPECT_EQ(
        std::chrono::duration_cast<std::chrono::seconds>(requests[0].expiry->time_since_epoch()).count(),
        1551675030);
}

// One items list is used throughout, so comparing shared pointers tells whether a result is the
// caller's list or a new one read from the reply.
TEST_F(SocialGiftsTest, GiftItemsGoOutInTheirOrderAndCreateRepliesHandBackTheRightList) {
    GiftsEv::RequestPtr created;
    Listen(GiftsEv::OnNewGiftRequestSuccess, "OnNewGiftRequestSuccess",
           std::function<void(const GiftsEv::RequestPtr&, const std::string&)>(
               [&](const GiftsEv::RequestPtr& r, const std::string&) { created = r; }));
    auto items = std::make_shared<KSGiftRequest::ItemList>();
    auto item = std::make_shared<KSGiftItem>();
    // The order of these two calls matters, because the attributes are written out in insertion
    // order and the expected JSON text has "kind" before "amount". The amount stays a number and
    // is not quoted.
    item->attribs.Set("kind", "energy");
    item->attribs.Set("amount", 2);
    items->push_back(item);
    me->SendGiftRequest(items, 3600, "c");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(
        Sent(),
        (FakeBackend::Fields{
            {"expiry", "3600"},
            {"items", R"([{"processed":false,"auto_process":false,"item":{"kind":"energy","amount":2}}])"}}));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->expiry_timestamp, 1000 + 3600);
    ASSERT_EQ(created->items->size(), 1u);
    EXPECT_NE(created->items, items);  // read back from the reply's "extra"

    // "request" without "extra": the caller's own list object; no "request": no items.
    fake.ReplyOnce("gifts/username/pilot7/request/new",
                   {{"status", "ok"}, {"request_id", "g1"}, {"request", json::object()}});
    me->SendGiftRequest(items);
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(created->items, items);
    fake.ReplyOnce("gifts/username/pilot7/request/new", {{"status", "ok"}, {"request_id", "g2"}});
    // A null list leaves the "items" field out altogether, and the omitted expiry goes out as
    // 86400. The reply has no "request" member, so the created request has an empty list, not a
    // null one, and a timestamp of 0.
    me->SendGiftRequest(nullptr);
    ASSERT_TRUE(HeardAtLeast(3));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"expiry", "86400"}}));
    EXPECT_TRUE(created->items->empty());
    EXPECT_EQ(created->expiry_timestamp, 0);

    // Answering without items sends the request's own and hands the same list back.
    GiftsEv::ItemsPtr answered;
    Listen(
        GiftsEv::OnGiftReplySuccess, "OnGiftReplySuccess",
        std::function<void(const GiftsEv::RequestPtr&, bool, const GiftsEv::ItemsPtr&, const std::string&)>(
            [&](const GiftsEv::RequestPtr&, bool, const GiftsEv::ItemsPtr& i, const std::string&) {
                answered = i;
            }));
    auto request = std::make_shared<KSGiftRequest>();
    request->request_id = "g7";
    request->items = items;
    fake.ReplyOnce("gifts/username/pilot7/request/reply", {{"status", "ok"}});  // a request of another's
    me->GiftRequestReply(request, nullptr, true, "r");
    ASSERT_TRUE(HeardAtLeast(4));
    EXPECT_EQ(Sent()[0], (std::pair<std::string, std::string>{"request_id", "g7"}));
    EXPECT_EQ(Sent()[1], (std::pair<std::string, std::string>{"resp", "accept"}));
    EXPECT_EQ(answered, items);

    me->ListGiftRequests(0, 10, SortOrder::SORT_DESC);
    ASSERT_TRUE(HeardAtLeast(4));
    // No listener for a successful listing is set here, so the wait is for the request's path to
    // show up at the fake.
    FramesUntil([&] { return fake.last().path == "gifts/username/pilot7/list"; });
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"start", "0"}, {"limit", "10"}, {"sort", "desc"}}));
}

// The receivers are checked before anything is sent. A bad one makes SendGifts return false and
// log the reason, without a request.
TEST_F(SocialGiftsTest, SendingGiftsChecksItsReceiversFirst) {
    Listen(GiftsEv::OnSendGiftsSuccess, "OnSendGiftsSuccess");
    auto nobody = std::make_shared<std::vector<std::shared_ptr<KSUser>>>(1, KSUser::Make("", "x"));
    EXPECT_FALSE(me->SendGifts(nullptr, nobody));
    EXPECT_TRUE(Logged("SendGiftsRequest: receiver user mode should not be empty"));
    *nobody = {KSUser::Make("fb", "")};
    EXPECT_FALSE(me->SendGifts(nullptr, nobody));
    EXPECT_TRUE(Logged("SendGiftsRequest: receiver user id should not be empty"));
    // Runs a few frames so that a request queued by mistake would have time to reach the fake
    // before the count is read.
    Frames(3);
    EXPECT_EQ(fake.count(), 0u);

    // A null receiver list and an empty one differ on the wire: null sends no "to" field, while
    // empty sends "to" with "[]". Both are accepted.
    EXPECT_TRUE(me->SendGifts(nullptr, nullptr, "none"));
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(me->SendGifts(nullptr, std::make_shared<std::vector<std::shared_ptr<KSUser>>>(), "empty"));
    ASSERT_TRUE(HeardAtLeast(2));
    EXPECT_EQ(Sent(), (FakeBackend::Fields{{"to", "[]"}}));
}

TEST_F(SocialGiftsTest, AchievementsAreRead) {
    std::vector<Achievements::UserAchievement> mine;
    std::vector<Achievements::Achievement> all;
    Listen(AchEv::OnUserAchievementsRetrieved, "OnUserAchievementsRetrieved",
           std::function<void(const std::vector<Achievements::UserAchievement>&, const std::string&)>(
               [&](const std::vector<Achievements::UserAchievement>& a, const std::string&) { mine = a; }));
    Listen(AchEv::OnAllAchievementsRetrieved, "OnAllAchievementsRetrieved",
           std::function<void(const std::vector<Achievements::Achievement>&, const std::string&)>(
               [&](const std::vector<Achievements::Achievement>& a, const std::string&) { all = a; }));
    KSManager::FetchAllAchievements("all");
    ASSERT_TRUE(HeardAtLeast(1));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].goals[0].requirement.op, ">=");
    EXPECT_TRUE(all[0].goals[0].reward.data);

    // Holds the members of a user achievement except "completion", which each case below adds in
    // its own form.
    const json base = {{"id", "a"},
                       {"name", "n"},
                       {"descr", "d"},
                       {"incremental", true},
                       {"repeatable", false},
                       {"total_goals", 2},
                       {"completed_goals", json::array()},
                       {"next_goal",
                        {{"description", "x"},
                         {"reward", nullptr},
                         {"requirements", {{"operator", "="}, {"field", "f"}, {"value", "1"}}}}}};
    // JSON keeps whole numbers and floating numbers as different types. Both 50 and 50.0 must be
    // read as the float 50.0.
    for (const json& completion : {json(50), json(50.0)}) {
        auto a = base;
        a["completion"] = completion;
        fake.ReplyOnce("achievements/user/username/pilot7", {{"status", "ok"}, {"achievements", {a}}});
        // Emptying the list makes the next wait depend on this round's event; otherwise the first
        // round's event would already satisfy it.
        heard.clear();
        me->FetchAchievements("mine");
        ASSERT_TRUE(HeardAtLeast(1));
        ASSERT_EQ(mine.size(), 1u);
        EXPECT_EQ(mine[0].completion_percentage, 50.0f);
        EXPECT_FALSE(mine[0].next_goal->reward.data);  // null reward: no data
        EXPECT_EQ(mine[0].owner, me);
    }
    auto noNext = base;
    noNext["completion"] = 1;
    noNext["next_goal"] = nullptr;
    auto textBool = noNext;
    textBool["incremental"] = "true";
    // Two replies are queued for the same path and used up in this order: the first fetch gets the
    // null "next_goal", the second gets the text "true" in place of a boolean.
    fake.ReplyOnce("achievements/user/username/pilot7", {{"status", "ok"}, {"achievements", {noNext}}});
    fake.ReplyOnce("achievements/user/username/pilot7", {{"status", "ok"}, {"achievements", {textBool}}});
    heard.clear();
    me->FetchAchievements();
    ASSERT_TRUE(HeardAtLeast(1));
    // A null "next_goal" is valid and gives an achievement without a next goal.
    EXPECT_FALSE(mine[0].next_goal);
    me->FetchAchievements();
    ASSERT_TRUE(HeardAtLeast(2));
    // The text "true" is not converted to a boolean, so the whole reply fails. Index 1 is the
    // second fetch, because the list was emptied before the first.
    EXPECT_EQ(heard[1].event, "failed");
}

}  // namespace
