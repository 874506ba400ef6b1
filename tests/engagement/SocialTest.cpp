/*
 * Tests FacebookController, the sign-in popup and the games service against a fake social network
 * that answers during the call, so no frames have to be run. A sign-in first gets a token, then
 * reads the profile, and only then fills the controller's fields, stores the id and answers the
 * caller. The controller is a singleton that several tests change directly. FBInit has to come
 * before a sign-in, and before events are expected to reach the network.
 */
#include "engagement/social/FacebookController.h"
#include "engagement/social/GPGSUserInfo.h"
#include "engagement/social/GameServices.h"
#include "engagement/social/SocialLoginNotificationPopUp.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsTest.h"
#include "services/SocialNetwork.h"

namespace {

class SocialTest : public pluginstest::PluginsTest {
protected:
    // Holds both "user_id" and "id" with different values, so a test can see which one is taken.
    // The picture's address sits two levels down, under "data".
    static constexpr const char* kProfile =
        R"({"user_id":"U1","id":"I1","name":"Ann Lee","first_name":"Ann","last_name":"Lee",
            "email":"ann@example.com","picture":{"data":{"url":"http://127.0.0.1/p.png"}}})";
    // Collects the answers given before Login returns. An empty result means the callback was
    // never called, which is different from {false}, an explicit failure.
    std::vector<bool> LogIn() {
        std::vector<bool> answers;
        FacebookController::Instance().Login([&](bool ok) { answers.push_back(ok); });
        return answers;
    }
    // Returns a copy of the first event with this name, or nothing, so an absent event can be
    // checked without an exception.
    static std::optional<services::SocialNetwork::AppEvent> Event(const std::string& name) {
        for (auto& e : services::SocialNetwork::Events())
            if (e.name == name) return e;
        return std::nullopt;
    }
};

TEST_F(SocialTest, DisplayNameJoinsFirstAndLastName) {
    struct Case {
        const char *first, *last, *user, *expected;
    };
    // The first name decides: without it the last name is not used alone, and the user name is
    // taken instead, even if that is empty. With both names the parts are joined by "_".
    const Case cases[] = {{"Ann", "Lee", "", "Ann_Lee"},
                          {"Ann", "", "", "Ann"},
                          {"", "Lee", "", ""},
                          {"", "Lee", "Pilot", "Pilot"}};
    auto& fb = FacebookController::Instance();
    for (const auto& c : cases) {
        fb.m_FirstName = c.first;
        fb.m_LastName = c.last;
        fb.m_Username = c.user;
        EXPECT_EQ(fb.DisplayName(), c.expected) << c.first << "/" << c.last;
    }
}

TEST_F(SocialTest, ASignInReadsTheProfileAndKeepsTokenAndEmailOutOfTheLog) {
    services::SocialNetwork::SetProfile(kProfile);
    std::optional<nlohmann::json> details;
    // The static callback captures a local variable, so it is only valid for sign-ins made within
    // this test.
    FacebookController::FBDetailsCallback = [&](const nlohmann::json& d) { details = d; };
    auto& fb = FacebookController::Instance();
    fb.FBInit();
    const auto answers = LogIn();
    EXPECT_EQ(answers, std::vector<bool>{true});
    ASSERT_TRUE(details);
    EXPECT_EQ(fb.m_UserID(), "U1");  // "user_id" wins over "id"
    EXPECT_EQ(fb.DisplayName(), "Ann_Lee");
    EXPECT_EQ(fb.m_Email, "ann@example.com");
    EXPECT_EQ(fb.m_AccessToken, "token-10001");
    EXPECT_EQ(fb.m_ProfilePictureURL, "http://127.0.0.1/p.png");
    EXPECT_EQ(engine::PlayerPrefs::GetString(FacebookController::FB_ID_KEY), "U1");
    EXPECT_EQ(services::SocialNetwork::LastPermissions(),
              (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(services::SocialNetwork::Queries().back(),
              "/me?fields=id,name,picture,email,first_name,last_name");
    // Runs after the sign-in has stored both values, so a log line written at any step so far
    // would be caught.
    for (const auto& line : log()) {
        EXPECT_EQ(line.find("token-10001"), std::string::npos) << line;
        EXPECT_EQ(line.find("ann@example.com"), std::string::npos) << line;
    }

    // Without "user_id" the id is the profile's "id".
    fb.ProcessFBLoginDetails(nlohmann::json::parse(R"({"id":"I2"})"));
    EXPECT_EQ(fb.m_UserID(), "I2");

    // The sign-out goes through AsyncController, yet it has to clear the controller's fields and
    // the stored id, or the next start would still find the old player.
    AsyncController::Instance().FBLogout();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(FacebookController::FB_ID_KEY));
    EXPECT_FALSE(fb.IsUserLoggedIn());
    EXPECT_TRUE(fb.m_AccessToken.empty());
    EXPECT_TRUE(fb.m_Email.empty());
}

TEST_F(SocialTest, AFailedCancelledOrUnreadableSignInAnswersFalseOrNothing) {
    FacebookController::Instance().FBInit();
    // Three failures answer false: the player cancels, the sign-in fails, or it succeeds but the
    // profile query reports an error.
    services::SocialNetwork::SetLoginOutcome(services::SocialNetwork::LoginOutcome::Cancel);
    EXPECT_EQ(LogIn(), std::vector<bool>{false});
    EXPECT_TRUE(Logged("Login cancelled by Player"));
    services::SocialNetwork::SetLoginOutcome(services::SocialNetwork::LoginOutcome::Error);
    EXPECT_EQ(LogIn(), std::vector<bool>{false});
    services::SocialNetwork::SetLoginOutcome(services::SocialNetwork::LoginOutcome::Success);
    services::SocialNetwork::SetProfile("", "Graph error");
    EXPECT_EQ(LogIn(), std::vector<bool>{false});
    // A profile that arrives but is no object, or has no fields, gives no answer at all, so a
    // caller cannot count on its callback being run.
    services::SocialNetwork::SetProfile("[1,2]");
    EXPECT_TRUE(LogIn().empty());
    services::SocialNetwork::SetProfile("{}");
    EXPECT_TRUE(LogIn().empty());
    EXPECT_TRUE(FacebookController::Instance().m_FirstName.empty());
}

TEST_F(SocialTest, AppEventsCarryTheirValuesAndWaitForTheSdk) {
    auto& fb = FacebookController::Instance();
    // Before FBInit the event must not reach the network.
    fb.LogAchievedLevelEvent(7);
    EXPECT_TRUE(services::SocialNetwork::Events().empty());
    // Has to be set before FBInit, which takes over the remembered user without a new sign-in.
    services::SocialNetwork::SetRememberedLogin("R9", "token-r9");
    fb.FBInit();
    EXPECT_EQ(fb.m_UserID(), "R9");
    EXPECT_TRUE(Event("DeviceID"));

    fb.LogAchievedLevelEvent(7);
    auto level = Event("fb_mobile_level_achieved");
    ASSERT_TRUE(level);
    // The level goes out twice, as the event's sum and as a parameter; the sum is a float and the
    // parameter an int.
    EXPECT_EQ(level->valueToSum, 7.0f);
    EXPECT_EQ(std::get<int>(level->parameters.at("fb_level")), 7);

    // An empty currency falls back to USD, while a given one passes unchanged. The true flag is
    // sent as the number 1.
    for (const auto& [currency, expected] : {std::pair{"EUR", "EUR"}, std::pair{"", "USD"}}) {
        fb.LogInitiatedCheckoutEvent("pack_1", "pack", 2, true, currency, 4.99);
        const auto e = services::SocialNetwork::Events().back();
        EXPECT_EQ(e.name, "fb_mobile_initiated_checkout");
        EXPECT_EQ(std::get<std::string>(e.parameters.at("fb_currency")), expected);
        EXPECT_EQ(std::get<int>(e.parameters.at("fb_payment_info_available")), 1);
        // The price is passed as 4.99 and kept as a float, so it is compared with a float
        // tolerance.
        EXPECT_FLOAT_EQ(*e.valueToSum, 4.99f);
    }
    fb.LogPurchase(1, "pack", "pack_1", "INR", 99);
    EXPECT_EQ(services::SocialNetwork::Events().back().currency, "INR");

    // Logged in already: the launch is reported at once.
    fb.LogAppLaunched();
    EXPECT_EQ(services::SocialNetwork::Activations(), 1);
}

TEST_F(SocialTest, TheLaunchStartsTheSdkWhenNobodyIsSignedIn) {
    // Nothing has called FBInit here; reporting the launch starts the SDK itself and still counts
    // one activation.
    FacebookController::Instance().LogAppLaunched();
    EXPECT_TRUE(services::SocialNetwork::IsInitialized());
    EXPECT_EQ(services::SocialNetwork::Activations(), 1);
}

TEST_F(SocialTest, TheSignInPopupRunsItsCloseCallbackOnce) {
    auto* go = engine::GameObject::Create("SocialLoginNotificationPopup");
    auto* spinner = engine::GameObject::Create("loading");
    auto* popup = go->AddComponent<SocialLoginNotificationPopUp>();
    popup->loading = spinner;
    int closed = 0;
    // Taken while the popup is active and already listening, so closing it must bring the number
    // down by exactly one.
    const auto listeners = AsyncController::OnNetworkEventTrigger.size();
    popup->SetPopUpInfo([&] { ++closed; });
    // Closing also hides the object, and hiding runs the callback as well, so a count of 1 shows
    // that the two paths do not both run it.
    popup->ClosePopUp();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(AsyncController::OnNetworkEventTrigger.size(), listeners - 1) << "listens only while shown";

    go->SetActive(true);
    // A callback is used up once it has run, so it is set again for each showing. Going from 1 to
    // 2 also shows that the earlier callback did not come back.
    popup->SetPopUpInfo([&] { ++closed; });
    go->SetActive(false);  // hidden by the popup service
    EXPECT_EQ(closed, 2);

    // The link button signs in and closes on success.
    go->SetActive(true);
    // Showing the popup again must leave the spinner hidden until a sign-in is under way.
    EXPECT_FALSE(spinner->activeSelf());
    popup->SetPopUpInfo([&] { ++closed; });
    // The button's sign-in needs the SDK started, so this comes before the click.
    FacebookController::Instance().FBInit();
    popup->ButtonClickFaceBook();
    EXPECT_EQ(closed, 3);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(spinner->activeSelf());
}

TEST_F(SocialTest, TheGamesServiceIsInertAndItsSignInRecordLeavesOutEmptyValues) {
    // The service answers with a fixed name and reports a signed-in user although no sign-in has
    // taken place.
    EXPECT_EQ(GameServices::Instance().UserName(), "Dummy Player");
    EXPECT_TRUE(GameServices::Instance().IsUserAuthenticated());
    KVPlugins::GPGSUserInfo info;
    info.displayName = "Ann";
    info.id = "g1";
    // Only the two fields that were set appear; the others are left out, not written as empty
    // strings.
    EXPECT_EQ(info.ToString(), R"({"displayName":"Ann","id":"g1"})");
}

}  // namespace
