/*
 * Checks the life of a user profile against a fake backend: login, refresh, update, creation,
 * search and history, followed by the local rules for identity attributes, comparison and
 * pictures. Calls return before their replies arrive, so a test runs frames until an event or a
 * log line appears and then looks at the user, the recorded requests and the heard names. The
 * fixture listens to the common success and failure events under their own names. Tests that need
 * the event's arguments subscribe themselves and unsubscribe with the same number. Merge and Read
 * are also called directly with parsed JSON, where no request is needed.
 */
#include "BackendTest.h"
#include "backend/ReplyMembers.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "backend/users/ProfileRequest.h"
#include "backend/users/UserProfileEvents.h"
#include "backend/wallet/KSWallet.h"
#include "engine/rendering/Texture2D.h"

using namespace Kestrune;
using services::standin::FakeBackend;
using Profile = Kestrune::Events::UserProfile;
using UserPtr = std::shared_ptr<KSUser>;

namespace {

// Unlike a single shared failure label, each event here is heard under its own name, so a test can
// state exactly which outcome followed and that no other listed event came with it.
class UsersTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        for (auto* e : {&Profile::OnProfileCreated, &Profile::OnLoginSucceeded, &Profile::OnLogoutSucceeded,
                        &Profile::OnProfileRetrieved, &Profile::OnProfileUpdated})
            Listen(*e, NameOf(e));
        for (auto* e : {&Profile::OnProfileCreationFailed, &Profile::OnLoginFailed, &Profile::OnLogoutFailed,
                        &Profile::OnProfileRetrievalFailed, &Profile::OnProfileUpdateFailed,
                        &Profile::OnProfileSearchFailed, &Profile::OnHistoryRequestFailed})
            ListenFailure(*e, NameOf(e));
        // The nick, password, score and wallet entries are not decoration: later tests expect
        // these exact values after a login, a search or a logged reply.
        fake.AddUser("username", "pilot7", {{"nick", "Ace"}, {"password", "hunter2"}}, {{"xp", 5}},
                     {{"gold", 10}});
    }
    // Finds an event's name by comparing addresses. The void pointer lets one table hold events
    // whose handlers take different arguments. An event added to the SetUp lists needs an entry
    // here too, or it is heard as "?".
    static std::string NameOf(const void* e) {
        const std::vector<std::pair<const void*, std::string>> names = {
            {&Profile::OnProfileCreated, "OnProfileCreated"},
            {&Profile::OnLoginSucceeded, "OnLoginSucceeded"},
            {&Profile::OnLogoutSucceeded, "OnLogoutSucceeded"},
            {&Profile::OnProfileRetrieved, "OnProfileRetrieved"},
            {&Profile::OnProfileUpdated, "OnProfileUpdated"},
            {&Profile::OnProfileCreationFailed, "OnProfileCreationFailed"},
            {&Profile::OnLoginFailed, "OnLoginFailed"},
            {&Profile::OnLogoutFailed, "OnLogoutFailed"},
            {&Profile::OnProfileRetrievalFailed, "OnProfileRetrievalFailed"},
            {&Profile::OnProfileUpdateFailed, "OnProfileUpdateFailed"},
            {&Profile::OnProfileSearchFailed, "OnProfileSearchFailed"},
            {&Profile::OnHistoryRequestFailed, "OnHistoryRequestFailed"},
        };
        for (const auto& [p, n] : names)
            if (p == e) return n;
        return "?";
    }
    // Gives method and path of the recorded requests in order, without their fields, to show which
    // requests a flow made and in what sequence.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : fake.requests()) out.push_back(r.method + " " + r.path);
        return out;
    }
};

// A login is two requests, first the login itself and then the profile. The success event comes
// after the second reply has been merged, so a handler can already read the full user.
TEST_F(UsersTest, LoginFetchesTheProfileAndRaisesSuccessAfterTheMerge) {
    auto user = KSUser::Make("username", "pilot7");
    bool checked = false;
    // The lambda refers to locals of this test, while the event is a static member that outlives
    // them. Unsubscribe below takes it off again and must be given the same owner and number, 900.
    Profile::OnLoginSucceeded.Subscribe(this, 900, [&](const UserPtr& u, const std::string& tag) {
        EXPECT_EQ(u, user);
        EXPECT_EQ(KSManager::User, user);
        EXPECT_EQ(tag, "in");
        EXPECT_EQ(u->attribs["nick"], "Ace");
        EXPECT_EQ(u->joined, "2019-03-04 10:20:30 +05:30");
        EXPECT_EQ(u->login_status, "online");
        EXPECT_EQ(*u->profile_scores->scores.Find("xp"), 5.0);
        EXPECT_EQ(u->wallet->get("gold"), 10.0f);
        // Without this flag, the checks inside the lambda would pass unnoticed if the lambda never
        // ran.
        checked = true;
    });
    user->Login("in");
    ASSERT_TRUE(HeardAtLeast(1));
    // Extra frames give a second event time to arrive. The profile fetch inside a login must not
    // raise OnProfileRetrieved as well.
    Frames(3);
    Profile::OnLoginSucceeded.Unsubscribe(this, 900);
    EXPECT_TRUE(checked);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnLoginSucceeded"}));
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"GET profile/username/pilot7/login", "GET profile/username/pilot7"}));

    // A logout leaves the last logged-in user in place.
    heard.clear();
    user->Logout("out");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnLogoutSucceeded"}));
    EXPECT_EQ(KSManager::User, user);
}

// Shows the state between the two steps of a login: the first has succeeded and set
// KSManager::User, then the second fails. A handler of the retrieval failure therefore finds a
// current user whose profile was not loaded.
TEST_F(UsersTest, AFailedProfileFetchInTheLoginFlowIsARetrievalFailureWithTheUserAlreadySet) {
    auto user = KSUser::Make("username", "pilot7");
    UserPtr atFailure;
    Profile::OnProfileRetrievalFailed.Subscribe(
        this, 901, [&](const KSException&, const std::string&) { atFailure = KSManager::User; });
    // The login reply still goes through; the error envelope hits the request after it, which is
    // the profile fetch.
    fake.AnswerBadly(FakeBackend::Bad::ErrorEnvelope, 1, 1);
    user->Login("in");
    ASSERT_TRUE(HeardAtLeast(1));
    Frames(3);
    Profile::OnProfileRetrievalFailed.Unsubscribe(this, 901);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProfileRetrievalFailed"}));
    EXPECT_EQ(heard[0].error.err_str, "E_FAKE");
    EXPECT_EQ(atFailure, user);
}

// The guest account does not exist in the fake, so the first request is refused. The flow stops
// there: no profile fetch follows and KSManager::User remains null.
TEST_F(UsersTest, AFailedLoginChangesNothing) {
    auto user = KSUser::Make("guest", "nobody");
    user->Login("in");
    ASSERT_TRUE(HeardAtLeast(1));
    Frames(3);
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnLoginFailed"}));
    EXPECT_EQ(heard[0].error.err_str, "E_PROFILE_NOT_FOUND");
    EXPECT_EQ(KSManager::User, nullptr);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"GET profile/guest/nobody/login"}));
}

TEST_F(UsersTest, AnIdWithPathCharactersStaysOneSegment) {
    fake.AddUser("google+", "a/b#c?d e");
    auto user = KSUser::Make("google+", "a/b#c?d e");
    // Make stores the id under the mode's identity attribute in its raw form. Encoding happens
    // later, when the path is built.
    EXPECT_EQ(user->attribs["googleid"], "a/b#c?d e");
    user->RefreshProfile("r");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProfileRetrieved"}));
    // An unescaped slash would split the id into two segments, "?" would start a query and "#" a
    // fragment. They become %2F, %3F and %23, and the space becomes %20, while the plus sign in
    // the mode stays as it is.
    EXPECT_EQ(fake.last().path, "profile/google+/a%2Fb%23c%3Fd%20e");
}

TEST_F(UsersTest, AnUpdateSendsOnlyChangesAndANewIdentityAttributeBecomesTheId) {
    auto user = KSUser::Make("username", "pilot7");
    // With no changed attributes the call ends quietly: no request, no success and no failure
    // event. Code that waits for an event after an update must allow for this.
    user->UpdateProfile("u");
    Frames(5);
    EXPECT_EQ(fake.count(), 0u);
    EXPECT_TRUE(heard.empty());

    // SetAttribute records the change for the next update as well as setting the value. The second
    // change touches the identity attribute, so it also renames the account.
    user->SetAttribute("nick", "Bolt");
    user->SetAttribute("username", "pilot8");
    // Refused before the backend applied it: the account keeps its name.
    fake.ReplyOnce(
        "profile/username/pilot7",
        {{"status", "error"}, {"error", {{"code", 500}, {"code_str", "E_FAKE"}, {"message", "failed"}}}});
    user->UpdateProfile("u1");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProfileUpdateFailed"}));
    EXPECT_EQ(user->id, "pilot7");
    EXPECT_EQ(user->_changed_attribs.size(), 2u);  // kept for the next try

    heard.clear();
    // The queued error has been used up, so the fake now handles the update itself. Nothing is set
    // again in between; the two pending changes alone make up this request.
    user->UpdateProfile("u2");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProfileUpdated"}));
    const auto seen = fake.last();
    EXPECT_EQ(seen.path, "profile/username/pilot7");  // the old id addressed the update
    EXPECT_EQ(seen.fields,
              (FakeBackend::Fields{
                  {"secret_key", fake.secretKey()}, {"attrib:nick", "Bolt"}, {"attrib:username", "pilot8"}}));
    // The id moves over after the backend has accepted the change. Moving it earlier would address
    // the update to pilot8, an account that does not exist yet.
    EXPECT_EQ(user->id, "pilot8");
    EXPECT_TRUE(user->_changed_attribs.empty());
    // The backend renamed the account too: the new id addresses it from now on.
    EXPECT_FALSE(fake.FindUser("username", "pilot7"));
    const auto renamed = fake.FindUser("username", "pilot8");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->attribs[1], (std::pair<std::string, std::string>{"nick", "Bolt"}));
}

TEST_F(UsersTest, CreationSendsTheIdentityAttributeFirstAndRefusesAClashLocally) {
    OrderedMap<std::string, std::string> clash;
    clash.Set("email", "other@b.c");
    EXPECT_FALSE(KSUser::Create("email", "x@b.c", clash, "c0"));
    Frames(5);
    EXPECT_EQ(fake.count(), 0u);
    EXPECT_TRUE(heard.empty());

    heard.clear();
    OrderedMap<std::string, std::string> attrs;
    attrs.Set("nick", "Zed");
    attrs.Set("level", "3");
    UserPtr created;
    Profile::OnProfileCreated.Subscribe(this, 902,
                                        [&](const UserPtr& u, const std::string&) { created = u; });
    ASSERT_TRUE(KSUser::Create("guest", "dev1", attrs, "c1"));
    // Waits for the local pointer and not for the heard list, since the checks below dereference
    // it.
    ASSERT_TRUE(FramesUntil([&] { return created != nullptr; }));
    Profile::OnProfileCreated.Unsubscribe(this, 902);
    // The mode "guest" maps to "deviceid", which Create adds ahead of the caller's attributes.
    // These keep their insertion order, so "nick" precedes "level".
    EXPECT_EQ(fake.last().fields, (FakeBackend::Fields{{"secret_key", fake.secretKey()},
                                                       {"attrib:deviceid", "dev1"},
                                                       {"attrib:nick", "Zed"},
                                                       {"attrib:level", "3"}}));
    EXPECT_EQ(fake.last().path, "profile/guest/dev1/new");
    EXPECT_EQ(created->mode, "guest");
    EXPECT_EQ(created->id, "dev1");

    heard.clear();
    // Create can judge its own arguments but not whether the account exists. It returns true here
    // because the request was sent, and the refusal arrives later as an event.
    ASSERT_TRUE(KSUser::Create("guest", "dev1", {}, "c2"));
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(heard.back().event, "OnProfileCreationFailed");
    EXPECT_EQ(heard.back().error.err_str, "E_PROFILE_EXISTS");
}

TEST_F(UsersTest, SearchSendsOneQueryFieldPerTerm) {
    fake.AddUser("username", "pilot9", {{"nick", "Ace"}});
    std::vector<UserPtr> found;
    // One subscription serves both searches, so the counter tells the second result from the
    // first. The fixture does not listen for completed searches.
    int completions = 0;
    Profile::OnProfileSearchCompleted.Subscribe(
        this, 903, [&](const std::vector<UserPtr>& users, const std::string& tag) {
            found = users;
            ++completions;
            EXPECT_EQ(tag, "s");
        });
    OrderedMap<std::string, std::string> one;
    one.Set("nick", "Ace");
    KSUser::Search(one, "s");
    ASSERT_TRUE(FramesUntil([&] { return completions == 1; }));
    // Both pilot7 and pilot9 have the nick "Ace", hence two results.
    EXPECT_EQ(fake.last().Values("query"), (std::vector<std::string>{"nick=Ace"}));
    ASSERT_EQ(found.size(), 2u);
    // A user from a search has no mode, unlike one built with Make.
    EXPECT_EQ(found[0]->mode, "");
    EXPECT_EQ(found[0]->is_bot, false);  // the text "FALSE"

    OrderedMap<std::string, std::string> two = one;
    two.Set("username", "pilot9");
    // The manager's call behaves like KSUser::Search. Terms narrow the result together: two users
    // match the nick, but just one of them also has the username pilot9.
    KSManager::SearchProfiles(two, "s");
    ASSERT_TRUE(FramesUntil([&] { return completions == 2; }));
    Profile::OnProfileSearchCompleted.Unsubscribe(this, 903);
    EXPECT_EQ(fake.last().Values("query"), (std::vector<std::string>{"nick=Ace", "username=pilot9"}));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->attribs["username"], "pilot9");
}

// A wrong type and a missing member are treated alike: both end in a retrieval failure whose
// message names "attribs". The user keeps its old state, here the marker in joined and the single
// attribute set by Make.
TEST_F(UsersTest, AMistypedProfileReplyFailsNamingTheMemberAndChangesNothing) {
    auto user = KSUser::Make("username", "pilot7");
    user->joined = "before";
    for (auto bad : {FakeBackend::Bad::MistypedMember, FakeBackend::Bad::MissingMember}) {
        heard.clear();
        fake.AnswerBadly(bad);
        user->RefreshProfile("r");
        ASSERT_TRUE(HeardAtLeast(1));
        Frames(3);
        EXPECT_EQ(HeardNames(), (std::vector<std::string>{"OnProfileRetrievalFailed"}));
        EXPECT_EQ(heard[0].error.err_code, -20);
        EXPECT_NE(heard[0].error.err_msg.find("attribs"), std::string::npos);
        EXPECT_EQ(user->joined, "before");
        EXPECT_EQ(user->attribs.Count(), 1u);
    }
}

TEST_F(UsersTest, TheMergeReadsEachOptionalMemberOnItsOwn) {
    using Internal::Modules::UserProfile::ProfileResponse;
    // The user starts with values in three places, so that the merge shows which ones it keeps and
    // which ones it replaces.
    auto user = KSUser::Make("username", "p");
    user->joined = "kept";
    user->wallet->currencies.Set("gold", 3);
    user->profile_scores->scores.Set("old", 1);
    ProfileResponse::Merge(user, nlohmann::json::parse(R"({
        "login_status": 4, "is_bot": "TRUE", "picture_url": "http://127.0.0.1/p.png",
        "attribs": {"level": 7, "note": null},
        "profile_scores": {"xp": 100, "rank": "2.5"},
        "active_sessions": [{"sess_id": "s1", "start_time": null, "start_time_timestamp": null, "end_time": null, "end_time_timestamp": null, "attribs": null, "users": null}, {"sess_id": "s2", "start_time": null, "start_time_timestamp": null, "end_time": null, "end_time_timestamp": null, "attribs": null, "users": null}]})"));
    EXPECT_EQ(user->joined, "kept");
    // A number where text is expected is not turned into text here, and it does not fail the merge
    // either. Attributes differ: the number 7 below becomes "7" and null becomes an empty string.
    EXPECT_EQ(user->login_status, "");
    EXPECT_EQ(user->is_bot, true);
    EXPECT_EQ(user->picture_url(), "http://127.0.0.1/p.png");
    EXPECT_EQ(user->attribs["level"], "7");
    EXPECT_EQ(user->attribs["note"], "");
    EXPECT_EQ(user->profile_scores->scores.size(), 2u);  // replaced, "old" gone
    EXPECT_EQ(*user->profile_scores->scores.Find("xp"), 100.0);
    // Scores may come as numbers or as numeric text, so "2.5" is read as 2.5.
    EXPECT_EQ(*user->profile_scores->scores.Find("rank"), 2.5);
    // A session needs its "sess_id"; the other members may be null.
    EXPECT_EQ(user->active_sessions.size(), 2u);
    EXPECT_EQ(user->wallet->get("gold"), 3.0f);  // no "wallet": balances stay

    // A session without its id fails the whole merge before anything changed.
    const auto bad = nlohmann::json::parse(
        R"({"joined": "new", "attribs": {}, "profile_scores": {}, "active_sessions": [{"id": "x"}]})");
    EXPECT_THROW(ProfileResponse::Merge(user, bad), ReplyMemberError);
    EXPECT_EQ(user->joined, "kept");
    EXPECT_EQ(user->profile_scores->scores.size(), 2u);
}

// Blanking applies to the logged text and not to the data. The key stays in the log with an empty
// value, while the user still receives the real one.
TEST_F(UsersTest, DebugOutputLogsTheReplyWithPasswordsBlanked) {
    manager->debug_output = true;
    auto user = KSUser::Make("username", "pilot7");
    user->RefreshProfile("r");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_TRUE(Logged("OUTPUT: "));
    EXPECT_TRUE(Logged(R"("password":"")"));
    EXPECT_FALSE(Logged("hunter2"));
    EXPECT_EQ(user->attribs["password"], "hunter2");  // the reply itself is handled unaltered
}

TEST_F(UsersTest, HistoryAsksForAPageAndReadsItsRecords) {
    auto user = KSUser::Make("username", "pilot7");
    // An optional tells a handler that has not run from one that reported 0, which is the value
    // expected here.
    std::optional<std::int64_t> next;
    Profile::OnHistoryRetrieved.Subscribe(
        this, 904,
        [&](const UserPtr&, const std::vector<KSHistoryRecord>& records, std::int64_t n, const std::string&) {
            next = n;
            EXPECT_TRUE(records.empty());
        });
    user->FetchHistory(20, 5, SortOrder::SORT_ASC, "h");
    ASSERT_TRUE(FramesUntil([&] { return next.has_value(); }));
    Profile::OnHistoryRetrieved.Unsubscribe(this, 904);
    EXPECT_EQ(*next, 0);
    // The page goes out as start and limit, and the sort direction under the name "order"; the
    // gift list uses "sort" for the same enum. The tag "h" is not sent.
    EXPECT_EQ(fake.last().fields,
              (FakeBackend::Fields{
                  {"secret_key", fake.secretKey()}, {"start", "20"}, {"limit", "5"}, {"order", "asc"}}));

    // The record leaves out the player's own score, has a null "extra" and gives the league as a
    // number, so one read covers several defaults.
    const auto record = nlohmann::json::parse(R"({
        "result": "win", "sess_id": "s9", "creator": false, "league_id": 42,
        "start_time": "2019-03-04 10:20:30 +05:30", "end_time": "2019-03-04 10:20:30 -02:00",
        "oppn_score": 12, "oppn": {"username": "foe"}, "extra": null,
        "oppn_extra": {"custom": {"ship": "carrier"}}})");
    const auto r = KSHistoryRecord::Read(user, record);
    // Both times show the same clock reading with different offsets: 10:20:30 at +05:30 is
    // 04:50:30 UTC, and at -02:00 it is 12:20:30 UTC. The two results are 27000 seconds, or seven
    // and a half hours, apart.
    EXPECT_EQ(r.start_time_timestamp, 1551675030u);
    EXPECT_EQ(r.end_time_timestamp, 1551702030u);
    // A missing score reads as -1, so it can be told from a score of 0.
    EXPECT_EQ(r.my_score, -1);
    EXPECT_EQ(r.oppn_score, 12.0);
    // "creator": false means that the opponent created the session. The creator is then the same
    // object as oppn, not a copy with equal values.
    EXPECT_EQ(r.creator, r.oppn);
    EXPECT_EQ(r.oppn->attribs["username"], "foe");
    EXPECT_EQ(r.league_id, "42");
    EXPECT_TRUE(r.my_custom_data.empty());
    EXPECT_EQ(r.oppn_custom_data.at("ship"), "carrier");
    // The text has the right shape, but the day does not exist. It is refused and not rolled over
    // into March.
    EXPECT_FALSE(KSHistoryRecord::ParseDate("2019-02-30 10:20:30 +00:00"));
    // The date and the time must be separated by a space; the "T" form is not accepted.
    EXPECT_FALSE(KSHistoryRecord::ParseDate("2019-03-04T10:20:30 +00:00"));
}

// The two mappings are not exact inverses: "g+" leads to "googleid", which leads back to "google".
// Names that are not known, including the empty one, fall back to "deviceid", and unknown
// attributes fall back to "guest". Matching is exact, so "Facebook" is unknown while "fb" is not.
TEST_F(UsersTest, ServiceNamesAndIdentityAttributes) {
    const std::vector<std::pair<std::string, std::string>> modes = {
        {"g+", "googleid"},       {"google+", "googleid"}, {"fb", "fbid"},
        {"Facebook", "deviceid"}, {"tw", "twitterid"},     {"emailid", "email"},
        {"username", "username"}, {"guest", "deviceid"},   {"", "deviceid"}};
    for (const auto& [service, attr] : modes) EXPECT_EQ(KSUser::getModeForService(service), attr) << service;
    const std::vector<std::pair<std::string, std::string>> services = {
        {"fbid", "fb"},           {"googleid", "google"}, {"twitterid", "twitter"}, {"email", "email"},
        {"username", "username"}, {"deviceid", "guest"},  {"other", "guest"}};
    for (const auto& [attr, service] : services) EXPECT_EQ(KSUser::getServiceForMode(attr), service) << attr;
    EXPECT_EQ(KSUser::Make("guest", "X")->attribs["deviceid"], "X");
}

// Equality here means that no shared attribute has different values. It is not transitive: a user
// with just a deviceid equals both username "one" and username "two", which differ from each
// other. Equals is therefore unfit for use as a key or for removing duplicates.
TEST_F(UsersTest, UsersDifferOnlyOnAnAttributeBothHold) {
    auto a = KSUser::Make("username", "one");
    auto b = KSUser::Make("guest", "dev");
    EXPECT_TRUE(a->Equals(b));  // nothing in common
    // Sets the attribute directly in the store, so that b holds both a deviceid and a username.
    b->_attribs.Set("username", "two");
    EXPECT_FALSE(a->Equals(b));
    EXPECT_FALSE(b->Equals(a));
    b->_attribs.Set("username", "one");
    EXPECT_TRUE(b->Equals(a));
    // Null is the exception to the rule that having nothing in common counts as equal.
    EXPECT_FALSE(a->Equals(nullptr));
    EXPECT_TRUE(Logged("checking for key: username  "));
}

}  // namespace

namespace {

// Covers three kinds of picture_url: a real one, a missing one and an empty one. Pictures raise
// none of the events the fixture listens to, so progress is read from the log.
TEST_F(UsersTest, LoadPictureDownloadsOnceIntoABlankPicture) {
    engine::Texture2D source(3, 2);
    // The marked pixel sits in the last column and row of a 3 by 2 image. A swap of width and
    // height, or a flip along either axis, would move it, and PNG is lossless, so the colour can
    // be compared exactly.
    source.SetPixel(2, 1, engine::Color::red());
    const auto png = source.EncodeToPNG();
    fake.SetPicture(std::string(png.begin(), png.end()));

    auto user = KSUser::Make("username", "pilot7");
    user->_attribs.Set("picture_url", fake.host() + "/pictures/p.png");
    user->LoadPicture();
    // The picture exists as soon as LoadPicture returns, before the download has finished, so
    // callers can use it at once.
    ASSERT_TRUE(user->picture);
    ASSERT_TRUE(FramesUntil([&] { return Logged("Image downloaded successfully"); }));
    EXPECT_TRUE(Logged("ImgLoader: loading image from url: " + fake.host() + "/pictures/p.png"));
    EXPECT_EQ(user->picture->width(), 3);
    EXPECT_EQ(user->picture->GetPixel(2, 1), engine::Color::red());
    const auto seen = fake.last();
    EXPECT_EQ(seen.target, "/pictures/p.png");   // a plain GET: no fields, no secret key
    EXPECT_NE(seen.accept, "application/json");  // the transport's own default only
    const auto picture = user->picture;
    // A user that already has its picture keeps the same object, and the request count stays at
    // one.
    user->LoadPicture();
    Frames(3);
    EXPECT_EQ(fake.count(), 1u);
    EXPECT_EQ(user->picture, picture);

    // Without a picture_url the user gets a 128 by 128 picture and no request is made.
    auto plain = KSUser::Make("guest", "d");
    plain->LoadPicture();
    EXPECT_EQ(plain->picture->width(), 128);
    EXPECT_EQ(plain->picture->height(), 128);
    Frames(3);
    EXPECT_EQ(fake.count(), 1u);

    auto empty = KSUser::Make("guest", "e");
    // An empty url is not the same as a missing one: the download is tried and fails. The failure
    // is logged and reaches none of the profile events.
    empty->_attribs.Set("picture_url", "");
    empty->LoadPicture();
    ASSERT_TRUE(FramesUntil([&] { return Logged("Got error while downloading img: "); }));
    EXPECT_TRUE(heard.empty());
}

}  // namespace
