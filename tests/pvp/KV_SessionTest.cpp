#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "pvp/KV_Sessions.h"
#include "support/EngineTest.h"

using Kestrune::KSHistoryRecord;
using Kestrune::KSUser;
using Result = KV_Session::Result;
using State = KV_Session::State;

namespace {

std::shared_ptr<KSUser> User(const std::string& name, const std::string& first) {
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
        r.my_score = 10;
        r.oppn_score = 25;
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
    EXPECT_EQ(s->from_score, 25);
    EXPECT_EQ(s->to_score, 10);
    EXPECT_EQ(s->fromCustomData, "False_True_120");
    EXPECT_EQ(s->from_state, State::CannotTakeRevenge);
    EXPECT_EQ(s->to_state, State::CanTakeRevenge);
    EXPECT_EQ(s->toGameData.value("level", 0), 7);
    EXPECT_EQ(s->result, Result::Loss);
    EXPECT_EQ(s->winner, "them");
    EXPECT_EQ(s->winnerName, "Thal");
    EXPECT_EQ(s->OppnName(), "them");
    EXPECT_EQ(s->UserScore(), 10);
    EXPECT_EQ(s->UserResult(), Result::Loss);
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
    EXPECT_EQ(s.to_state, State::None);
    EXPECT_TRUE(s.fromProfileScores.is_null());
    EXPECT_EQ(s.winner, "x");
    EXPECT_EQ(s.winnerName, "x");
    EXPECT_EQ(CountLogged("KV_Session: unreadable"), 2);
}

TEST_F(KV_SessionTest, ASideThatIsNeitherUserReadsFromInBothViews) {
    KV_Session s;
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
    EXPECT_FALSE(KV_Session::Create(std::string(R"({"id":"s1"})")));
    EXPECT_FALSE(KV_Session::Create(std::string("KV_AsyncMultiplayer.KV_Session {")));
}

class KV_SessionsTest : public KV_SessionTest {};

TEST_F(KV_SessionsTest, AddingInsertsAppendsAndRefreshesListedIds) {
    KV_Sessions h;
    EXPECT_EQ(h.AddSession(nullptr, 0), -1);
    auto a = Record("a", false, "win"), b = Record("b", false, "win"), c = Record("c", false, "win");
    EXPECT_EQ(h.AddSession(&a, -1), 0);
    EXPECT_EQ(h.AddSession(&b, -1), 1);
    EXPECT_EQ(h.AddSession(&c, 0), 0);
    ASSERT_EQ(h.count, 3);
    EXPECT_EQ((*h.sessionList)[0]->id, "c");
    EXPECT_EQ((*h.sessionList)[2]->id, "b");
    b.result = "loss";
    EXPECT_EQ(h.AddSession(&b, 0), 2);
    EXPECT_EQ((*h.sessionList)[2]->result, Result::Loss);
    EXPECT_EQ(h.count, 3);
    EXPECT_EQ(h.RecentSessions().size(), 3u);
    EXPECT_EQ(h.GetSession("a")->id, "a");
    EXPECT_FALSE(h.GetSession(""));
    auto back = KV_Sessions::Create(h.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 3);
    EXPECT_EQ(back->GetSession("b")->result, Result::Loss);
}

TEST_F(KV_SessionsTest, RevengeMarksTheAvengedSessionOnBothSides) {
    KV_Sessions h;
    auto old = Record("old", true, "loss"), other = Record("other", true, "loss");
    auto revenge = Record("rev", false, "win");
    revenge.my_custom_data = {{"revengeSessionId", "old"}, {"from_state", "3"}, {"to_state", "3"}};
    auto orphan = Record("orphan", false, "win");
    orphan.my_custom_data = {{"revengeSessionId", "gone"}, {"from_state", "RevengeTaken"}};
    for (auto* r : {&old, &other, &revenge, &orphan}) h.AddSession(r, -1);
    h.CheckForRevengeTaken();
    EXPECT_EQ(h.GetSession("old")->from_state, State::RevengeTakenAgainst);
    EXPECT_EQ(h.GetSession("old")->to_state, State::RevengeTakenAgainst);
    EXPECT_EQ(h.GetSession("other")->to_state, State::CanTakeRevenge);
    EXPECT_EQ(h.GetSession("rev")->from_state, State::RevengeTaken);
}

}  // namespace
