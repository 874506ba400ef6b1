#include <algorithm>

#include "OnlineTest.h"
#include "backend/users/KSUser.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/KV_Login.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"

using namespace KV_Async;
using onlinetest::OnlineTest;
using Type = KV_AsyncMultiplayer::KV_Login_Type;

namespace {

class SignInTest : public OnlineTest {
protected:
    std::vector<services::standin::FakeBackend::Request> Sent(const std::string& path) const {
        std::vector<services::standin::FakeBackend::Request> out;
        for (const auto& r : fake.requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    static std::vector<std::string> AttribNames(const services::standin::FakeBackend::Request& r) {
        std::vector<std::string> names;
        for (const auto& [n, v] : r.fields)
            if (n.rfind("attrib:", 0) == 0) names.push_back(n.substr(7));
        return names;
    }
};

TEST_F(SignInTest, ACreationSendsTheProfileDataThenSeedsWalletAndScoresBeforeTheLogin) {
    auto& layer = StartLayer();
    Listen(Layer::OnCreateLoginSuccessEvent, "created");
    Listen(Layer::OnLoginSuccessEvent, "login");
    auto profile = std::make_shared<OrderedMap<std::string, std::string>>();
    profile->Set("firstName", "Pia");
    profile->Set("GP_ID", "G42");
    profile->Set("userName", "newbie");  // not sent
    layer.CreateLogin("newbie", Type::UserName, profile, nullptr, std::nullopt, std::nullopt, {"Normal"},
                      "mk");
    ASSERT_TRUE(FramesUntil([&] { return HeardCount("login") == 1; }));
    Settle();

    auto create = Sent("profile/username/newbie/new");
    ASSERT_EQ(create.size(), 1u);
    EXPECT_EQ(AttribNames(create[0]),
              (std::vector<std::string>{"username", "first_name", "device_id", "device", "kv_game_id",
                                        "kv_device_id", "kv_version", "googleid", "GP_ID", "roles"}));
    EXPECT_EQ(create[0].Values("attrib:googleid"), (std::vector<std::string>{"G42"}));
    EXPECT_EQ(create[0].Values("attrib:GP_ID"), (std::vector<std::string>{"G42"}));
    EXPECT_EQ(create[0].Values("attrib:device_id"), (std::vector<std::string>{"device-1234"}));

    // The order in which they went out (the fake may receive them in another).
    std::vector<std::string> fired;
    for (const auto& line : log())
        if (line.find("Firing url: ") != std::string::npos) fired.push_back(line);
    auto at = [&](const std::string& part) {
        return std::find_if(fired.begin(), fired.end(),
                            [&](const std::string& l) { return l.find(part) != std::string::npos; }) -
               fired.begin();
    };
    const auto credit = at("/wallet/username/newbie/credit");
    const auto scores = at("/scores/profile/username/newbie/set");
    const auto login = at("/profile/username/newbie/login");
    ASSERT_LT(login, static_cast<std::ptrdiff_t>(fired.size()));
    EXPECT_LT(credit, login);
    EXPECT_LT(scores, login);
    EXPECT_EQ(heard.back().tag, "mk");  // the login carries the creation's tag
    EXPECT_TRUE(layer.IsNewProfile());
    EXPECT_EQ(Layer::UserName(), "newbie");
    EXPECT_EQ(engine::PlayerPrefs::GetString("KV_AM_userName"), "newbie");
    EXPECT_EQ(Layer::RequestCount(), 0);
}

TEST_F(SignInTest, ACreationTheBackendClientRefusesEndsWithItsFailure) {
    auto& layer = StartLayer();
    Listen(Layer::OnCreateLoginFailureEvent, "failed");
    auto profile = std::make_shared<OrderedMap<std::string, std::string>>();
    profile->Set("GP_ID", "G42");  // repeats the identity attribute of a Google login
    const auto before = fake.count();
    layer.CreateLogin("G42", Type::Google, profile, nullptr, std::nullopt, std::nullopt, {}, "mk");
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"failed"}));
    EXPECT_EQ(Layer::RequestCount(), 0);
    Frames(3);
    EXPECT_EQ(fake.count(), before);
}

TEST_F(SignInTest, ASecondLoginReplyKeepsTheKnownPlayerAndRefreshesOnlyChangedDeviceKeys) {
    auto& layer = LoggedIn();
    auto player = layer.CurrentPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->firstName, "Pia");
    ASSERT_TRUE(player->login);
    EXPECT_EQ(player->login->deviceID, "device-1234");

    Listen(Layer::OnLoginSuccessEvent, "login");
    player->firstName = "Local";
    const auto before = fake.count();
    layer.Login("", Type::None, "again");  // the saved sign-in
    ASSERT_TRUE(FramesUntil([&] { return HeardCount("login") == 1; }));
    Settle();
    EXPECT_EQ(layer.CurrentPlayer(), player);
    EXPECT_EQ(player->firstName, "Local");
    // The device keys were written at the first login and are unchanged: no refresh goes out.
    auto paths = Paths();
    EXPECT_EQ(std::count(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end(),
                         "POST profile/username/pilot"),
              0);
}

TEST_F(SignInTest, APartialUpdateAddsOnlyTheFirstMissingDeviceKey) {
    auto& layer = LoggedIn();
    struct Case {
        std::vector<std::pair<std::string, std::string>> map;
        std::vector<std::string> sent;
    };
    for (const auto& c : std::vector<Case>{
             {{{"nick", "Ace"}}, {"nick", "device_id"}},
             {{{"device_id", "d2"}}, {"device_id", "device"}},
             {{{"gameData:base", "t3"}, {"FB_PicUrl", "http://127.0.0.1/p.png"}},
              {"gameData_base", "FB_PicUrl", "picture_url", "device_id"}},
         }) {
        auto map = std::make_shared<OrderedMap<std::string, std::string>>();
        for (const auto& [k, v] : c.map) map->Set(k, v);
        layer.UpdateProfile(map, "partial");
        Settle();
        EXPECT_EQ(AttribNames(fake.last()), c.sent);
    }
}

TEST_F(SignInTest, LinkingWithoutNetworkFillsTheLoginRecordAndRaisesOnlyTheNetworkFailure) {
    auto& layer = LoggedIn();
    for (auto* e : {&Layer::OnLinkAccountFailureEvent, &Layer::OnNetworkFailureEvent}) Listen(*e, "failure");
    Listen(Layer::OnLinkAccountSuccessEvent, "linked");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    const auto before = fake.count();
    layer.LinkFBAccount("F77", "pia@example.invalid", "", "");
    EXPECT_EQ(layer.CurrentPlayer()->login->FB_ID, "F77");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].tag, "F77");  // the id stands in for a missing tag
    Frames(3);
    EXPECT_EQ(fake.count(), before);
    EXPECT_EQ(Layer::RequestCount(), 0);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    heard.clear();
    layer.LinkFBAccount("F77", "", "", "fb");
    Settle();
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"linked"}));
    EXPECT_TRUE(layer.CurrentPlayer()->IsFBLinkedWith("F77"));
}

TEST_F(SignInTest, AnUnlinkWithNothingLinkedClosesItsRequest) {
    auto& layer = LoggedIn();
    Listen(Layer::OnDeLinkSocialAccountFailureEvent, "unlink failed");
    Listen(Layer::OnDeLinkSocialAccountSuccessEvent, "unlinked");
    const auto before = fake.count();
    layer.DeLinkSocialAccount(true, true);
    EXPECT_EQ(Layer::RequestCount(), 0);
    ASSERT_EQ(HeardNames(), (std::vector<std::string>{"unlink failed"}));
    EXPECT_EQ(heard[0].tag, "DeLinkSocialAccount");
    EXPECT_FALSE(layer.bDeLinkSocialAccount);
    Frames(3);
    EXPECT_EQ(fake.count(), before);
}

TEST_F(SignInTest, ARenameToATakenNameFailsWithUserExists) {
    fake.AddUser("username", "taken", {{"first_name", "Tor"}});
    auto& layer = LoggedIn();
    Listen(Layer::OnUpdateUserNameFailureEvent, "rename failed");
    Listen(Layer::OnSearchProfilesSuccessEvent, "search");
    std::vector<int> codes;
    On(Layer::OnUpdateUserNameFailureEvent,
       [&](int code, const std::string& text, const std::string&) { codes.push_back(code), (void)text; });
    layer.bUpdateUserName = true;  // a rename is pending while the wanted name is looked up
    OrderedMap<std::string, std::string> terms;
    terms.Set("username", "taken");
    const auto before = fake.count();
    layer.SeachProfiles(terms, "ren|||taken");
    Settle();
    EXPECT_EQ(HeardNames(), (std::vector<std::string>{"rename failed"}));
    EXPECT_EQ(heard[0].tag, "ren");
    EXPECT_EQ(codes, (std::vector<int>{-10003}));
    EXPECT_FALSE(layer.bUpdateUserName);
    EXPECT_EQ(fake.count(), before + 1);  // the search only: no rename went out
    EXPECT_EQ(Layer::UserName(), "pilot");
}

TEST_F(SignInTest, ClearedSignInReadsEmptyAndSaveLoginNeedsAUserAndAType) {
    Layer::SaveLogin("", "Pia", Type::UserName);
    Layer::SaveLogin("pilot", "Pia", Type::None);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("KV_AM_userName"));
    Layer::SaveLogin("pilot", "Pia", Type::Google);
    Layer::Load();
    EXPECT_EQ(Layer::UserName(), "pilot");
    EXPECT_EQ(Layer::LoginType(), Type::Google);
    EXPECT_TRUE(Layer::IsLoginCreated());
    Layer::Clear();
    Layer::Load();
    EXPECT_TRUE(Layer::UserName().empty());
    EXPECT_EQ(Layer::LoginType(), Type::None);
    EXPECT_EQ(Layer::latitude, 0.0f);
    EXPECT_FALSE(Layer::IsLoginCreated());
}

TEST_F(SignInTest, AccessTokenExpiryIsNewUnlessTheSavedTextMatches) {
    const auto date = Layer::ConvertFromUnixTimestamp(1800000000);
    EXPECT_TRUE(Layer::IsAccessTokenExpired(Type::Google, date));
    Layer::GP_Expiry = Layer::ExpiryText(date);
    EXPECT_FALSE(Layer::IsAccessTokenExpired(Type::Google, date));
    EXPECT_TRUE(Layer::IsAccessTokenExpired(Type::Google, Layer::ConvertFromUnixTimestamp(1800000001)));
    EXPECT_TRUE(Layer::IsAccessTokenExpired(Type::Facebook, date));
    EXPECT_TRUE(Layer::IsAccessTokenExpired(Type::Google, Layer::DateTime::min()));
}

TEST_F(SignInTest, LogoutForgetsTheSignInAndStopsTheClock) {
    auto& layer = LoggedIn();
    layer.Logout();
    EXPECT_FALSE(layer.CurrentPlayer());
    EXPECT_FALSE(layer.CurrentPlayerUser());
    EXPECT_FALSE(layer.IsUserLoggedIn());
    EXPECT_EQ(Layer::currentTimeInSeconds, 0);
    EXPECT_EQ(layer.prevDeltaTime, -1);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("KV_AM_userName"));
    Frames(1, 1.0);
    EXPECT_EQ(Layer::currentTimeInSeconds, 0);
}

}  // namespace
