/*
 * Types names into the login popup, presses its button and raises network events, then checks
 * which names reach the submit callback. SetUp gives the popup a callback that appends to `sent`,
 * so a refused submit leaves `sent` unchanged and an accepted one adds an entry. The other results
 * are read from the popup itself: the field colour, the button state, the body text and the two
 * images.
 */
#include <gtest/gtest.h>

#include "ControllerTest.h"
#include "engagement/social/FacebookController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/popups/PopupController.h"
#include "online/account/LoginPopup.h"

using onlinetest::ControllerTest;

namespace {

class LoginPopupTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        popup = PopupController::Instance()->ActivatePopup("LoginPopup")->GetComponent<LoginPopup>();
        popup->SetPopUpInformation(
            "title", "body", [this](const std::string& n) { sent.push_back(n); }, "");
        Frames(1);
    }
    void Type(const std::string& name) { popup->m_UsernameField->SetText(name); }
    // Looks at the green channel alone: 0 counts as the error colour, so the normal text colour
    // must have some green in it.
    bool Red() const { return popup->m_UsernameField->textComponent->color.g == 0.0f; }
    bool Active() const { return popup->m_BtnOK->interactable(); }
    std::string Body() const { return popup->m_BodyText->text(); }

    LoginPopup* popup = nullptr;
    std::vector<std::string> sent;
};

TEST_F(LoginPopupTest, TheLengthRulesAreCheckedOnSubmit) {
    // Two characters are one short of the minimum of 3. Length is judged on submit, so the button
    // can still be pressed here.
    Type("ab");
    popup->CreateBtnClicked();
    EXPECT_EQ(Body(), T("key_minimum") + "3" + T("key_CharactersRequired"));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Active()) << "a refused submit leaves the button usable";

    Type("");
    popup->CreateBtnClicked();
    EXPECT_EQ(Body(), T("key_tryProperUsername"));

    Type("abc");
    popup->CreateBtnClicked();
    EXPECT_EQ(sent, (std::vector<std::string>{"abc"}));
    EXPECT_TRUE(popup->isloginCreating);
    EXPECT_TRUE(popup->loadingImage->activeSelf());
}

TEST_F(LoginPopupTest, CharactersAreCheckedWhileTyping) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // Both accepted rows matter: the last one follows three refusals, so it also shows that
    // colour, button and body text recover. It has 16 characters but 18 bytes in UTF-8, which a
    // limit of 16 counted in bytes would refuse.
    for (const Case& c : {Case{"top_gun", true}, Case{"top gun", false}, Case{"top-gun", false},
                          Case{"ace@sky", false}, Case{"Ünïcode16chars__", true}}) {
        Type(c.name);
        EXPECT_EQ(!Red(), c.accepted) << c.name;
        EXPECT_EQ(Active(), c.accepted) << c.name;
        EXPECT_EQ(popup->errorimage->activeSelf(), !c.accepted) << c.name;
        EXPECT_EQ(Body(), c.accepted ? std::string("body") : T("key_Specialcharacter")) << c.name;
    }
    Type("top_gun");
    popup->CreateBtnClicked();
    EXPECT_EQ(sent, (std::vector<std::string>{"top_gun"}));
}

TEST_F(LoginPopupTest, SeventeenCharactersAreRefusedWhileTypingAndOnSubmit) {
    Type(std::string(16, 'a'));
    EXPECT_TRUE(Active());
    Type(std::string(17, 'a'));
    EXPECT_FALSE(Active());
    EXPECT_TRUE(Red());
    EXPECT_EQ(Body(), T("key_Maximum") + "16" + T("key_Charactersallowed"));
    EXPECT_EQ(popup->m_OkText->text(), "CREATE");
    popup->CreateBtnClicked();
    EXPECT_TRUE(sent.empty());
    // Back at 16 characters the refusal is lifted, and two presses give two entries in `sent`.
    Type(std::string(16, 'a'));
    popup->CreateBtnClicked();
    popup->CreateBtnClicked();
    EXPECT_EQ(sent.size(), 2u) << "pressing again while waiting sends again";
}

TEST_F(LoginPopupTest, ASubmittedNameIsSentAgainOnEachOnline) {
    Type("wingman");
    popup->CreateBtnClicked();
    ASSERT_EQ(sent.size(), 1u);
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::OFFLINE);
    EXPECT_TRUE(popup->isloginCreating) << "a drop does not cancel the submission";
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::ONLINE);
    EXPECT_EQ(sent.size(), 2u);
    // A second ONLINE with no drop in between still sends, taking the count from 2 to 3.
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::ONLINE);
    EXPECT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back(), "wingman");
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::NONE);
    EXPECT_EQ(sent.size(), 3u);
    popup->SetExistPopupInformation("", "taken", true);
    AsyncController::OnNetworkEventTrigger.Raise(NETWORK_SERVER_STATUS::ONLINE);
    EXPECT_EQ(sent.size(), 3u) << "an answered submission is not sent again";
}

TEST_F(LoginPopupTest, ASocialNameMustPassTheTypedNamesChecks) {
    auto& fb = FacebookController::Instance();
    // 10 + 1 + 18 characters once joined by an underscore, over the limit of 16. "Maximilian_Berg"
    // below has 15 and passes.
    fb.m_FirstName = "Maximilian";
    fb.m_LastName = "Vandenberghe-Smith";
    popup->logintype = LoginPopup::Login_Type::Facebook;
    popup->CreateBtnClicked();
    EXPECT_TRUE(sent.empty()) << "a 29-character name with a hyphen is not taken as it stands";
    EXPECT_EQ(popup->logintype, LoginPopup::Login_Type::UserName) << "the player types one instead";
    EXPECT_TRUE(popup->m_UsernameField->interactable());

    fb.m_LastName = "Berg";
    // The refusal switched the popup to UserName, so the Facebook type has to be chosen again.
    popup->logintype = LoginPopup::Login_Type::Facebook;
    popup->CreateBtnClicked();
    EXPECT_EQ(sent, (std::vector<std::string>{"Maximilian_Berg"}));
    EXPECT_EQ(controller().m_FirstName, "Maximilian");
}

}  // namespace
