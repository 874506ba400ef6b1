/*
 * Turns history records and match replies into KV_Session objects and checks who ends up as "from"
 * and who as "to", along with scores, states, results and pictures. The creator of a match is the
 * from side, whoever the local user is; the User and Oppn views then pick a side by comparing the
 * local user name with both. KV_Sessions keeps such sessions in one list keyed by id, adding new
 * ones and refreshing known ones. The signed-in name is static layer state, which the reply tests
 * need set before a session is built.
 */
#include "backend/sessions/KSSession.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_ProfileScores.h"
#include "pvp/KV_Sessions.h"
#include "support/EngineTest.h"

using Kestrune::KSHistoryRecord;
using Kestrune::KSSession;
using Kestrune::KSUser;
using Kestrune::SessionResult;
using Result = KV_Session::Result;
using State = KV_Session::State;

namespace {

std::shared_ptr<KSUser> User(const std::string& name, const std::string& first) {
    // The id differs from the user name, so a session that took one for the other would fail the
    // checks on from_user and to_user.
    auto u = KSUser::Make("kestrune", name + "-id");
    u->SetAttribute("username", name);
    u->SetAttribute("first_name", first);
    u->SetAttribute("last_name", "L");
    u->SetAttribute("email", name + "@example.invalid");
    return u;
}

class KV_SessionTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<KSUser> me = User("me", "Meara");
    std::shared_ptr<KSUser> them = User("them", "Thal");

    /// `me` owns the record; `attacked` makes `them` the creator.
    KSHistoryRecord Record(const std::string& id, bool attacked, const std::string& result) {
        KSHistoryRecord r;
        r.owner = me;
        r.oppn = them;
        r.creator = attacked ? them : me;
        r.sess_id = id;
        r.result = result;
        // The two scores differ so that a swapped side is noticed.
        r.my_score = 10;
        r.oppn_score = 25;
        // States are written in several forms across the two maps, as a name, as a digit and in
        // odd letter case, and all of them have to be readable.
        r.my_custom_data = {{"user_customData", "mine"}, {"from_state", "CannotTakeRevenge"}};
        r.oppn_custom_data = {{"user_customData", "False_True_120"},
                              {"from_state", "2"},
                              {"to_state", "canTAKErevenge"},
                              {"oppn_gameData", R"({"level":7})"}};
        return r;
    }
};

TEST_F(KV_SessionTest, AnAttackedOwnerSeesTheAttackerAsFromWithTheOpponentsDataAndScore) {
    auto r = Record("s1", true, "LOSS");
    auto s = KV_Session::Create(&r);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->from_user, "them");
    EXPECT_EQ(s->to_user, "me");
    // The attacker is the record's opponent, so the from side takes oppn_score and the opponent's
    // custom data.
    EXPECT_EQ(s->from_score, 25);
    EXPECT_EQ(s->to_score, 10);
    EXPECT_EQ(s->fromCustomData, "False_True_120");
    // Read from the digit "2" in the attacker's data; the name in the owner's own map plays no
    // part.
    EXPECT_EQ(s->from_state, State::CannotTakeRevenge);
    EXPECT_EQ(s->to_state, State::CanTakeRevenge);
    // The data was written from the attacker's view, where the opponent is the local user, so
    // oppn_gameData lands on the to side.
    EXPECT_EQ(s->toGameData.value("level", 0), 7);
    EXPECT_EQ(s->result, Result::Loss);
    EXPECT_EQ(s->winner, "them");
    // The display name is the first name without the last name.
    EXPECT_EQ(s->winnerName, "Thal");
    EXPECT_EQ(s->OppnName(), "them");
    EXPECT_EQ(s->UserScore(), 10);
    EXPECT_EQ(s->UserResult(), Result::Loss);
    // The record's result belongs to the owner, and the opponent's is its mirror image.
    EXPECT_EQ(s->OppnResult(), Result::Win);
    EXPECT_TRUE(s->CanTakeRevenge());
    ASSERT_TRUE(s->UserInfo() && s->OppnInfo());
    EXPECT_EQ(s->UserInfo()->name, "Meara");
    EXPECT_FALSE(s->UserInfo()->bIsCreator);
    EXPECT_TRUE(s->OppnInfo()->bIsCreator);
    EXPECT_EQ(s->OppnInfo()->score, 25);
}

TEST_F(KV_SessionTest, ResultsByTextInAnyCase) {
    struct Case {
        const char* text;
        Result result;
        const char* winner;
        Result user;
    };
    for (const Case& c :
         {Case{"loss", Result::Loss, "them", Result::Loss}, Case{"Win", Result::Win, "me", Result::Win},
          Case{"tie", Result::Tie, "", Result::Tie}, Case{"bogus", Result::None, "", Result::Tie}}) {
        auto r = Record("s", false, c.text);
        auto s = KV_Session::Create(&r);
        EXPECT_EQ(s->result, c.result) << c.text;
        EXPECT_EQ(s->winner, c.winner) << c.text;
        EXPECT_EQ(s->UserResult(), c.user) << c.text;
        // The owner created it: its own custom data is read, the opponent's is not.
        EXPECT_EQ(s->fromCustomData, "mine");
        EXPECT_EQ(s->from_score, 10);
    }
}

TEST_F(KV_SessionTest, CustomAttributesFromAnotherClientNeverThrow) {
    KV_Session s;
    // A std::map is walked in key order, so when two keys write the same member, the later one in
    // the alphabet wins.
    s.populateFrom(std::map<std::string, std::string>{{"gameType", "Gold"},
                                                      {"leagueName", "Silver"},
                                                      {"from_state", "1"},
                                                      {"to_state", "9"},
                                                      {"user_profileScores", "{not json"},
                                                      {"winner", "x"},
                                                      {"unknown", "y"},
                                                      {"group", ""}});
    EXPECT_EQ(s.leagueName, "Silver");  // "gameType" < "leagueName" in map order
    EXPECT_EQ(s.from_state, State::CanTakeRevenge);
    // The digit 9 stands for no state and falls back to None.
    EXPECT_EQ(s.to_state, State::None);
    EXPECT_TRUE(s.fromProfileScores.is_null());
    EXPECT_EQ(s.winner, "x");
    // No side is filled in to supply a display name, so the winner's user name serves for both.
    EXPECT_EQ(s.winnerName, "x");
    // Matches the two bad values, the state 9 and the broken profile scores; the unknown key and
    // the empty group add no line.
    EXPECT_EQ(CountLogged("KV_Session: unreadable"), 2);
}

TEST_F(KV_SessionTest, ASideThatIsNeitherUserReadsFromInBothViews) {
    KV_Session s;
    // The local name fits neither side, so both views fall back to the from side and user and
    // opponent look the same.
    s.userName = "stranger";
    s.from_user = "a";
    s.to_user = "b";
    s.from_score = 3;
    s.to_score = 4;
    EXPECT_EQ(s.UserName(), "a");
    EXPECT_EQ(s.OppnName(), "a");
    EXPECT_EQ(s.UserScore(), 3);
    EXPECT_EQ(s.OppnScore(), 3);
}

TEST_F(KV_SessionTest, JsonRoundTripByTypeName) {
    auto r = Record("s1", true, "loss");
    auto s = KV_Session::Create(&r);
    auto back = KV_Session::Create(s->ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJson(), s->ToJson());
    // A body without a type name is refused, and so is one that has the name but breaks off.
    EXPECT_FALSE(KV_Session::Create(std::string(R"({"id":"s1"})")));
    EXPECT_FALSE(KV_Session::Create(std::string("KV_AsyncMultiplayer.KV_Session {")));
}

class KV_SessionsTest : public KV_SessionTest {};

TEST_F(KV_SessionsTest, AddingInsertsAppendsAndRefreshesListedIds) {
    KV_Sessions h;
    EXPECT_EQ(h.AddSession(nullptr, 0), -1);
    auto a = Record("a", false, "win"), b = Record("b", false, "win"), c = Record("c", false, "win");
    // A position of -1 appends, and the return value is the index where the session now stands.
    EXPECT_EQ(h.AddSession(&a, -1), 0);
    EXPECT_EQ(h.AddSession(&b, -1), 1);
    // Inserting at 0 moves a and b back, so b is at index 2 from here on.
    EXPECT_EQ(h.AddSession(&c, 0), 0);
    ASSERT_EQ(h.count, 3);
    EXPECT_EQ((*h.sessionList)[0]->id, "c");
    EXPECT_EQ((*h.sessionList)[2]->id, "b");
    b.result = "loss";
    // The id is already listed, so the position 0 is ignored: the session is refreshed where it is
    // and its index 2 comes back.
    EXPECT_EQ(h.AddSession(&b, 0), 2);
    EXPECT_EQ((*h.sessionList)[2]->result, Result::Loss);
    EXPECT_EQ(h.count, 3);
    EXPECT_EQ(h.RecentSessions().size(), 3u);
    EXPECT_EQ(h.GetSession("a")->id, "a");
    EXPECT_FALSE(h.GetSession(""));
    // The list is rebuilt from text, including the result changed a moment ago.
    auto back = KV_Sessions::Create(h.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 3);
    EXPECT_EQ(back->GetSession("b")->result, Result::Loss);
}

TEST_F(KV_SessionsTest, RevengeMarksTheAvengedSessionOnBothSides) {
    KV_Sessions h;
    auto old = Record("old", true, "loss"), other = Record("other", true, "loss");
    auto revenge = Record("rev", false, "win");
    // Replaces the default data completely; the id names the session being avenged, and the digit
    // 3 is read as RevengeTaken.
    revenge.my_custom_data = {{"revengeSessionId", "old"}, {"from_state", "3"}, {"to_state", "3"}};
    auto orphan = Record("orphan", false, "win");
    // Points to a session that is not in the list, which has to pass without effect.
    orphan.my_custom_data = {{"revengeSessionId", "gone"}, {"from_state", "RevengeTaken"}};
    for (auto* r : {&old, &other, &revenge, &orphan}) h.AddSession(r, -1);
    // Runs after all four are added, since the avenged session is looked up by id in the list.
    h.CheckForRevengeTaken();
    // Both states change, so the old session no longer offers revenge, while the unrelated one
    // still does.
    EXPECT_EQ(h.GetSession("old")->from_state, State::RevengeTakenAgainst);
    EXPECT_EQ(h.GetSession("old")->to_state, State::RevengeTakenAgainst);
    EXPECT_EQ(h.GetSession("other")->to_state, State::CanTakeRevenge);
    EXPECT_EQ(h.GetSession("rev")->from_state, State::RevengeTaken);
}

class KV_SessionFromBackendTest : public KV_SessionTest {
protected:
    std::shared_ptr<KSUser> third = User("third", "Tova");

    // Set once the test's world exists: a new world starts the layer with no signed-in name.
    void SetUp() override {
        KV_SessionTest::SetUp();
        KV_AsyncMultiplayer::userName = "me";
    }
    // Clears the static name so that tests of other fixtures do not start with a signed-in user.
    ~KV_SessionFromBackendTest() override { KV_AsyncMultiplayer::userName.clear(); }

    /// The reply to a reported match: `creator` initiated it, and each listed member has a round score
    /// with that result; the creator's extras carry the custom attributes.
    std::shared_ptr<KSSession> Reply(const std::string& id, const std::shared_ptr<KSUser>& creator,
                                     std::vector<std::pair<std::shared_ptr<KSUser>, SessionResult>> rounds,
                                     Kestrune::KSSession::TextMap extras = {}) {
        auto s = std::make_shared<KSSession>(id, me);
        s->start_time_timestamp = 1700000000;
        s->league_id = "L7";
        // Both attributes name a league, so a test can tell which one was used.
        s->attribs.Set("leagueName", "Silver");
        s->attribs.Set("gameType", "Gold");
        s->current_initiator = s->Ref(creator);
        // Scores fall by 10 in the order of the rounds: 30 for the first member, 20 for the
        // second.
        double score = 30;
        for (auto& [member, result] : rounds) {
            s->AddMemberWithScores(member, "play");
            // Comes after the member is added with scores, which is what gives that user a round
            // to fetch.
            auto round = s->getRoundScoreForUser(member);
            round->result = result;
            round->score = static_cast<float>(score);
            score -= 10;
            if (member == creator) round->extra = extras;
        }
        return s;
    }
};

TEST_F(KV_SessionFromBackendTest, AReportReplyMakesTheInitiatorFromAndReadsItsExtrasInOrder) {
    // "gameType" written after "leagueName" must win: the extras are applied in the order written.
    Kestrune::KSSession::TextMap extras;
    // The map keeps the order of writing, unlike the std::map used for history records, so this
    // order is part of the test.
    extras.Set("leagueName", "Bronze");
    extras.Set("gameType", "Iron");
    extras.Set("user_customData", "False_True_120");
    extras.Set("from_state", "CannotTakeRevenge");
    extras.Set("to_state", "1");
    auto reply = Reply("r1", me, {{me, SessionResult::WIN}, {them, SessionResult::LOSS}}, extras);
    auto s = KV_Session::Create(reply.get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->id, "r1");
    EXPECT_EQ(s->updatedOn, 1700000000);
    EXPECT_EQ(s->leagueId, "L7");
    // The creator's extras also override the league names set on the session itself.
    EXPECT_EQ(s->leagueName, "Iron");
    // The reply is seen through the name signed in at the layer, here the same as the creator.
    EXPECT_EQ(s->userName, "me");
    EXPECT_EQ(s->creator, "me");
    EXPECT_EQ(s->from_name, "Meara");
    EXPECT_EQ(s->to_user, "them");
    EXPECT_EQ(s->to_name, "Thal");
    EXPECT_EQ(s->to_email, "them@example.invalid");
    EXPECT_EQ(s->from_score, 30);
    EXPECT_EQ(s->to_score, 20);
    EXPECT_EQ(s->result, Result::Win);
    EXPECT_EQ(s->winner, "me");
    EXPECT_EQ(s->winnerName, "Meara");
    EXPECT_EQ(s->fromCustomData, "False_True_120");
    EXPECT_EQ(s->from_state, State::CannotTakeRevenge);
    EXPECT_EQ(s->to_state, State::CanTakeRevenge);
    // The to side may take revenge, but the local user is the from side, whose state says
    // otherwise.
    EXPECT_FALSE(s->CanTakeRevenge());
    ASSERT_TRUE(s->OppnInfo());
    EXPECT_EQ(s->OppnInfo()->userName, "them");
    EXPECT_EQ(s->OppnInfo()->result, Result::Loss);
}

TEST_F(KV_SessionFromBackendTest, TheDefendersEntryGivesTheLocalResultAndItsExtrasAreIgnored) {
    auto reply = Reply("r2", them, {{them, SessionResult::WIN}, {me, SessionResult::LOSS}});
    // Written into the defender's round, where it must have no effect; from_state stays None
    // below.
    reply->getRoundScoreForUser(me)->extra.Set("from_state", "RevengeTaken");
    KV_Session s;
    s.CopyFrom(*reply);
    EXPECT_EQ(s.leagueName, "Silver");  // the session attribute "leagueName" beats "gameType"
    EXPECT_EQ(s.from_user, "them");
    EXPECT_EQ(s.to_user, "me");
    EXPECT_EQ(s.userName, "me");
    // Taken from the local user's own round, not from the creator's, which says WIN.
    EXPECT_EQ(s.result, Result::Loss);
    EXPECT_EQ(s.winner, "them");
    EXPECT_EQ(s.from_state, State::None);
    // The local user is listed second, so the score is 20.
    EXPECT_EQ(s.UserScore(), 20);
    EXPECT_EQ(s.OppnScore(), 30);
}

// Two sides cannot be told apart with no rounds or with three, so there is no opponent, winner or
// result, and even the local name stays empty.
TEST_F(KV_SessionFromBackendTest, RoundScoresOtherThanOneOrTwoFillOnlyTheCreator) {
    for (std::size_t n : {0u, 3u}) {
        std::vector<std::pair<std::shared_ptr<KSUser>, SessionResult>> rounds;
        if (n == 3)
            rounds = {{them, SessionResult::WIN}, {me, SessionResult::LOSS}, {third, SessionResult::LOSS}};
        auto reply = Reply("r", them, rounds);
        auto s = KV_Session::Create(reply.get());
        EXPECT_EQ(s->from_user, "them") << n;
        EXPECT_EQ(s->to_user, "") << n;
        EXPECT_EQ(s->userName, "") << n;
        EXPECT_EQ(s->winner, "") << n;
        EXPECT_EQ(s->result, Result::None) << n;
    }
    // The cast selects the overload for backend sessions.
    EXPECT_FALSE(KV_Session::Create(static_cast<const KSSession*>(nullptr)));
}

TEST_F(KV_SessionFromBackendTest, AReportReplyIsAddedFirstAndRefreshedInPlace) {
    KV_Sessions h;
    EXPECT_EQ(h.AddSession(static_cast<const KSSession*>(nullptr), 0), -1);
    auto a = Record("a", false, "win"), b = Record("b", false, "win");
    h.AddSession(&a, -1);
    h.AddSession(&b, -1);
    auto reply = Reply("new", them, {{them, SessionResult::WIN}, {me, SessionResult::LOSS}});
    EXPECT_EQ(h.AddSession(reply.get(), 0), 0);
    EXPECT_EQ((*h.sessionList)[0]->id, "new");
    EXPECT_EQ(h.count, 3);
    // Swaps both results in the same reply object, so adding it again carries news under a known
    // id.
    reply->getRoundScoreForUser(them)->result = SessionResult::LOSS;
    reply->getRoundScoreForUser(me)->result = SessionResult::WIN;
    // Position 2 is ignored for a listed id, and the session stays at the front.
    EXPECT_EQ(h.AddSession(reply.get(), 2), 0);
    EXPECT_EQ((*h.sessionList)[0]->result, Result::Win);
    EXPECT_EQ(h.count, 3);
    EXPECT_EQ(h.RecentSessions().size(), 3u);
    auto ours = Record("ours", false, "win");
    // History records and replies share one list, so this one is appended behind the three already
    // there.
    EXPECT_EQ(h.AddSession(&ours, -1), 3);
}

TEST_F(KV_SessionTest, ClearDropsBothSidesButKeepsTheMatch) {
    auto r = Record("s1", true, "loss");
    auto s = KV_Session::Create(&r);
    // The match itself, its id and result, survives; what goes is everything that describes the
    // two players.
    s->Clear();
    EXPECT_EQ(s->id, "s1");
    EXPECT_EQ(s->result, Result::Loss);
    EXPECT_EQ(s->from_user, "");
    EXPECT_EQ(s->to_name, "");
    EXPECT_EQ(s->to_email, "");
    EXPECT_EQ(s->fromCustomData, "");
    EXPECT_TRUE(s->toGameData.is_null());
    EXPECT_FALSE(s->UserInfo());
    EXPECT_FALSE(s->OppnInfo());
}

TEST_F(KV_SessionTest, DictionariesReadTheJsonBack) {
    auto r = Record("s1", true, "loss");
    auto s = KV_Session::Create(&r);
    auto d = s->ToDictionary();
    EXPECT_EQ(d.at("type"), "KV_AsyncMultiplayer.KV_Session");
    EXPECT_EQ(d.at("from_user"), "them");
    // Enum values are written as numbers, and a loss is 2.
    EXPECT_EQ(d.at("result"), 2);
    EXPECT_EQ(s->OppnInfo()->ToDictionary().at("score"), 25);
    KV_Sessions h;
    h.AddSession(&r, -1);
    auto hd = h.ToDictionary();
    EXPECT_EQ(hd.at("count"), 1);
    EXPECT_EQ(hd.at("sessionList").size(), 1u);
}

TEST_F(KV_SessionTest, TheUserViewOfASide) {
    KV_SessionUserInfo nobody;
    // Without a user name there is nobody to make a view of.
    EXPECT_FALSE(nobody.GetUser());

    KV_SessionUserInfo side;
    side.userName = "them";
    // Differs from the first name so that the checks can show where each name ends up: the view
    // uses the first name, its profile scores keep this one.
    side.name = "Old Name";
    side.firstName = "Thal";
    side.email = "them@example.invalid";
    side.picUrl = "http://127.0.0.1/them.png";
    auto view = side.GetUser();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->name, "Thal");  // recomputed from the first name
    EXPECT_EQ(view->picUrl, "http://127.0.0.1/them.png");
    ASSERT_TRUE(view->profileScores);
    EXPECT_EQ(view->profileScores->userName, "them");
    EXPECT_EQ(view->profileScores->name, "Old Name");

    // The match report compares both sides' league memberships: a refresh keeps them.
    view->existingLeagues = {{"type1", "league9|||"}};
    side.profileScores = {{"userName", "them"}, {"country", "NO"}, {"latitude", 59.9}, {"longitude", 10.7}};
    // The view is made once and then updated: the same object comes back with the country and
    // position from the new scores.
    EXPECT_EQ(side.GetUser(), view);
    EXPECT_EQ(view->existingLeagues.at("type1"), "league9|||");
    EXPECT_EQ(view->country, "NO");
    EXPECT_DOUBLE_EQ(view->latitude, 59.9);
    EXPECT_DOUBLE_EQ(view->longitude, 10.7);

    // The name is needed to make the view, not to return one that exists already.
    side.userName.clear();
    EXPECT_EQ(side.GetUser(), view);
}

TEST_F(KV_SessionTest, PicturesFollowTheSideRuleAndNoPictureChangesNothing) {
    auto theirs = std::make_shared<engine::Texture2D>(4, 4);
    // Set before the session is created, since that is when the picture is taken over from the
    // user.
    them->picture = theirs;
    auto r = Record("s1", false, "win");  // `me` created it: the opponent is "to"
    auto s = KV_Session::Create(&r);
    EXPECT_EQ(s->toPic, theirs);
    EXPECT_EQ(s->OppnPic(), theirs);
    EXPECT_FALSE(s->UserPic());
    EXPECT_EQ(s->OppnInfo()->GetPic(), theirs);

    // A null picture is ignored and the earlier one stays, so a failed load cannot wipe it.
    s->SetOppnPic(nullptr);
    EXPECT_EQ(s->GetOppnPic(), theirs);
    auto mine = std::make_shared<engine::Texture2D>(2, 2);
    s->SetUserPic(mine);
    // The local user created this match, so the user's picture goes to the from side and shows in
    // the user info as well.
    EXPECT_EQ(s->fromPic, mine);
    EXPECT_EQ(s->UserInfo()->GetPic(), mine);

    s->SetOppnPicUrl("");
    s->SetUserPicUrl("http://127.0.0.1/me.png");
    EXPECT_EQ(s->fromPicUrl, "http://127.0.0.1/me.png");
    EXPECT_EQ(s->toPicUrl, "");

    s->Clear();
    // Clearing does remove pictures, though setting null does not.
    EXPECT_FALSE(s->GetFromPic());
    EXPECT_FALSE(s->GetToPic());
}

}  // namespace
