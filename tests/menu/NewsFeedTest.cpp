/*
 * Checks news cards and the actions behind them, from the action's JSON text to the screen it ends
 * on. One path hands the parsed text straight to the controller's click handler and looks at the
 * active screen, the store tab and the open popups. The other builds cards from feed entries and
 * turns them by tap, close button or focus event. The card holds the request to flip while the
 * controller holds which side is up, so the flip tests read both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MenuFixture.h"
#include "engine/platform/Application.h"
#include "menu/news/NewsFeedController.h"
#include "menu/news/NewsFeedUIItem.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/RolloutGroup.h"

using namespace menutest;

namespace {

/// The menu with a store screen that has its navigation sub-screen, and a news controller with a card
/// template.
class NewsFeedTest : public MenuTest {
protected:
    // The lookups at the end find objects by name, so they must come after LoadMenu has built
    // them. The JSON fragment begins with a comma because it continues a list. Its refs are paths
    // from the root, so renaming Card or Button means changing the refs as well.
    void SetUp() override {
        MenuTest::SetUp();
        Popup("SettingsPopup", "PopUp", 2);
        LoadMenu(true, R"(,{"name":"UIGUIStoreScreen","components":[{"type":"BaseUIController",
            "m_templates":[{"ref":"/UIGUIStoreScreen/StoreNavigationScreen"}]}],
            "children":[{"name":"StoreNavigationScreen","active":false}]},
          {"name":"News","components":[{"type":"NewsFeedController","m_newsUIItem":{"ref":"/News/Card","component":"NewsFeedUIItem"}}],
            "children":[{"name":"Card","active":false,"components":[{"type":"NewsFeedUIItem",
              "m_button":{"ref":"/News/Card/Button","component":"Button"}}],
              "children":[{"name":"Button","components":[{"type":"Button"}],"children":[{"name":"Label","components":[{"type":"Text"}]}]}]}]})");
        controller = engine::GameObject::Find("News")->GetComponent<NewsFeedController>();
        // The store screen is a top-level screen of the root.
        auto* root = engine::GameObject::Find("Canvas")->GetComponent<Mainscript>();
        root->m_templates.push_back(engine::GameObject::Find("UIGUIStoreScreen"));
    }
    std::shared_ptr<KVPlugins::NewsFeed> Entry(const std::string& callOfAction) {
        auto e = KVPlugins::NewsFeed::Create(nlohmann::json{{"feedId", 1}, {"position", 1}});
        if (e) e->callOfAction = callOfAction;
        return e;
    }
    // Searches hidden objects too, which also finds the inactive template, so the template is left
    // out by its name Card. A copy that kept that exact name would be missed.
    std::vector<NewsFeedUIItem*> Cards() {
        std::vector<NewsFeedUIItem*> out;
        for (auto* c : controller->GetComponentsInChildren<NewsFeedUIItem>(true))
            if (c->gameObject()->name() != "Card") out.push_back(c);
        return out;
    }
    NewsFeedController* controller = nullptr;
};

TEST_F(NewsFeedTest, StoreCardsOpenTheStoreOnTheTabOfTheirKind) {
    const std::pair<int, int> kinds[] = {{7, 0}, {6, 1}, {8, 2}, {10, 3}, {9, 4}};  // call type, tab
    for (auto [call, tab] : kinds) {
        auto cta = NewsFeedController::SetupCallToAction(R"({"m_callType":)" + std::to_string(call) + "}");
        ASSERT_TRUE(cta);
        // -1 lies outside the tabs 0 to 4, so a click that leaves the selection alone fails
        // instead of passing on an old value.
        engine::FindObjectOfType<UIManager>()->m_selectedIndex = -1;
        controller->OnClickCallToActionBtn(cta, nullptr);
        EXPECT_EQ(engine::FindObjectOfType<UIManager>()->m_selectedIndex, tab) << call;
        EXPECT_EQ(Mainscript::ActiveScreen, "UIGUIStoreScreen");
        EXPECT_TRUE(engine::GameObject::Find("UIGUIStoreScreen/StoreNavigationScreen"));
    }
    controller->OnClickCallToActionBtn(NewsFeedController::SetupCallToAction(R"({"m_callType":5})"), nullptr);
    EXPECT_EQ(OpenCopies(), (std::vector<std::string>{"SettingsPopup(Clone)"}));
}

TEST_F(NewsFeedTest, LinksOpenOnlyWebPagesAndUnreadableActionsOfferNoButton) {
    controller->OnClickCallToActionBtn(
        NewsFeedController::SetupCallToAction(R"({"m_callType":11,"m_linkURL":"file:///etc/passwd"})"),
        nullptr);
    EXPECT_TRUE(Logged("not a web address"));
    // The same call type 11 now carries an upper-case scheme, which must be accepted. The refusal
    // above may still be in the log, so the check looks for the message together with the start of
    // this address.
    controller->OnClickCallToActionBtn(
        NewsFeedController::SetupCallToAction(R"({"m_callType":11,"m_linkURL":"HTTPS://127.0.0.1/news"})"),
        nullptr);
    EXPECT_FALSE(Logged("not a web address: HTTPS"));

    EXPECT_EQ(NewsFeedController::SetupCallToAction(""), nullptr);
    EXPECT_EQ(NewsFeedController::SetupCallToAction("{not json"), nullptr);
    controller->Initialize({Entry("{not json"), Entry(R"({"m_callType":13,"m_callToActionText":"Thanks"})")});
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->m_callToAction, nullptr);
    controller->FlipSideUp(cards[0]);
    EXPECT_FALSE(cards[0]->m_button->gameObject()->activeSelf()) << "no action, no button";
    cards[0]->OnClickBtn();  // nothing to run
    EXPECT_EQ(cards[1]->m_callToActionText, nullptr);
    // The card template names no m_callToActionText, so the label is reached through the button's
    // child. It reads Done although the action's own text is Thanks.
    EXPECT_EQ(cards[1]->m_button->GetComponentInChildren<engine::Text>(true)->text(), "Done");
    controller->FlipSideUp(cards[1]);
    EXPECT_TRUE(cards[1]->m_button->gameObject()->activeSelf());
    cards[1]->OnClickBtn();
    EXPECT_TRUE(cards[1]->m_shouldFlip) << "Close turns the card back";
}

TEST_F(NewsFeedTest, ATappedCardTurnsToItsBackAndStops) {
    controller->Initialize({Entry(R"({"m_callType":0})")});
    auto* card = Cards().front();
    Frames(2);
    card->OnClick();
    // Steps one frame at a time until the card clears its flag. The cap of 240 frames turns a card
    // that never stops into a failed check rather than a hang.
    for (int i = 0; i < 240 && card->m_shouldFlip; ++i) Frames(1);
    EXPECT_FALSE(card->m_shouldFlip);
    EXPECT_NEAR(card->transform()->localEulerAngles().y, 180.0f, 0.5f);
    EXPECT_FALSE(controller->m_isRightSideUp) << "it passed the edge-on angle at 270";
}

// The row's out-of-focus event names the card that leaves the focus; a turned card turns back, one showing
// its front stays.
TEST_F(NewsFeedTest, ATurnedCardLeavingTheRowsFocusTurnsBack) {
    auto* row = engine::GameObject::Create("Row");
    auto* rollout = row->AddComponent<RolloutGroup>();
    // Set before Initialize so that the cards are made under the row, where the search below looks
    // for them; Cards() searches under the controller instead.
    controller->m_parentContentPanel = row;
    controller->Initialize({Entry(R"({"m_callType":0})")});
    Frames(2);
    auto cards = row->GetComponentsInChildren<NewsFeedUIItem>(true);
    ASSERT_EQ(cards.size(), 1u);
    auto* card = cards.front();
    rollout->SpecificOutOfFocus.Invoke(card->gameObject());
    EXPECT_FALSE(card->m_shouldFlip) << "its front shows";
    card->OnClick();
    for (int i = 0; i < 240 && card->m_shouldFlip; ++i) Frames(1);
    // The second event tests something new only if the back is showing, so that is asserted before
    // it is sent.
    ASSERT_FALSE(controller->m_isRightSideUp);
    rollout->SpecificOutOfFocus.Invoke(card->gameObject());
    EXPECT_TRUE(card->m_shouldFlip);
}

}  // namespace
