/*
 * Checks the small menu popups and helpers: score formatting, the settings switches, the help
 * pager, the weapon recommendation and the support screen. Most tests build the component in code
 * and set its references by hand, while the switch test loads the real settings prefab and so also
 * checks that its references are bound. The support test goes through the popup service and reads
 * its history to see what is still open. The score tests change the process-wide locale and must
 * put it back.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>

#include "MenuFixture.h"
#include "core/foundations/LocalizationManager.h"
#include "menu/popups/HelpPopUp.h"
#include "menu/popups/ScoreUpdater.h"
#include "menu/popups/SuggestiveSystemPopup.h"
#include "menu/popups/SupportScreenPopUp.h"
#include "menu/popups/ToggleOnOffButton.h"

namespace {

using engine::GameObject;
using G = TypeInfoScript::WeaponGroup;

class SmallPopupsTest : public menutest::MenuTest {};

TEST_F(SmallPopupsTest, ScoresAreWholeNumbersGroupedByThree) {
    // Fractions are cut towards zero, not rounded: 1234567.9 keeps its 7, and -2500.7 becomes
    // -2,500 where rounding down would give -2,501. 100000 checks that a full leading group gets
    // no separator in front.
    struct {
        double amount;
        const char* text;
    } cases[] = {{1234567.9, "1,234,567"}, {0.4, "0"},          {0, "0"},           {999, "999"},
                 {1000, "1,000"},          {100000, "100,000"}, {-2500.7, "-2,500"}};
    for (const auto& c : cases) EXPECT_EQ(ScoreUpdater::FormatText(c.amount), c.text) << c.amount;
}

/// A locale whose digit groups are separated by a dot, as in much of Europe.
struct DotGroups : std::numpunct<char> {
    // Only the separator is overridden. The standard base facet defines no digit grouping, so
    // "1.234.567" can come out only if FormatText forms the groups of three itself.
    char do_thousands_sep() const override { return '.'; }
};

TEST_F(SmallPopupsTest, ScoresTakeTheGroupSeparatorOfTheLocale) {
    // The new locale takes ownership of the facet, so it is not deleted here. The global locale
    // affects the whole process; both results are stored and the old locale restored before
    // anything is checked.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DotGroups));
    const std::string dotted = ScoreUpdater::FormatText(1234567.9);
    const std::string small = ScoreUpdater::FormatText(999);
    std::locale::global(previous);
    EXPECT_EQ(dotted, "1.234.567");
    EXPECT_EQ(small, "999");
    // Shows that the separator is looked up on each call and not remembered from the dotted run.
    EXPECT_EQ(ScoreUpdater::FormatText(1234567.9), "1,234,567") << "back in the classic locale";
}

TEST_F(SmallPopupsTest, TheSettingsSwitchesSlideTheirKnobBetweenTheirMarkers) {
    engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
    // The template itself, as loaded: its references are bound by the switch's own field names.
    auto* popup = engine::Resources::Load<GameObject>("Prefabs/Menu/SettingsPopup");
    ASSERT_NE(popup, nullptr);
    // The argument includes switches on inactive objects, which a loaded template may well
    // contain.
    const auto switches = popup->GetComponentsInChildren<ToggleOnOffButton>(true);
    ASSERT_EQ(switches.size(), 6u);
    for (auto* toggle : switches) {
        SCOPED_TRACE(toggle->gameObject()->name());
        // The references are dereferenced below, so an unbound one has to end the test here; the
        // trace names the switch concerned.
        ASSERT_TRUE(toggle->m_circleIconRefForOnOff && toggle->m_bgIconRef && toggle->m_onText &&
                    toggle->m_offText && toggle->m_rightPositionOfCircleForOnIndication &&
                    toggle->m_leftPositionOfCircleForOffIndication);
        auto* knob = toggle->m_circleIconRefForOnOff->rectTransform();
        // Test-owned marker positions keep the checks independent of the prefab's layout. 31 and
        // -29 are not mirror images, so a knob that merely flipped its sign would be caught.
        toggle->m_rightPositionOfCircleForOnIndication->SetAnchoredPosition({31, 2});
        toggle->m_leftPositionOfCircleForOffIndication->SetAnchoredPosition({-29, 2});
        toggle->isOn = true;
        // The state comes from isOn, which must be set first. The argument only says whether the
        // background colour is to be updated as well.
        toggle->OnToggleValueChanged(true);
        EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(31, 2));
        EXPECT_TRUE(toggle->m_onText->enabled());
        EXPECT_FALSE(toggle->m_offText->enabled());
        EXPECT_EQ(toggle->m_bgIconRef->color, toggle->m_toggleOnColor);
        toggle->isOn = false;
        toggle->OnToggleValueChanged(false);
        EXPECT_EQ(knob->anchoredPosition(), engine::Vector2(-29, 2));
        EXPECT_FALSE(toggle->m_onText->enabled());
        EXPECT_TRUE(toggle->m_offText->enabled());
        EXPECT_EQ(toggle->m_bgIconRef->color, toggle->m_toggleOnColor) << "the colour stays unless asked";
        // Still off, but now with the colour requested: the background finally changes from the on
        // colour to the off colour.
        toggle->OnToggleValueChanged(true);
        EXPECT_EQ(toggle->m_bgIconRef->color, toggle->m_toggleOffColor);
    }
}

TEST_F(SmallPopupsTest, TheHelpPagerStopsAtBothEnds) {
    auto* go = GameObject::Create("Help");
    // Wired while inactive, because becoming active is what loads the first picture and sets up
    // the dots.
    go->SetActive(false);
    auto* help = go->AddComponent<HelpPopUp>();
    auto* image = GameObject::Create("Image")->AddComponent<engine::Image>();
    help->m_helpPopUpImageRef = image;
    auto* dots = GameObject::Create("Dots");
    auto* pips = dots->AddComponent<PipController>();
    pips->m_pip = GameObject::Create("Dot");
    help->m_pipController = pips;
    // Owns the sprites for the length of the test; the popup is handed their addresses, which stay
    // valid when this vector grows.
    std::vector<std::unique_ptr<engine::Sprite>> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(engine::Sprite::Create(engine::Rect(0, 0, 1, 1)));
        help->m_helpSectionImages.push_back(pictures.back().get());
    }
    go->SetActive(true);
    EXPECT_EQ(image->sprite.get(), pictures[0].get());
    EXPECT_EQ(pips->m_index, 0);
    help->LoadPreviousImage();
    EXPECT_EQ(help->m_currentImageIndex, 0);
    // One step more than there are pictures: the index goes 1, 2 and then stays at 2 instead of
    // wrapping to 0.
    for (int i = 0; i < 3; ++i) help->LoadNextImage();
    EXPECT_EQ(help->m_currentImageIndex, 2);
    EXPECT_EQ(pips->PipCount(), 3);
    EXPECT_EQ(pips->m_index, 2) << "the third dot";
    EXPECT_EQ(image->sprite.get(), pictures[2].get());
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(help->m_currentImageIndex, 0) << "shown again from the first picture";

    // No pictures, image or dots are set here, so paging must leave the index at 0 without using
    // any of them.
    auto* empty = GameObject::Create("Empty")->AddComponent<HelpPopUp>();
    empty->LoadNextImage();
    EXPECT_EQ(empty->m_currentImageIndex, 0);
}

TEST_F(SmallPopupsTest, TheRecommendationShowsTheUpgradeOrTheWeaponOfItsGroup) {
    auto* go = GameObject::Create("Suggest");
    auto* popup = go->AddComponent<SuggestiveSystemPopup>();
    for (const char* name : {"Upgrade", "Weapon"})
        GameObject::Create(name)->transform()->SetParent(go->transform());
    // The containers are looked up by path, so they have to be parented under "Suggest" first.
    popup->m_UpgradeContainer = GameObject::Find("Suggest/Upgrade");
    popup->m_WeaponContainer = GameObject::Find("Suggest/Weapon");
    popup->m_WeaponBombImage = GameObject::Create("Bomb")->AddComponent<engine::Image>();
    popup->m_WeaponAMRImage = GameObject::Create("AMR")->AddComponent<engine::Image>();
    popup->m_contentForPopup = GameObject::Create("Content")->AddComponent<engine::Text>();
    popup->SetPopupInfo(true, G::None);
    EXPECT_TRUE(popup->m_UpgradeContainer->activeSelf());
    EXPECT_FALSE(popup->m_WeaponContainer->activeSelf());
    // Compared with the translation of the key, not a fixed sentence, so the check holds in
    // whichever language is active.
    EXPECT_EQ(popup->m_contentForPopup->text(),
              LocalizationManager::GetTranslation("key_Upgraderecommended"));
    struct {
        G group;
        bool bomb, amr;
    } cases[] = {{G::AMR, false, true}, {G::Bomb, true, false}, {G::Cannon, false, false}};
    for (const auto& c : cases) {
        popup->SetPopupInfo(false, c.group);
        EXPECT_FALSE(popup->m_UpgradeContainer->activeSelf());
        EXPECT_TRUE(popup->m_WeaponContainer->activeSelf());
        EXPECT_EQ(popup->m_WeaponBombImage->gameObject()->activeSelf(), c.bomb);
        EXPECT_EQ(popup->m_WeaponAMRImage->gameObject()->activeSelf(), c.amr);
    }
}

TEST_F(SmallPopupsTest, TheForumButtonClosesThePopupBeforeOpeningTheForum) {
    Popup("SupportButtonPopUp", "SupportScreenPopUp", 2);
    LoadMenu();
    // The cast gives null if another popup type, or none, was activated, and the assertion then
    // stops the test before it is used.
    auto* support = dynamic_cast<SupportScreenPopUp*>(Service().ActivatePopup("SupportButtonPopUp"));
    ASSERT_TRUE(support);
    support->EventPrivacyPolicyBtnClicked();
    EXPECT_TRUE(Logged(support->m_privacyPolicyUrl));
    // Opening the privacy policy leaves the popup in the history, whereas the forum button below
    // takes it out.
    EXPECT_EQ(Service().popUpHistory.size(), 1u);
    support->EventForumBtnClicked();
    EXPECT_TRUE(Service().popUpHistory.empty());
    EXPECT_TRUE(Logged(support->m_forumUrl));
}

}  // namespace
