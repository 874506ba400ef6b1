/*
 * Starts the online controller against a fake backend and checks which account the player ends up
 * signed in to. The start tries a saved name first; without one, or when the backend doesn't know
 * it, it looks for profiles bound to the device. None leads to a new guest, one is signed in at
 * once, and two bring up a question. Later tests cover choosing a name at the PvP button, joining
 * a league after that, the welcome texts and the wiring of event handlers. Saved logins, profiles
 * and the fake's users must be set up before Started, which runs the sign-in.
 */
#include <gtest/gtest.h>

#include "ControllerTest.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/SimpleYesNoPopup.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "online/account/LoginPopup.h"
#include "pvp/KV_League.h"
#include "pvp/PVPLeagueData.h"
#include "support/LoopbackHttp.h"
#include "support/SampleLeague.h"

using onlinetest::ControllerTest;

namespace {

using Type = KV_AsyncMultiplayer::KV_Login_Type;

// Returns the first attribute of that name. The text for a missing one keeps "not there" apart
// from the values a test compares with, and saves callers from handling an absent entry.
std::string Attrib(const services::standin::FakeBackend::User& u, const std::string& name) {
    for (const auto& [k, v] : u.attribs)
        if (k == name) return v;
    return "<none>";
}

class AccountSignInTest : public ControllerTest {
protected:
    /// The users the fake holds whose roles name a guest.
    std::vector<services::standin::FakeBackend::User> Guests() const {
        std::vector<services::standin::FakeBackend::User> out;
        // Works from the request log, not from a list of users: it takes the name out of a path
        // such as profile/username/NAME/new, where it is the third segment, and looks the user up
        // as it is now. A guest renamed since is no longer found under the old name, and a name
        // requested twice would be listed twice.
        for (const auto& r : fake.requests())
            if (r.path.find("/new") != std::string::npos)
                if (auto u = fake.FindUser("username", r.segments.at(2)))
                    if (Attrib(*u, "roles").find("Guest") != std::string::npos) out.push_back(*u);
        return out;
    }
};

TEST_F(AccountSignInTest, AFirstStartWithoutAProfileMakesAndSignsInAGuestWithoutAsking) {
    // Set before the start because the guest's roles depend on it; a debug build gives "Test" in
    // place of "Normal".
    engine::Application::SetIsDebugBuild(false);
    auto& c = Started();
    const auto guests = Guests();
    ASSERT_EQ(guests.size(), 1u);
    EXPECT_EQ(Attrib(guests[0], "roles"), "Normal,Guest");
    EXPECT_EQ(guests[0].id.size(), 36u) << "a generated unique name";
    // The layer, the controller and the backend must agree on one name, since later requests are
    // made under it.
    EXPECT_EQ(Layer::UserName(), guests[0].id);
    ASSERT_TRUE(Layer::Instance()->IsUserLoggedIn());
    EXPECT_EQ(c.m_Username, guests[0].id);
    EXPECT_TRUE(OpenPopups().empty()) << "nobody is asked for a name";
    // The new player's default profile went to the cloud.
    auto cloud = CloudProfile(guests[0].id);
    ASSERT_TRUE(cloud);
    // Compares the cloud copy with the profile in memory, so the default amount can change without
    // touching this test.
    EXPECT_EQ(cloud->Wallet()->GrindCurrency(), gm->m_playerProfile->Wallet()->GrindCurrency());
    EXPECT_FALSE(c.bInitialLoginCheck);
}

TEST_F(AccountSignInTest, ANewAccountStartsFromTheDevicesProfileAndUploadsIt) {
    auto& profile = *gm->m_playerProfile;
    // 2000 points is what level 3 takes, so the experience and the level set here agree with each
    // other.
    profile.PlayerData()->m_xpAmount = 2000;
    profile.PlayerData()->m_level = 3;
    profile.PlayerData()->m_tutorialCompleted = true;
    profile.Wallet()->SetIntelCurrency(100);
    // Saved before the start, so that the sign-in finds this progress on the device.
    profile.SavePlayerData();
    Started();
    const auto guests = Guests();
    ASSERT_EQ(guests.size(), 1u);
    // The same checks run on the profile in memory and on the uploaded copy, so a loss on either
    // side is caught.
    for (const auto& p : {gm->m_playerProfile, CloudProfile(guests[0].id)}) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->PlayerData()->m_xpAmount, 2000);
        EXPECT_EQ(p->PlayerData()->m_level, 3);
        EXPECT_TRUE(p->PlayerData()->m_tutorialCompleted);
        EXPECT_EQ(p->Wallet()->IntelCurrency(), 100);
    }
    // A new object loads from the device's storage, which shows that the sign-in left the progress
    // there and not just in the game manager's profile.
    PlayerProfile stored;
    stored.LoadPlayerData();
    EXPECT_EQ(stored.PlayerData()->m_xpAmount, 2000);
}

// Relies on the fixture running as a debug build, since nothing here sets it.
TEST_F(AccountSignInTest, ADebugBuildMarksTheGuestAsATestProfile) {
    Started();
    const auto guests = Guests();
    ASSERT_EQ(guests.size(), 1u);
    EXPECT_EQ(Attrib(guests[0], "roles"), "Test,Guest");
}

TEST_F(AccountSignInTest, TwoProfilesOfTheDeviceAskWhichAndYesSignsInToTheFirstAndUnbindsTheOther) {
    // Both users carry the device's id, which is what makes the start ask.
    fake.AddUser("username", "alpha", {{"device_id", "device-1234"}, {"first_name", "Al"}});
    fake.AddUser("username", "beta", {{"device_id", "device-1234"}});
    auto& c = Started();
    ASSERT_EQ(OpenPopups(), (std::vector<std::string>{"SimpleYesNoPopup"}));
    auto* question = Open<SimpleYesNoPopup>("SimpleYesNoPopup");
    ASSERT_TRUE(question);
    EXPECT_NE(question->bodyMessage->text().find("alpha"), std::string::npos)
        << question->bodyMessage->text() << "/" << question->title->text();
    // Nobody is signed in while the question is open, so neither profile is touched before the
    // player answers.
    EXPECT_FALSE(Layer::Instance()->IsUserLoggedIn());

    question->YesBtnClicked();
    // The answer leads to a sign-in and to a change of the other profile, so the requests get two
    // rounds to finish before the fake is read.
    Settle();
    Settle();
    EXPECT_EQ(Layer::UserName(), "alpha");
    EXPECT_TRUE(Layer::Instance()->IsUserLoggedIn());
    EXPECT_EQ(Attrib(*fake.FindUser("username", "beta"), "device_id"), "") << "the other profile is unbound";
    EXPECT_EQ(Attrib(*fake.FindUser("username", "alpha"), "device_id"), "device-1234");
    // The request to unbind is used up, so a later sign-in does not unbind again.
    EXPECT_FALSE(c.bDelinkDeviceID);
    EXPECT_TRUE(Guests().empty());
}

TEST_F(AccountSignInTest, AChoiceNameWithManySpecialCharactersIsShownAsGuest) {
    // The name has three special characters of one kind; "alpha" in the test above has none and is
    // shown as it stands. The second user is there only to make the question appear.
    fake.AddUser("username", "a_b_c_d", {{"device_id", "device-1234"}});
    fake.AddUser("username", "b", {{"device_id", "device-1234"}});
    Started();
    auto* question = Open<SimpleYesNoPopup>("SimpleYesNoPopup");
    ASSERT_TRUE(question);
    EXPECT_NE(question->bodyMessage->text().find("GUEST"), std::string::npos)
        << question->bodyMessage->text();
}

// The counterpart of the two-profile case: with a single match there is nothing to choose, so no
// popup opens.
TEST_F(AccountSignInTest, OneProfileOfTheDeviceIsSignedInAtOnce) {
    fake.AddUser("username", "solo", {{"device_id", "device-1234"}});
    Started();
    EXPECT_EQ(Layer::UserName(), "solo");
    EXPECT_TRUE(Layer::Instance()->IsUserLoggedIn());
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(AccountSignInTest, NoProfileForASavedSignInMakesANewGuest) {
    // Added without a device id, so the search by device that follows the failed sign-in can't
    // lead back to it.
    fake.AddUser("username", "ghost");
    Layer::SaveLogin("ghost", "", Type::UserName);
    // Replaces one answer only; later requests get the fake's normal replies, which lets the new
    // guest be created and signed in.
    fake.ReplyOnce(
        "profile/username/ghost/login",
        {{"status", "error"}, {"error", {{"code", 404}, {"code_str", "E_NO_PROFILE"}, {"message", "x"}}}});
    auto& c = Started();
    ASSERT_EQ(Guests().size(), 1u);
    EXPECT_NE(c.m_Username, "ghost");
    EXPECT_EQ(Layer::UserName(), c.m_Username);
    EXPECT_TRUE(Layer::Instance()->IsUserLoggedIn());
}

// A game killed once the backend took the chosen name, before its answer came back, still holds the
// guest name the backend no longer knows: its sign-in meets "E_PROFILE_NOT_FOUND". It then finds the
// device's profile as a first start does, under its new name, or makes a guest when the device has none;
// either way it plays on signed in with the device's progress.
class AccountLostNameTest : public AccountSignInTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AccountLostNameTest, ASavedNameTheBackendNoLongerKnowsFindsTheDevicesProfileByItsDevice) {
    const bool renamedProfileHeld = GetParam();
    if (renamedProfileHeld)
        fake.AddUser("username", "Chosen_Name", {{"device_id", "device-1234"}, {"roles", "Normal"}});
    // Bound to another device, so a search that ignored the device id would pick it up and fail
    // below.
    fake.AddUser("username", "someone_else", {{"device_id", "another-device"}});
    // This name is not added to the fake, so its sign-in fails without a prepared reply.
    Layer::SaveLogin("1c0ffee0-guest", "", Type::UserName);
    gm->m_playerProfile->PlayerData()->m_xpAmount = 2000;
    gm->m_playerProfile->SavePlayerData();
    auto& c = Started();
    ASSERT_FALSE(RequestsTo("profile/username/1c0ffee0-guest/login").empty()) << "the saved name was tried";
    // In the "Gone" case the new name is generated and can't be known beforehand, so the
    // controller's own name is taken. The checks below then show that the layer, the saved login
    // and the cloud agree on it, and that it isn't the lost one.
    const std::string expected = renamedProfileHeld ? "Chosen_Name" : c.m_Username;
    EXPECT_EQ(Guests().size(), renamedProfileHeld ? 0u : 1u);
    EXPECT_NE(expected, "1c0ffee0-guest");
    EXPECT_NE(expected, "someone_else");
    EXPECT_EQ(Layer::UserName(), expected);
    EXPECT_TRUE(Layer::Instance()->IsUserLoggedIn());
    EXPECT_EQ(engine::PlayerPrefs::GetString("KV_AM_userName", ""), expected)
        << "the next start signs in under the name the backend knows";
    auto cloud = CloudProfile(expected);
    ASSERT_TRUE(cloud);
    // The test gives the backend no progress for this player, so the 2000 points can only have
    // come from the device.
    EXPECT_EQ(cloud->PlayerData()->m_xpAmount, 2000) << "the device's progress goes on";
    EXPECT_EQ(gm->m_playerProfile->PlayerData()->m_xpAmount, 2000);
}

// Bool runs the test with false, "Gone", and with true, "Renamed". GoogleTest needs these names to
// be unique within the suite.
INSTANTIATE_TEST_SUITE_P(RenamedOrGone, AccountLostNameTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Renamed" : "Gone"; });

TEST_F(AccountSignInTest, ATakenNameTurnsTheSignInPopupToItsNameTakenState) {
    // The role makes this a guest, which is the kind of player the name popup is for.
    fake.AddUser("username", "guest1", {{"roles", "Normal,Guest"}});
    Layer::SaveLogin("guest1", "", Type::UserName);
    auto& c = Started();
    ASSERT_TRUE(Layer::Instance()->IsUserLoggedIn());
    bool entered = false;
    c.PVP_Unlocked_GuestChangeprocess([&] { entered = true; });
    Frames(2);
    auto* popup = Open<LoginPopup>("LoginPopup");
    ASSERT_TRUE(popup);
    // The rename is sent to the guest's current name, so the refusal is placed on guest1 and not
    // on the name being asked for.
    fake.ReplyOnce("profile/username/guest1",
                   {{"status", "error"},
                    {"error", {{"code", 409}, {"code_str", "E_PROFILE_EXISTS"}, {"message", "x"}}}});
    popup->m_UsernameField->SetText("Taken_Name");
    popup->CreateBtnClicked();
    // Read before any frame passes: the flag goes up with the click and comes down with the
    // answer.
    EXPECT_TRUE(popup->isloginCreating);
    Settle();
    ASSERT_TRUE(Open<LoginPopup>("LoginPopup")) << "the popup stays open";
    EXPECT_EQ(popup->m_BodyText->text(), T("key_namealreadyexists"));
    // Without this, the check above could pass with the bare key on both sides.
    EXPECT_NE(T("key_namealreadyexists"), "key_namealreadyexists");
    EXPECT_EQ(popup->m_OkText->text(), "CREATE");
    // The player must be able to try again in the same popup, so the button has to come back after
    // a refusal.
    EXPECT_TRUE(popup->m_BtnOK->interactable());
    EXPECT_FALSE(popup->isloginCreating);
    EXPECT_FALSE(entered);

    // A free name closes it, welcomes the player and, once the invitation closes, enters PvP.
    popup->m_UsernameField->SetText("Free_Name");
    // The prepared refusal has been used up, so this second try gets the fake's own answer.
    popup->CreateBtnClicked();
    Settle();
    EXPECT_EQ(c.m_Username, "Free_Name");
    EXPECT_FALSE(Open<LoginPopup>("LoginPopup"));
    EXPECT_EQ(OpenPopups(), (std::vector<std::string>{"OkPopup"}));
}

// A first start signs in a new guest, who sees no leagues, so the start asks for none. The name chosen at
// the PvP button ends the guest: a player at PvP's level then asks for the running leagues and joins one in
// the same session; one below it asks for nothing.
class AccountNamedGuestLeagueTest : public AccountSignInTest, public ::testing::WithParamInterface<int> {};

TEST_P(AccountNamedGuestLeagueTest, AGuestWhoChoosesANameJoinsARunningLeagueInTheSameSession) {
    const int level = GetParam();
    nlohmann::json league = testsupport::SampleLeagueJson(1'700'000'000, 1'700'604'800, 600'000);
    // This type is the key under which the joined league is looked up at the end.
    league["type_id"] = "spring_type";
    // A local HTTP server that answers with a list holding this one league, so the requests take
    // the real network path and can be counted.
    testsupport::LoopbackHttp service(
        nlohmann::json{{"status", "ok"}, {"count", 1}, {"leagues", {league}}}.dump());
    // Level 3 takes 2000 experience points, level 2 fewer.
    auto data = gm->m_playerProfile->PlayerData();
    // Keeps the experience in line with the level: 500 points for level 2, 2000 for level 3.
    data->m_xpAmount = level < 3 ? 500 : 2000;
    data->SetLevel(level);
    data->SetIsPvpFtueVisited(true);
    gm->m_playerProfile->SavePlayerData();
    // The address and the switch are static and are set before the start, so that a request made
    // during sign-in would also reach the local server.
    KV_Async::KV_ServerLayer::runningLeagueUrl_KV_Sandbox = service.url("/kvgamesapi/fetchRunningLeague");
    KV_Async::KV_ServerLayer::bUseRunningLeagues_KV = true;
    auto& c = Started();
    // Counting starts here, so the later figures cover only what follows the choice of a name.
    const std::size_t before = service.hits().size();
    ASSERT_TRUE(Layer::Instance()->CurrentPlayer()->bIsGuest);
    EXPECT_FALSE(c.currentleaguedata);

    c.PVP_Unlocked_GuestChangeprocess([] {});
    Frames(2);
    auto* popup = Open<LoginPopup>("LoginPopup");
    ASSERT_TRUE(popup);
    popup->m_UsernameField->SetText("Named_Pilot");
    popup->CreateBtnClicked();
    Settle();
    ASSERT_EQ(c.m_Username, "Named_Pilot");
    EXPECT_FALSE(Layer::Instance()->CurrentPlayer()->bIsGuest);
    // The 30 frames give an unwanted request time to arrive before the count is compared.
    if (level < 3) {
        Frames(30);
        EXPECT_EQ(service.hits().size(), before) << "below PvP's level no league is shown";
        EXPECT_FALSE(c.currentleaguedata);
        return;
    }
    // The reply comes over a real socket, so the number of frames it takes is not fixed and the
    // test waits for the result itself.
    ASSERT_TRUE(FramesUntil([&] { return c.currentleaguedata != nullptr; }));
    Settle();
    // Ten more seconds of frames, so that repeated polling would raise the count above two.
    Frames(600);
    // The list is asked for once more after the membership went up (the league has an end, so it is not
    // counted as running for that check), and no further: the league was joined already.
    EXPECT_EQ(service.hits().size(), before + 2);
    ASSERT_TRUE(c.currentleaguedata->currentSelectedleague);
    EXPECT_EQ(c.currentleaguedata->currentSelectedleague->id, "sample_league");
    EXPECT_EQ(c.currentleaguedata->currentSelectedleague->name, "Spring");
    // Maps a league type to the id of the league joined. The lookup further down asks count first
    // because at would throw for a missing type.
    auto member = Layer::Instance()->CurrentPlayer()->existingLeagues;
    ASSERT_TRUE(member);
    // Open to every platform: the id carries the cross-platform mark.
    EXPECT_EQ(member->count("spring_type") ? member->at("spring_type") : "", "sample_league|||")
        << "the league joined is recorded as the player's";
}

// Level 3 is the first that may play PvP and level 2 lies just below it, so the two runs stand on
// both sides of the limit.
INSTANTIATE_TEST_SUITE_P(AtAndBelowPvPLevel, AccountNamedGuestLeagueTest, ::testing::Values(3, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(AccountSignInTest, TheWelcomePopupReadsItsTextsForANewAndAReturningPlayer) {
    auto& c = Started();
    ASSERT_NE(T("key_proceed"), "key_proceed");
    for (bool isNew : {true, false}) {
        // Calls the end of the sign-in directly with either kind of player, so no second account
        // is needed.
        c.SetLoginSussesCallback(isNew);
        // The string is the popup's registered name, "OkPopup", which differs in case from the
        // class OKPopup.
        auto* popup = Open<OKPopup>("OkPopup");
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->OkayText->text(), T("key_proceed"));
        EXPECT_EQ(popup->bodyMessage->text(),
                  isNew ? T("key_great") + "\n" + T("key_nowletsgetgoing") : T("key_welcomeback"));
        // Closes the popup so that the second round reads a new one and not the texts left from
        // the first.
        c.DeactivatePopup();
    }
}

TEST_F(AccountSignInTest, ANameReplyUnderAnotherTagChangesNothing) {
    auto& c = Started();
    const std::string name = c.m_Username;
    // The second value is the tag. The handler acts only on UPDATE_CURRENT_USERNAME, so a reply
    // meant for another request can't rename the player.
    Layer::OnUpdateUserNameSuccessEvent.Raise(std::string("other"), std::string("SOMETHING_ELSE"));
    EXPECT_EQ(c.m_Username, name);
    EXPECT_TRUE(Logged("OnUpdateUserNameSuccessEvent is not UPDATE_CURRENT_USERNAME"));
}

TEST_F(AccountSignInTest, EachInitSubscribesEveryHandlerOnceAndOnDisableKeepsLockedAndMaintenance) {
    // Takes the controller without running the sign-in, so the counts below come from AddListeners
    // alone.
    auto& c = controller();
    c.AddListeners();
    // Two calls in a row must leave one handler on an event; simply adding would give two, and one
    // reply would be handled twice.
    c.AddListeners();
    EXPECT_EQ(Layer::OnUserLockedEvent.size(), 1u);
    EXPECT_EQ(Layer::OnServerUnderMaintenanceEvent.size(), 1u);
    EXPECT_EQ(Layer::OnLoginSuccessEvent.size(), 1u);
    // Drops the login handler but keeps the locked and maintenance ones, so those two notices
    // still arrive while the controller is disabled.
    c.OnDisable();
    EXPECT_EQ(Layer::OnLoginSuccessEvent.size(), 0u);
    EXPECT_EQ(Layer::OnUserLockedEvent.size(), 1u);
    EXPECT_EQ(Layer::OnServerUnderMaintenanceEvent.size(), 1u);
    // The two kept handlers are the ones at risk here: wiring again without removing them first
    // would bring their count to 2.
    c.AddListeners();
    EXPECT_EQ(Layer::OnUserLockedEvent.size(), 1u) << "a second wiring does not double the locked notice";
    EXPECT_EQ(Layer::OnNetworkFailureEvent.size(), 1u);
}

TEST_F(AccountSignInTest, SpecialCharactersCountOncePerKind) {
    // Three exclamation marks are one kind and count 1, while "!", "@" and "_" are three kinds and
    // count 3. A space is not counted as special.
    EXPECT_EQ(AsyncController::SpecialCharacterCount("a!!!b"), 1);
    EXPECT_EQ(AsyncController::SpecialCharacterCount("a!@_b"), 3);
    EXPECT_EQ(AsyncController::SpecialCharacterCount("plain name"), 0);
    EXPECT_TRUE(AsyncController::IsSpecialCharacterExists("x<y"));
}

}  // namespace
