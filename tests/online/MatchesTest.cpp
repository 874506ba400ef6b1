/*
 * Runs the match flow of the async layer against a fake backend: finding opponents, selecting one,
 * building a session, reporting its result, taking revenge and reading history. Ready() logs the
 * player in and subscribes handlers that copy event payloads into fixture fields, and the tests
 * compare those fields with the session objects and with the requests the fake recorded. Results
 * that depend on a server reply are read only after Settle(), while tests that call one of the
 * layer's reply handlers directly can check its effect at once.
 */
#include "OnlineTest.h"
#include "backend/sessions/KSSession.h"
#include "backend/sessions/SessionResult.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "online/KV_Player.h"
#include "online/KV_ProfileScores.h"
#include "online/KV_User.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_Sessions.h"

using namespace KV_Async;
using onlinetest::OnlineTest;

namespace {

using Layer = KV_AsyncMultiplayer;
using SState = Layer::KV_Session_State;
using Result = Layer::KV_Result_Type;

/// The player "pilot" logged in against the fake, with two rivals in the lobby.
class MatchesTest : public OnlineTest {
protected:
    // The search test expects "rival" before "other", the order in which they are added here. Only
    // "pilot" and "rival" get an e-mail address, which the logging test later looks for.
    void SetUp() override {
        OnlineTest::SetUp();
        fake.AddUser("username", "pilot", {{"first_name", "Pia"}, {"email", "pia@example.invalid"}});
        fake.AddUser("username", "rival", {{"first_name", "Rhea"}, {"email", "rhea@example.invalid"}});
        fake.AddUser("username", "other", {{"first_name", "Otto"}});
    }
    // Subscribes after the login has settled, so the fields filled below reflect only what the
    // test itself does. A test calls this once, before its first action on the layer.
    Layer& Ready() {
        auto& layer = LoggedIn("pilot");
        On(Layer::OnOpponentSelectedSuccessEvent,
           [this](const std::shared_ptr<KV_Session>& s, const std::shared_ptr<KV_User>& u,
                  const std::string&) {
               selected = s;
               selectedUser = u;
           });
        // Code and text are joined into one string, so code 0 with its message is compared as "0
        // Opps Something Went Wrong!".
        On(Layer::OnOpponentSelectedFailureEvent,
           [this](int code, const std::string& text, const std::string&) {
               failures.push_back(std::to_string(code) + " " + text);
           });
        On(Layer::OnSendSessionSuccessEvent,
           [this](const std::shared_ptr<KV_Session>& s, int index, const std::string& tag) {
               sent = s;
               sentIndex = index;
               sentTag = tag;
               ++sentCount;
           });
        return layer;
    }
    // Picks the result reports out of all recorded requests by their path, since logins and
    // searches land in the same list. It returns copies in the order of recording, so the newest
    // report is at the back.
    std::vector<services::standin::FakeBackend::Request> Reports() const {
        std::vector<services::standin::FakeBackend::Request> out;
        for (const auto& r : fake.requests())
            if (r.path.find("new_completed") != std::string::npos) out.push_back(r);
        return out;
    }
    // Gives the first value of a field. The "<absent>" marker keeps a field that was never sent
    // apart from one sent empty, a difference the winner check relies on.
    static std::string One(const services::standin::FakeBackend::Request& r, const std::string& name) {
        const auto v = r.Values(name);
        return v.empty() ? "<absent>" : v.front();
    }
    /// A past attack by `attacker` on `defender`, as the player's history holds it.
    static std::shared_ptr<KV_Session> Past(const std::string& id, const std::string& attacker,
                                            const std::string& defender, const std::string& seenBy) {
        // The attacker is also the winner, so the states are those of a won attack that is still
        // open to revenge: closed on the attacker's side, open on the defender's. `seenBy` sets
        // whose history the record belongs to, which decides who counts as the opponent.
        auto s = std::make_shared<KV_Session>();
        s->id = id;
        s->userName = seenBy;
        s->from_user = attacker;
        s->to_user = defender;
        s->winner = attacker;
        s->from_state = SState::CannotTakeRevenge;
        s->to_state = SState::CanTakeRevenge;
        return s;
    }

    std::shared_ptr<KV_Session> selected, sent;
    std::shared_ptr<KV_User> selectedUser;
    std::vector<std::string> failures;
    // Starts at -2 because the layer itself passes -1 when a report adds no session; -2 therefore
    // means that no success event came.
    int sentIndex = -2, sentCount = 0;
    std::string sentTag;
};

// Covers both kinds of reply to a search: one with users replaces the candidates and drops the
// chosen opponent, an empty one leaves both as they were.
TEST_F(MatchesTest, ASearchFillsTheCandidatesAndAnEmptyReplyKeepsThem) {
    auto& layer = Ready();
    std::vector<std::string> names;
    On(Layer::OnGetUsersSuccessEvent,
       [&](const std::vector<std::shared_ptr<KV_User>>& users, const std::string&) {
           names.clear();
           for (const auto& u : users) names.push_back(u->userName);
       });
    OrderedMap<std::string, std::string> queries;
    queries.Set("country", "NO");
    layer.GetUsers(5, queries, "search");
    Settle();
    // The logged-in player also exists in the fake but must not appear among the candidates.
    EXPECT_EQ(names, (std::vector<std::string>{"rival", "other"}));
    const auto r = fake.last();
    EXPECT_NE(r.path.find("lobby/"), std::string::npos) << r.path;
    EXPECT_EQ(One(r, "limit"), "5");

    // Sets an opponent by hand so that the empty reply has something it could wrongly forget.
    layer.opponent = std::make_shared<KV_User>();
    // Overwriting the names shows that the empty reply still raises the event and hands out the
    // earlier candidates; without an event "stale" would remain.
    names = {"stale"};
    layer.OnRandomOppnsFoundEvent({}, "again");
    EXPECT_EQ(names, (std::vector<std::string>{"rival", "other"}));
    EXPECT_TRUE(layer.opponent) << "an empty reply forgets nothing";
    layer.OnRandomOppnsFoundEvent({Kestrune::KSUser::Make("username", "third")}, "third");
    EXPECT_FALSE(layer.opponent) << "a reply with users forgets the chosen opponent";
}

// The display name tells the two paths apart: a candidate from the search brings its first name,
// "Rhea", while an unknown name serves as both user name and display name.
TEST_F(MatchesTest, SelectingByNameTakesTheCandidateOrABareUser) {
    auto& layer = Ready();
    layer.GetUsers(5, {}, "search");
    Settle();
    layer.SelectOpponent("rival", nullptr, "t");
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->to_user, "rival");
    EXPECT_EQ(selected->to_name, "Rhea");
    EXPECT_EQ(selected->from_user, "pilot");
    EXPECT_EQ(selected->result, Result::None);
    EXPECT_EQ(selected->from_state, SState::None);

    layer.SelectOpponent("stranger", nullptr, "t");
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->to_user, "stranger");
    EXPECT_EQ(selected->to_name, "stranger");
    // A bare user still needs profile scores, zeroed and under its own name, because the session
    // takes its toProfileScores from the opponent.
    ASSERT_TRUE(selectedUser && selectedUser->profileScores);
    EXPECT_EQ(selectedUser->profileScores->userName, "stranger");
    EXPECT_EQ(selectedUser->profileScores->wins, 0);
    EXPECT_EQ(selected->toProfileScores.value("userName", ""), "stranger");
    EXPECT_TRUE(failures.empty());
}

// Checks the guard at both levels: SelectOpponent raises the failure event and leaves no current
// session, and CreateSession called directly returns null.
TEST_F(MatchesTest, ThePlayerAsOpponentBuildsNothingAndFails) {
    auto& layer = Ready();
    layer.SelectOpponent("pilot", nullptr, "t");
    EXPECT_FALSE(layer.currentSession);
    EXPECT_FALSE(selected);
    EXPECT_EQ(failures, (std::vector<std::string>{"0 Opps Something Went Wrong!"}));
    auto user = std::make_shared<KV_User>();
    user->userName = "pilot";
    EXPECT_EQ(layer.CreateSession(user, nullptr, nullptr), nullptr);
}

// Compares pointers, not contents: an ordinary match against the same opponent hands back the same
// object, while each call with an avenged session makes another one, even for the same avenged
// session.
TEST_F(MatchesTest, TheSameOpponentReusesTheRecordARevengeAlwaysMakesANewOne) {
    auto& layer = Ready();
    auto rival = std::make_shared<KV_User>();
    rival->userName = "rival";
    rival->name = "Rhea";
    auto league = std::make_shared<KV_League>();
    league->id = "L7";
    league->name = "Autumn";
    auto first = layer.CreateSession(rival, nullptr, league);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->leagueId, "L7");
    EXPECT_EQ(first->leagueName, "Autumn");
    // The league is null on this second call, so the reused record must lose "L7" instead of
    // carrying it into a match outside the league.
    EXPECT_EQ(layer.CreateSession(rival, nullptr, nullptr), first);
    EXPECT_EQ(first->leagueId, "") << "the reused record takes the new league";

    const auto avenged = Past("old", "rival", "pilot", "pilot");
    auto revenge = layer.CreateSession(rival, avenged, nullptr);
    ASSERT_TRUE(revenge);
    EXPECT_NE(revenge, first);
    // The new session mirrors the avenged one: the player now attacks, so the open right to
    // revenge moves to the from side. The id of the old session is kept to link the two.
    EXPECT_EQ(revenge->from_state, SState::CanTakeRevenge);
    EXPECT_EQ(revenge->to_state, SState::CannotTakeRevenge);
    EXPECT_EQ(revenge->revengeSessionId, "old");
    EXPECT_NE(layer.CreateSession(rival, avenged, nullptr), revenge);

    auto other = std::make_shared<KV_User>();
    other->userName = "other";
    EXPECT_NE(layer.CreateSession(other, nullptr, nullptr), revenge);
}

// Each row gives the creator's state and result before sending, then both states, the winner and
// the wire text expected afterwards. For example, a win from None leaves the rival free to take
// revenge, whereas a win from CanTakeRevenge ends the exchange with RevengeTaken on both sides. A
// tie never yields RevengeTaken, even when it was a revenge. The last row starts from a state that
// is already settled: from stays, and to becomes None.
TEST_F(MatchesTest, TheReportSetsWinnerAndRevengeStates) {
    struct Case {
        SState creator;
        Result result;
        SState from, to;
        const char* winner;
        const char* wire;
    } cases[] = {
        {SState::None, Result::Win, SState::CannotTakeRevenge, SState::CanTakeRevenge, "pilot", "win"},
        {SState::CanTakeRevenge, Result::Win, SState::RevengeTaken, SState::RevengeTaken, "pilot", "win"},
        {SState::None, Result::Loss, SState::CannotTakeRevenge, SState::CannotTakeRevenge, "rival", "loss"},
        {SState::CanTakeRevenge, Result::Loss, SState::RevengeTaken, SState::RevengeTaken, "rival", "loss"},
        {SState::None, Result::Tie, SState::CannotTakeRevenge, SState::CannotTakeRevenge, "", "tie"},
        {SState::CanTakeRevenge, Result::Tie, SState::CannotTakeRevenge, SState::CannotTakeRevenge, "",
         "tie"},
        {SState::RevengeTaken, Result::Win, SState::RevengeTaken, SState::None, "pilot", "win"},
    };
    auto& layer = Ready();
    auto rival = std::make_shared<KV_User>();
    rival->userName = "rival";
    rival->name = "Rhea";
    for (const auto& c : cases) {
        auto s = layer.CreateSession(rival, nullptr, nullptr);
        ASSERT_TRUE(s);
        // State and result are written straight into the session, so each row tests the report's
        // own rules, whatever CreateSession had put there.
        s->from_state = c.creator;
        s->result = c.result;
        // Reports pile up over the rows, so the count before sending proves that this row added
        // exactly one.
        const auto before = Reports().size();
        // With no session passed, the layer reports its current one, which is the object `s`
        // points to; that is why the changes can be read from `s` below.
        layer.SendSession(nullptr, "report");
        Settle();
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), before + 1);
        const auto& r = reports.back();
        const auto where = std::to_string(static_cast<int>(c.creator)) + "/" + c.wire;
        EXPECT_EQ(s->from_state, c.from) << where;
        EXPECT_EQ(s->to_state, c.to) << where;
        EXPECT_EQ(s->winner, c.winner) << where;
        EXPECT_EQ(One(r, "result"), c.wire) << where;
        EXPECT_EQ(One(r, "custom:from_state"), std::to_string(static_cast<int>(c.from))) << where;
        EXPECT_EQ(One(r, "custom:to_state"), std::to_string(static_cast<int>(c.to))) << where;
        // A tie has an empty winner, and the field is then left out of the request instead of
        // being sent empty.
        EXPECT_EQ(One(r, "custom:winner"), *c.winner ? c.winner : "<absent>") << where;
        EXPECT_EQ(One(r, "reply"), "<absent>") << where;
    }
    EXPECT_EQ(sentCount, static_cast<int>(std::size(cases)));
    EXPECT_EQ(Layer::RequestCount(), 0);
}

// Follows one win through selection, report and reply, checking the order of the custom fields,
// the log lines and the session that is read back.
TEST_F(MatchesTest, TheReportCarriesItsAttributesInOrderAndLogsNoPersonalData) {
    auto& layer = Ready();
    layer.GetUsers(5, {}, "search");
    Settle();
    layer.SelectOpponent("rival", nullptr, "");
    ASSERT_TRUE(selected);
    selected->result = Result::Win;
    selected->fromCustomData = "False_True_120";
    selected->toCustomData = "False_True_120";
    selected->from_score = 3;
    layer.SendSession(nullptr, "");
    Settle();
    ASSERT_EQ(Reports().size(), 1u);
    const auto r = Reports().back();
    std::vector<std::string> keys;
    // Keeps the request's field order and cuts the seven characters of the prefix, so
    // "custom:winner" becomes "winner". The comparison below therefore fails on a reordered field
    // as well as on a missing one.
    for (const auto& [name, value] : r.fields)
        if (name.rfind("custom:", 0) == 0) keys.push_back(name.substr(7));
    EXPECT_EQ(keys, (std::vector<std::string>{"user_gameData", "user_profileScores", "user_customData",
                                              "oppn_profileScores", "oppn_customData", "from_state",
                                              "to_state", "winner", "fromPicUrl", "toPicUrl"}));
    EXPECT_EQ(One(r, "custom:oppn_customData"), "False_True_120");
    EXPECT_EQ(sentTag, "False") << "an empty tag becomes the is-reply flag";
    EXPECT_EQ(Layer::RequestCount(), 0) << "the renamed request was closed by its reply";
    // The report's own lines name the users and leave their e-mail addresses out.
    EXPECT_TRUE(Logged("KV_Async:: sender := pilot"));
    EXPECT_TRUE(Logged("KV_Async:: oppn := rival"));
    // Only the report's own lines are searched, since other lines in the log are outside what this
    // test promises.
    for (const auto& line : log())
        if (line.find("sender := ") != std::string::npos || line.find("oppn := ") != std::string::npos ||
            line.find("custom_attribs := ") != std::string::npos) {
            EXPECT_EQ(line.find("example.invalid"), std::string::npos) << line;
        }
    ASSERT_TRUE(sent);
    EXPECT_EQ(sentIndex, 0);
    // The reported session goes to the front of the player's list, matching index 0, and the event
    // hands out that same object.
    EXPECT_EQ(layer.CurrentPlayer()->sessions->sessionList->front(), sent);
    EXPECT_EQ(sent->to_state, SState::CanTakeRevenge) << "read back from the reply's extras";
}

// Tries three reasons to refuse in turn, changing one thing at a time. The result is set to Win
// before the opponent is cleared, so the second and third calls can only be stopped by the
// opponent: first an empty one, then the player.
TEST_F(MatchesTest, NoResultOrNoOpponentSendsNothing) {
    auto& layer = Ready();
    auto rival = std::make_shared<KV_User>();
    rival->userName = "rival";
    auto s = layer.CreateSession(rival, nullptr, nullptr);
    const auto count = fake.count();
    layer.SendSession(s, "none");
    s->result = Result::Win;
    s->to_user.clear();
    layer.SendSession(s, "nobody");
    s->to_user = "pilot";
    layer.SendSession(s, "self");
    Settle();
    EXPECT_EQ(fake.count(), count);
    EXPECT_EQ(sentCount, 0);
    EXPECT_EQ(Layer::RequestCount(), 0);
}

// TakeRevenge finishes over several frames: its flag is up when the call returns and down again
// once the rival has been selected. Only then is there a session to give a result and send.
TEST_F(MatchesTest, ARevengeSelectsTheAttackerAndItsReportMarksTheAvengedSession) {
    auto& layer = Ready();
    auto avenged = Past("old", "rival", "pilot", "pilot");
    layer.TakeRevenge(avenged, "");
    EXPECT_TRUE(layer.bTakeRevenge);
    Settle();
    EXPECT_FALSE(layer.bTakeRevenge);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->to_user, "rival");
    EXPECT_EQ(selected->revengeSessionId, "old");
    EXPECT_EQ(selected->from_state, SState::CanTakeRevenge);

    // A loss is used on purpose: a failed revenge still uses up the right, so both sides end as
    // RevengeTaken.
    selected->result = Result::Loss;
    layer.SendSession(nullptr, "revenge");
    Settle();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->from_state, SState::RevengeTaken);
    EXPECT_EQ(sent->to_state, SState::RevengeTaken);
    EXPECT_EQ(sent->revengeSessionId, "old");
    // `avenged` is the test's own object, so these checks show that the report changes the very
    // session given to TakeRevenge.
    EXPECT_EQ(avenged->from_state, SState::RevengeTakenAgainst);
    EXPECT_EQ(avenged->to_state, SState::RevengeTakenAgainst);
}

// Each call must stop before any state is set or any request goes out, hence the unchanged request
// count. The second one has no attacker's name, the third no session at all.
TEST_F(MatchesTest, ARevengeOnTheMatchOfAnotherPlayerOrWithoutNamesDoesNothing) {
    auto& layer = Ready();
    const auto count = fake.count();
    // Seen by the rival, the opponent's side of this match is the player.
    layer.TakeRevenge(Past("old", "pilot", "rival", "rival"), "x");
    layer.TakeRevenge(Past("old", "", "pilot", "pilot"), "y");
    layer.TakeRevenge(nullptr, "z");
    Settle();
    EXPECT_FALSE(layer.bTakeRevenge);
    EXPECT_FALSE(layer.revengeSession);
    EXPECT_EQ(fake.count(), count);
    EXPECT_FALSE(selected);
}

// The success event is still raised, so the caller learns that the report went through, but with a
// null session and index -1, and the player's list does not grow.
TEST_F(MatchesTest, AReportReplyForAnotherUserAddsNothing) {
    auto& layer = Ready();
    auto stranger = Kestrune::KSUser::Make("username", "stranger");
    auto session = std::make_shared<Kestrune::KSSession>("c9", stranger);
    stranger->SetAttribute("username", "stranger");
    layer.OnNewCompletedSessionSentEvent(session, stranger, Kestrune::SessionResult::WIN, false, "t");
    EXPECT_EQ(sentCount, 1);
    EXPECT_FALSE(sent);
    EXPECT_EQ(sentIndex, -1);
    EXPECT_FALSE(layer.CurrentPlayer()->sessions && layer.CurrentPlayer()->sessions->count > 0);
}

// Feeds two linked records straight to the history handler: "new" is the player's revenge for
// "old". The page is ignored when it comes for another user and appended when it is the player's.
TEST_F(MatchesTest, AHistoryPageOfThePlayerIsAppendedAndMarksAvengedSessions) {
    auto& layer = Ready();
    std::vector<std::string> recent;
    On(Layer::OnGetSessionsSuccessEvent,
       [&](const std::shared_ptr<KV_Sessions>&, const std::vector<std::shared_ptr<KV_Session>>& list,
           const std::string&) {
           recent.clear();
           for (const auto& s : list) recent.push_back(s->id);
       });
    auto me = Kestrune::KSUser::Make("username", "pilot");
    me->SetAttribute("username", "pilot");
    auto rival = Kestrune::KSUser::Make("username", "rival");
    rival->SetAttribute("username", "rival");
    Kestrune::KSHistoryRecord revenge, old;
    revenge.owner = old.owner = me;
    revenge.oppn = old.oppn = rival;
    revenge.creator = me;
    revenge.sess_id = "new";
    revenge.result = "win";
    // The link sits in the player's own data because the player created this match. It names a
    // record that comes later in the same page, so marking has to work whatever the order.
    revenge.my_custom_data = {{"revengeSessionId", "old"}, {"from_state", "3"}, {"to_state", "3"}};
    old.creator = rival;
    old.sess_id = "old";
    old.result = "loss";
    // The rival created this match, so its states are held in the opponent's data.
    old.oppn_custom_data = {{"from_state", "2"}, {"to_state", "1"}};

    auto stranger = Kestrune::KSUser::Make("username", "stranger");
    stranger->SetAttribute("username", "stranger");
    layer.OnHistoryRetrievedEvent(stranger, {revenge, old}, -1, "h");
    EXPECT_TRUE(recent.empty()) << "another user's history is not the player's";

    layer.OnHistoryRetrievedEvent(me, {revenge, old}, -1, "h");
    EXPECT_EQ(recent, (std::vector<std::string>{"new", "old"}));
    auto avenged = layer.CurrentPlayer()->sessions->GetSession("old");
    ASSERT_TRUE(avenged);
    // The link from "new" takes precedence over the states that "old" brought with it.
    EXPECT_EQ(avenged->from_state, SState::RevengeTakenAgainst);
    EXPECT_EQ(avenged->to_state, SState::RevengeTakenAgainst);

    layer.GetSessions(20, "history");
    Settle();
    EXPECT_NE(fake.last().path.find("/history"), std::string::npos);
    EXPECT_EQ(One(fake.last(), "limit"), "20");
}

}  // namespace
