#include "BackendTest.h"
#include "backend/lobby/LobbyEvents.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/users/KSUser.h"

using namespace Kestrune;
using services::standin::FakeBackend;
using Ev = Kestrune::Events::Lobby;
using nlohmann::json;

namespace {

class LobbyTest : public backendtest::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        ListenGlobal();
        ListenFailure(Ev::OnOppnSearchFailed, "OnOppnSearchFailed");
        ListenFailure(Ev::OnRandomOppnSearchFailed, "OnRandomOppnSearchFailed");
        Listen(Ev::OnOppnsFound, "OnOppnsFound",
               std::function<void(const Ev::Users&, const std::vector<KSFriend>&, const std::string&)>(
                   [this](const Ev::Users& u, const std::vector<KSFriend>& f, const std::string&) {
                       users = u;
                       friends = f;
                   }));
        Listen(Ev::OnRandomOppnsFound, "OnRandomOppnsFound",
               std::function<void(const Ev::Users&, const std::string&)>(
                   [this](const Ev::Users& u, const std::string&) { users = u; }));
        fake.AddUser("guest", "me");
        fake.AddUser("username", "rival", {{"level", "5"}}, {{"rp", 30}});
        me = KSUser::Make("guest", "me");
    }
    FakeBackend::Fields Sent() const {
        auto f = fake.last().fields;
        f.erase(f.begin());
        return f;
    }
    std::shared_ptr<KSUser> me;
    Ev::Users users;
    std::vector<KSFriend> friends;
};

TEST_F(LobbyTest, SearchesSendTheirFieldsWithTheDefaults) {
    struct Case {
        std::function<void()> call;
        FakeBackend::Fields fields;
    };
    OrderedMap<std::string, std::string> custom;
    custom.Set("region", "eu");
    const Case cases[] = {
        {[&] { me->FindOpponents(); },
         {{"compare", "level"}, {"delta", "3"}, {"start", "0"}, {"limit", "10"}}},
        {[&] { me->FindOpponents(LobbyFilter::RP, 2.5f, 0, 25); },
         {{"compare", "rp"}, {"delta", "2.5"}, {"start", "0"}, {"limit", "25"}}},
        {[&] { me->FindRandomOpponents(); },
         {{"compare", "level"}, {"delta", "3"}, {"epsilon", "5"}, {"limit", "5"}, {"exclude_friends", "0"}}},
        {[&] { KSManager::FindRandomOpponents(me, LobbyFilter::XP, 3, 5, 5, true, true, custom); },
         {{"compare", "xp"},
          {"delta", "3"},
          {"epsilon", "5"},
          {"limit", "5"},
          {"exclude_friends", "1"},
          {"online_only", "1"},
          {"region", "eu"}}},
    };
    for (const auto& c : cases) {
        heard.clear();
        c.call();
        ASSERT_TRUE(HeardAtLeast(1));
        EXPECT_EQ(Sent(), c.fields);
    }
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0]->mode, "username");
    EXPECT_EQ(users[0]->attribs["level"], "5");
    EXPECT_EQ(*users[0]->profile_scores->scores.Find("rp"), 30.0);
}

TEST_F(LobbyTest, ACustomQueryNamedLikeAFixedFieldSendsNothing) {
    OrderedMap<std::string, std::string> custom;
    custom.Set("limit", "99");
    EXPECT_FALSE(me->FindRandomOpponents(LobbyFilter::LEVEL, 3, 5, 5, false, false, custom));
    Frames(5);
    EXPECT_EQ(fake.count(), 0u);
}

TEST_F(LobbyTest, EntriesAreReadIntoUsersAndFriends) {
    fake.ReplyOnce(
        "lobby/guest/me",
        {{"status", "ok"},
         {"all",
          {{"data",
            {{{"profile_scores", json::object()}, {"is_bot", "TrUe"}, {"Mode", "x"}, {"nick", "a"}},
             {{"mode", "fb"}, {"id", "F"}, {"profile_scores", json::object()}, {"is_bot", false}},
             {{"profile_scores", json::object()}}}}}},
         {"friends",
          {{"data",
            {{{"id", "f1"},
              {"status", "UnRegistered"},
              {"picture", {{"data", {{"url", "u"}}}}},
              {"Mode", "kept"}},
             {{"id", "f2"},
              {"mode", "fb"},
              {"status", "ok"},
              {"picture", {{"data", {{"url", nullptr}}}}}}}}}}});
    me->FindOpponents(LobbyFilter::LEVEL, 3, 0, 10, "tag");
    ASSERT_TRUE(HeardAtLeast(1));
    ASSERT_EQ(HeardNames(), std::vector<std::string>{"OnOppnsFound"});
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0]->is_bot, true);
    EXPECT_EQ(users[0]->mode, "");
    EXPECT_TRUE(users[0]->attribs.ContainsKey("nick"));
    EXPECT_FALSE(users[0]->attribs.ContainsKey("Mode"));  // skipped in any case, not the mode either
    EXPECT_EQ(users[1]->is_bot, false);
    EXPECT_EQ(users[1]->attribs["fbid"], "F");
    EXPECT_FALSE(users[2]->is_bot.has_value());
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].mode, "guest");  // the searching user's mode
    EXPECT_EQ(friends[0].status, KSFriendStatus::UNREGISTERED);
    EXPECT_EQ(*friends[0].attrs.Find("picture_url"), "u");
    EXPECT_EQ(*friends[0].attrs.Find("Mode"), "kept");
    EXPECT_EQ(friends[1].mode, "fb");
    EXPECT_EQ(friends[1].status, KSFriendStatus::REGISTERED);
    EXPECT_FALSE(friends[1].user);

    // An entry without "profile_scores" leaves the reply unreadable: the failure twin answers.
    heard.clear();
    fake.ReplyOnce("lobby/guest/me/random", {{"status", "ok"}, {"random", {{"data", {{{"mode", "fb"}}}}}}});
    me->FindRandomOpponents(LobbyFilter::LEVEL, 3, 5, 5, false, false, {}, "r");
    ASSERT_TRUE(HeardAtLeast(1));
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"OnRandomOppnSearchFailed"});
    EXPECT_EQ(heard[0].error.err_code, -20);
    EXPECT_EQ(heard[0].tag, "r");
}

}  // namespace
