/*
 * Checks the credits popup, the localised legal label and the scroll list builder on small
 * hand-made hierarchies, then opens the shipped credits popup through the menu's popup service.
 * The hand-made cases share one pattern: the object is kept inactive while components and fields
 * are put in place, and activating it starts the code under test. Layout and scrolling need frames
 * to run before the results can be read.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "menu/popups/CreateScrollList.h"
#include "menu/popups/CreditsScreenPopUp.h"
#include "menu/popups/LegalInfoPopUpLocalize.h"
#include "menu/popups/UISampleBtnTemplate.h"
#include "support/EngineTest.h"

namespace {

class InfoPopupsTest : public testsupport::EngineTest {
protected:
    // Creates an object that has a RectTransform from the start, which the cast below relies on. A
    // null parent leaves it at the root. The size is set after parenting, so it applies relative
    // to the final parent.
    static engine::GameObject* Rect(const char* name, engine::GameObject* parent, engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
        if (parent) go->transform()->SetParent(parent->transform(), false);
        dynamic_cast<engine::RectTransform*>(go->transform())->SetSizeDelta(size);
        return go;
    }
};

TEST_F(InfoPopupsTest, TheCreditsShowVersionAndTitleAndSizeTheRollBeforeItStartsOver) {
    auto* popup = Rect("CreditsButtonPopUp", nullptr, {400, 300});
    popup->SetActive(false);
    auto* credits = popup->AddComponent<CreditsScreenPopUp>();
    credits->m_txtVersionNumber = Rect("Version", popup, {})->AddComponent<engine::Text>();
    credits->m_titleForPopup = Rect("Title", popup, {})->AddComponent<engine::Text>();
    credits->m_contentForPopup = Rect("Body", popup, {})->AddComponent<engine::Text>();
    credits->m_contentForPopup->SetText("template text");
    auto* content = Rect("Content", popup, {100, 10});
    Rect("Line1", content, {50, 20});
    // Line2 sits one level deeper than Line1, which shows that the size is summed over all
    // descendants and not just over direct children.
    Rect("Line2", Rect("Group", content, {30, 5}), {10, 40});
    credits->m_scrollContent = dynamic_cast<engine::RectTransform*>(content->transform());
    credits->m_scrollContentSpaceOffset = 2;
    auto* roll = popup->AddComponent<VerticalHorizontalTransition>();
    roll->m_scrollBar = Rect("Bar", popup, {})->AddComponent<engine::Scrollbar>();
    // With no speed of its own the bar would stay at the 0.5 set next, so a later 1 can only come
    // from the popup resetting it.
    roll->m_speed = 0;
    roll->m_scrollBar->SetValue(0.5f);
    credits->m_verticalTransition = roll;
    popup->SetActive(true);
    Frames(1);
    EXPECT_EQ(credits->m_txtVersionNumber->text(), "key_versionNo " + engine::Application::version());
    EXPECT_EQ(credits->m_titleForPopup->text(), "KEY_About");
    // The template's text is cleared rather than left showing under the title.
    EXPECT_EQ(credits->m_contentForPopup->text(), "");
    // One frame after activation the content still has its original size; the sum is applied in a
    // later frame.
    EXPECT_EQ(credits->m_scrollContent->sizeDelta(), engine::Vector2(100, 10)) << "sized a frame later";
    Frames(2);
    // 100+100+50+30+10 wide; 10+(10+2)+(20+2)+(5+2)+(40+2) high.
    EXPECT_EQ(credits->m_scrollContent->sizeDelta(), engine::Vector2(290, 93));
    EXPECT_FLOAT_EQ(roll->m_scrollBar->value(), 1.0f) << "put at 0, and the roll starts over at 1";
}

TEST_F(InfoPopupsTest, ALegalLabelTakesTheDeviceLanguageElseEnglishElseKeepsItsText) {
    using L = engine::SystemLanguage;
    struct Case {
        L device;
        std::vector<LegalInfoPopUpLocalize::TextSetting> config;
        std::string shown;
    };
    // In the second case English is chosen although German is listed first, so the fallback goes
    // by language and not by position. Without English the label keeps the text it had.
    const std::vector<Case> cases = {
        {L::German, {{L::English, "Accept"}, {L::German, "Annehmen"}}, "Annehmen"},
        {L::Japanese, {{L::German, "Annehmen"}, {L::English, "Accept"}}, "Accept"},
        {L::Japanese, {{L::German, "Annehmen"}}, "template"},
    };
    for (const auto& c : cases) {
        // Set before the label is activated, as that is when it picks its text.
        engine::Application::SetSystemLanguage(c.device);
        auto* go = engine::GameObject::Create("Label");
        go->SetActive(false);
        go->AddComponent<engine::Text>()->SetText("template");
        auto* label = go->AddComponent<LegalInfoPopUpLocalize>();
        label->m_Config = c.config;
        go->SetActive(true);
        EXPECT_EQ(go->GetComponent<engine::Text>()->text(), c.shown);
    }
}

TEST_F(InfoPopupsTest, AScrollListMakesOneNamedButtonPerItemThatPassesItsName) {
    auto* view = Rect("View", nullptr, {300, 300});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = Rect("Content", view, {});
    // Both layout groups sit on the same object, and the list has to leave just one of them
    // enabled, according to its direction.
    auto* horizontal = content->AddComponent<engine::HorizontalLayoutGroup>();
    auto* vertical = content->AddComponent<engine::VerticalLayoutGroup>();
    auto* fitter = content->AddComponent<engine::ContentSizeFitter>();

    // The sample stays outside the content panel, so the two children counted later are copies and
    // not the sample itself.
    auto* sample = Rect("Sample", nullptr, {});
    auto* parts = sample->AddComponent<UISampleBtnTemplate>();
    parts->m_btnnref = sample->AddComponent<engine::Button>();
    parts->m_btnChildTextref = Rect("Label", sample, {})->AddComponent<engine::Text>();
    sample->AddComponent<engine::LayoutElement>();

    auto* host = engine::GameObject::Create("List");
    host->SetActive(false);
    auto* list = host->AddComponent<CreateScrollList>();
    list->scrollViewContentPanel = content;
    list->sampleButton = sample;
    list->spacing = 8;
    list->prefferedWidth = 200;
    list->prefferedHeight = 40;
    std::vector<std::string> clicked;
    // The first item records the name it is given; the second has no callback, and pressing its
    // button must still be harmless.
    list->itemList = {{"Credits", {}, {}, [&](const std::string& n) { clicked.push_back(n); }},
                      {"Music", {}, {}, nullptr}};
    host->SetActive(true);
    Frames(1);

    EXPECT_TRUE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_FALSE(horizontal->enabled());
    EXPECT_TRUE(vertical->enabled());
    EXPECT_EQ(vertical->spacing, 8.0f);
    EXPECT_EQ(fitter->verticalFit, engine::ContentSizeFitter::FitMode::PreferredSize);
    ASSERT_EQ(content->transform()->childCount(), 2);
    auto* first = content->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(first->name(), "Credits");
    EXPECT_EQ(first->GetComponent<UISampleBtnTemplate>()->m_btnChildTextref->text(), "Credits");
    EXPECT_EQ(first->GetComponent<engine::LayoutElement>()->preferredWidth(), 200.0f);
    // The list writes the created button back into the item, so other code can reach it without
    // searching the panel.
    EXPECT_EQ(list->itemList[0].m_btnRef.get(), first->GetComponent<engine::Button>()) << "the item's button";
    first->GetComponent<engine::Button>()->Press();
    content->transform()->GetChild(1)->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(clicked, std::vector<std::string>{"Credits"}) << "an item without a call has no action";

    list->horizontalScrollList = true;
    // Setting the flag is followed by this call, which switches the scroll direction and the
    // layout groups of the list already built.
    list->SetHorizontalScrollList();
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_TRUE(horizontal->enabled());
    EXPECT_FALSE(vertical->enabled());
}

}  // namespace

#include "engine/content/Resources.h"
#include "menu/MenuFixture.h"

namespace {

// Based on the menu fixture, since opening and closing a popup by name needs its popup service.
class ShippedCreditsTest : public menutest::MenuTest {};

TEST_F(ShippedCreditsTest, TheShippedCreditsPopupOpensWithItsVersionAndClosesOnDone) {
    LoadMenu();
    // The menu is loaded first; from here on resources come from the shipped folder.
    engine::Resources::SetRoot(engine::Application::streamingAssetsPath() + "/Resources");
    auto* shipped = engine::Resources::Load<engine::GameObject>("Prefabs/Menu/CreditsButtonPopUp");
    ASSERT_NE(shipped, nullptr);
    Service().m_Popups.push_back(shipped);
    auto* credits = dynamic_cast<CreditsScreenPopUp*>(Service().ActivatePopup("CreditsButtonPopUp"));
    ASSERT_NE(credits, nullptr);
    // Leaves time for the content to be sized and for the roll to move away from its starting
    // value of 1.
    Frames(4);
    EXPECT_EQ(credits->m_txtVersionNumber->text(), "key_versionNo " + engine::Application::version());
    EXPECT_GT(credits->m_scrollContent->sizeDelta().y, 120.0f) << "three lines and their offsets";
    EXPECT_LT(credits->m_verticalTransition->m_scrollBar->value(), 1.0f) << "rolling";
    auto* done = credits->transform()->Find("Done");
    ASSERT_NE(done, nullptr);
    done->GetComponent<engine::Button>()->Press();
    // The popup closes over several frames after the press.
    Frames(30);
    EXPECT_TRUE(OpenCopies().empty());
}

}  // namespace
