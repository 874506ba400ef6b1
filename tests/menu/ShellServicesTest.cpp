/*
 * Checks services around the menu: the reset of saved data and scene objects, the TV settings read
 * from a file, the direction pad and the user name popup. Much of what they touch is static, such
 * as PlayerPrefs and TVOSGlobalConfig, so the fixture empties the store before a test and restores
 * the TV defaults before and after it. Where an object may be destroyed, a test holds it through
 * engine::Ref and asks the Ref afterwards. The popup is driven by filling its text field and
 * calling its handlers directly.
 */
#include <gtest/gtest.h>

#include "core/persistence/DataSaveUtility.h"
#include "engine/platform/InputDriver.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/input/TVOSDpadInput.h"
#include "menu/input/TVOSGlobalConfig.h"
#include "menu/input/TVOSSettingsUpdator.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/EditUserNamePopUp.h"
#include "menu/services/ResetAndDestroy.h"
#include "plugins/PluginsManager.h"
#include "plugins/PluginsTest.h"

using engine::PlayerPrefs;

namespace {

class ShellServicesTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override {
        PluginsTest::SetUp();
        PlayerPrefs::DeleteAll();
        TVOSGlobalConfig::ResetToDefaults();
    }
    void TearDown() override {
        TVOSGlobalConfig::ResetToDefaults();
        PluginsTest::TearDown();
    }
};

TEST_F(ShellServicesTest, TheResetKeepsExactlyTheDeviceFlags) {
    PlayerPrefs::SetString("SideLoadingVersion", "0.1.70-side");
    PlayerPrefs::SetString("HasEverLoggedIntoFB", "yes");
    // Comes back as 1: the reset keeps the fact that this flag was set, not its number, while the
    // two strings above survive unchanged.
    PlayerPrefs::SetInt("FirstTimeGPSWarning", 7);
    PlayerPrefs::SetString("Player1Grind", "900");
    PlayerPrefs::SetString("NextLevelToLoad", "MainUI");
    // Goes in through the facade and not PlayerPrefs, so the reset has to empty the facade's map
    // as well, or a later write could bring the key back.
    DataSaveUtility::Instance().SetInt("Player1Level", 12);
    Mainscript::OverrideBackKey = true;
    Mainscript::ActiveScreen = "UGUIMapScreen";

    auto* root = engine::GameObject::Create("Root");
    auto* plugins = engine::GameObject::Create("F_Plugins");
    auto* mid = engine::GameObject::Create("Host");
    // Two objects are named Leaf and both have a parent. What sets them apart is the ancestor
    // F_Plugins two levels up, so ancestry and not the object's own name decides which one stays.
    mid->transform()->SetParent(plugins->transform());
    auto* kept = engine::GameObject::Create("Leaf");
    kept->transform()->SetParent(mid->transform());
    auto* sibling = engine::GameObject::Create("Other");
    auto* siblingChild = engine::GameObject::Create("Leaf");
    siblingChild->transform()->SetParent(sibling->transform());
    // A Ref turns false once its object is destroyed, when the raw pointers can no longer be used.
    engine::Ref<engine::GameObject> keptRef = kept, siblingRef = siblingChild, rootRef = root;
    auto* reset = engine::GameObject::Create("Reset")->AddComponent<ResetAndDestroy>();
    reset->ClearPersonalAndReset();

    EXPECT_EQ(PlayerPrefs::GetString("SideLoadingVersion"), "0.1.70-side");
    EXPECT_EQ(PlayerPrefs::GetString("HasEverLoggedIntoFB"), "yes");
    EXPECT_EQ(PlayerPrefs::GetInt("FirstTimeGPSWarning"), 1);
    // The last three keys were never set in this test: the reset must not create them either.
    for (const char* gone : {"Player1Grind", "NextLevelToLoad", "Player1Level", "DontShowFBIntroAgain",
                             "GameStaticDataHash", "FirstTimeGooglePlayPopUp"})
        EXPECT_FALSE(PlayerPrefs::HasKey(gone)) << gone;
    EXPECT_EQ(DataSaveUtility::Instance().GetIntDataFromMap("Player1Level", -1), -1)
        << "the in-memory mirror goes with the store";
    EXPECT_FALSE(Mainscript::OverrideBackKey);
    EXPECT_EQ(Mainscript::ActiveScreen, "MenuScreenNames.HOMESCREEN");
    EXPECT_TRUE(keptRef) << "a grandparent named F_Plugins keeps it";
    EXPECT_FALSE(siblingRef);
    EXPECT_FALSE(rootRef);
}

TEST_F(ShellServicesTest, TheResetOfAStoreWithoutKeptKeysLeavesItEmpty) {
    PlayerPrefs::SetString("Player1Grind", "900");
    engine::GameObject::Create("Reset")->AddComponent<ResetAndDestroy>()->ClearDeviceData();
    EXPECT_FALSE(PlayerPrefs::HasKey("Player1Grind"));
    // A kept key that was missing before the reset is not made up by it.
    EXPECT_FALSE(PlayerPrefs::HasKey("SideLoadingVersion"));
}

TEST_F(ShellServicesTest, TheTvSettingsFileAppliesItsKnownKeysInOrder) {
    // The text mixes forms the reader has to cope with: a Windows line end, blanks around a value
    // in capitals, a third column, an unknown key and an empty line. The first line's 1.5 is
    // replaced by the 0.9 of the last.
    WriteContent("Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/tvossettings.txt",
                 "ingamedragsensitivity,1.5\r\nusetapforclick, TRUE ,extra\nunknown,3\n\n"
                 "missionselectscrollthreshold,0.9\nmissionselectscrollthresold,abc\n"
                 "useswipetomissionselect,False\ningamedragsensitivity,0.9\n");
    auto* updator = engine::GameObject::Create("TV")->AddComponent<TVOSSettingsUpdator>();
    // UpdateSettings removes the object that carries the component, so a Ref is taken beforehand
    // to see that it is gone a frame later.
    engine::Ref<engine::GameObject> host = updator->gameObject();
    updator->UpdateSettings();
    EXPECT_FLOAT_EQ(TVOSGlobalConfig::IngameDragSensitivity, 0.9f) << "the later line wins";
    EXPECT_TRUE(TVOSGlobalConfig::UseTapToClick);
    EXPECT_TRUE(Logged("True*****"));
    EXPECT_FALSE(TVOSGlobalConfig::UseSwipeForMissionSelect);
    EXPECT_FLOAT_EQ(TVOSGlobalConfig::MissionSelectScrollThreshold, 0.3f)
        << "the key spelled with the h is not read, and a bad value keeps the previous one";
    EXPECT_TRUE(Logged("TVOS GLOBAL SETTINGS UPDATED"));
    Frames(1);
    EXPECT_FALSE(host);
}

TEST_F(ShellServicesTest, WithoutTheFileTheTvSettingsKeepTheirDefaults) {
    auto* updator = engine::GameObject::Create("TV")->AddComponent<TVOSSettingsUpdator>();
    // No file of this name was written, so the defaults of 0.7 and false stay.
    updator->settingsFileName = "missing_tvossettings.txt";
    updator->UpdateSettings();
    EXPECT_FLOAT_EQ(TVOSGlobalConfig::IngameDragSensitivity, 0.7f);
    EXPECT_FALSE(TVOSGlobalConfig::UseTapToClick);
}

TEST_F(ShellServicesTest, ADpadDirectionStaysSetUntilReset) {
    auto* pad = TVOSDpadInput::Instance();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(TVOSDpadInput::Instance(), pad);
    engine::InputDriver::SetAxis("Horizontal", 0.5f);
    Frames(2);
    EXPECT_TRUE(pad->GetButton(DpadButton::RIGHT));
    // 0.1 is still to the right of centre, yet LEFT is set: the direction follows the change since
    // the last reading, here from 0.5 down to 0.1, and not the sign of the axis.
    engine::InputDriver::SetAxis("Horizontal", 0.1f);
    Frames(1);
    EXPECT_TRUE(pad->GetButton(DpadButton::LEFT));
    Frames(1);
    // The axis stood still in this last frame, so GetButtonDown is not limited to the frame of the
    // change.
    EXPECT_TRUE(pad->GetButtonDown(DpadButton::LEFT)) << "kept until Reset";
    EXPECT_FALSE(pad->GetButton(DpadButton::UP));
    pad->Reset();
    EXPECT_FALSE(pad->GetButton(DpadButton::LEFT));
    EXPECT_FALSE(pad->GetButton(DpadButton::RIGHT));
    // The axis is static state, so it is put back to rest for the tests that follow.
    engine::InputDriver::SetAxis("Horizontal", 0.0f);
}

TEST_F(ShellServicesTest, UserNamesAreCheckedWhileTypedAndAgainAtConfirm) {
    struct Case {
        std::string name;
        bool special;
    };
    // The underscore and the accented letter pass; blanks, including the two-byte no-break space,
    // punctuation and the DEL character do not. A hex escape swallows any hex digits after it, so
    // a name with a letter from a to f right behind one would need its string split.
    for (const Case& c : {Case{"Ace_Pilot", false}, Case{"Ace Pilot", true}, Case{"Ace\tPilot", true},
                          Case{"Ace\nPilot", true}, Case{"Ace\xC2\xA0Pilot", true}, Case{"Ace-Pilot", true},
                          Case{"Ace/Pilot", true}, Case{"Ace\x7FPilot", true}, Case{"P\xC3\xA9lot", false}})
        EXPECT_EQ(EditUserNamePopUp::IsSpecialCharacterExists(c.name), c.special) << c.name;
    // Counts characters, not bytes: the accented letter takes two bytes, so the name has six bytes
    // and a length of 5.
    EXPECT_EQ(EditUserNamePopUp::Length("P\xC3\xA9lot"), 5);

    auto* go = engine::GameObject::Create("Edit");
    auto* popup = go->AddComponent<EditUserNamePopUp>();
    popup->m_UsernameField = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
    popup->m_BodyText = engine::GameObject::Create("Body")->AddComponent<engine::Text>();
    popup->m_BtnDone = engine::GameObject::Create("Done")->AddComponent<engine::Button>();
    // Supplies the account's present name, which the confirm step compares with the typed one.
    popup->AccountUsername = [] { return std::string("Current"); };
    std::vector<std::string> confirmed;
    popup->SetPopUpInformation("Current", [&](const std::string& n) { confirmed.push_back(n); });
    auto type = [&](const std::string& name) {
        // The text is set without a notification and the listener called by hand, so it runs once
        // per typed name.
        popup->m_UsernameField->SetTextWithoutNotify(name);
        popup->changeTextListener();
    };
    // The limit is inclusive: 16 characters leave the button usable and 17 switch it off.
    type(std::string(16, 'a'));
    EXPECT_TRUE(popup->m_BtnDone->interactable());
    type(std::string(17, 'a'));
    EXPECT_FALSE(popup->m_BtnDone->interactable()) << "a 17th character";
    EXPECT_EQ(popup->m_BodyText->text(), "key_Maximum16key_Charactersallowed");
    type("Ace Pilot");
    EXPECT_EQ(popup->m_BodyText->text(), "key_Specialcharacter");
    EXPECT_FALSE(popup->m_BtnDone->interactable());

    // The done button without the listener in between (a pasted text): checked again.
    popup->m_UsernameField->SetTextWithoutNotify("Ace Pilot");
    popup->UpdateUsernameBtnClicked();
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(popup->m_BodyText->text(), "key_Specialcharacter");
    // Three refusals at confirm: empty, below 3 and above 16 characters. A refusal here puts a
    // text in the body but leaves the button on, whereas the listener switches it off.
    for (const auto& [name, body] : std::vector<std::pair<std::string, std::string>>{
             {"", "key_tryProperUsername"},
             {"ab", "key_minimum3key_CharactersRequired"},
             {std::string(17, 'b'), "key_Maximum16key_Charactersallowed"}}) {
        popup->m_UsernameField->SetTextWithoutNotify(name);
        popup->UpdateUsernameBtnClicked();
        EXPECT_EQ(popup->m_BodyText->text(), body);
        EXPECT_TRUE(popup->m_BtnDone->interactable()) << "the done button stays clickable";
    }
    // Its 7 letters pass the length and character checks, so being equal to AccountUsername is
    // what stops it.
    popup->m_UsernameField->SetTextWithoutNotify("Current");
    popup->UpdateUsernameBtnClicked();
    EXPECT_TRUE(confirmed.empty()) << "the account's own name renames nothing";
    // Three characters is the shortest name accepted, right next to the refused "ab". It is also
    // the one name in this test that reaches the callback.
    popup->m_UsernameField->SetTextWithoutNotify("abc");
    popup->UpdateUsernameBtnClicked();
    EXPECT_EQ(confirmed, std::vector<std::string>{"abc"});
}

}  // namespace
