/*
 * Builds the store's widgets in the engine's world and checks the text, colours and active flags
 * they end up with: the offer countdown, the price button, the button spawner, the bottom bar and
 * its tiles. Some widgets are put together by hand from bare objects, others come from builders of
 * the base fixture. Bar tests that need named tiles start from FilledBar, which also routes the
 * bar's press event into the shared pressed list; Press then fires a tile's own button, so that
 * the bar's wiring is exercised too.
 */
#include "StoreScreensTest.h"
#include "arsenal/ExclusiveDataItem.h"
#include "arsenal/PaidObjectData.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "menu/services/NotificationBadgeHandler.h"
#include "menu/widgets/ColorManager.h"
#include "store/BottomBarController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/ConsumableContainer.h"
#include "store/ItemContainer.h"
#include "store/OffertagHandler.h"
#include "store/SingleImageContainer.h"
#include "store/StoreUIController.h"

namespace {

using storetest::StoreScreensTest;

// GoogleTest constructs a new fixture for each test, so pressed starts empty every time; bars
// filled within one test share it.
class StoreWidgetsTest : public StoreScreensTest {
protected:
    /// The bar filled with `names.size()` tiles renamed in order.
    BottomBarController* FilledBar(const std::vector<std::string>& names) {
        // The tiles are spawned from one template and renamed only afterwards. The names reach the
        // press event and also mark the premium tile, so renaming has to come before the first
        // press.
        auto* bar = Bar(nullptr);
        bar->SetUpBottomBar("Tile", static_cast<int>(names.size()), 0, true, true);
        for (std::size_t i = 0; i < names.size(); ++i) bar->SpawnedObjects()[i]->SetName(names[i]);
        bar->ButtonPressEvent.Subscribe(this, 0, [this](const std::string& n) { pressed.push_back(n); });
        return bar;
    }
    // Goes through the tile's child named "Button" rather than raising the bar's event directly.
    // The index must belong to a spawned tile that has this child, since each step is dereferenced
    // unchecked.
    static void Press(BottomBarController* bar, int index) {
        bar->SpawnedObjects()[index]
            ->transform()
            ->Find("Button")
            ->gameObject()
            ->GetComponent<engine::Button>()
            ->Press();
    }
    // Reads the marker child's own active flag, which does not depend on whether its parents are
    // active.
    static bool Selected(BottomBarController* bar, int index) {
        return bar->SpawnedObjects()[index]->transform()->Find("Selected")->gameObject()->activeSelf();
    }
    std::vector<std::string> pressed;
};

TEST_F(StoreWidgetsTest, OfferTagCountsDownOnceASecondAndStopsAtZero) {
    auto* go = engine::GameObject::Create("Tag");
    auto* tag = go->AddComponent<OffertagHandler>();
    auto* textGo = engine::GameObject::Create("Timer");
    tag->m_timerText = textGo->AddComponent<engine::Text>();
    tag->SetTimerValue(65.0f);
    // No frame has run yet and 65 seconds already reads 01:04, so the first second is taken off
    // within SetTimerValue.
    EXPECT_EQ(tag->m_timerText->text(), "01:04");
    std::vector<std::string> seen{tag->m_timerText->text()};
    for (int second = 0; second < 70; ++second) {
        // Sixty frames of 1/60 s make one second of game time, and 70 rounds outlast the 64
        // seconds left. Only a changed text is stored, so seen holds one entry per displayed
        // value.
        Frames(60, 1.0 / 60.0);
        if (seen.back() != tag->m_timerText->text()) seen.push_back(tag->m_timerText->text());
    }
    // The values run from 64 down to 1, which makes 64 texts including the one stored before the
    // loop. The last text stays at 00:01 while the repeating call ends.
    ASSERT_EQ(seen.size(), 64u);
    EXPECT_EQ(seen[1], "01:03");
    EXPECT_EQ(seen.back(), "00:01");
    EXPECT_FALSE(tag->IsInvoking("RefreshTime"));

    // An offer text, as given or localised.
    tag->m_offerText = engine::GameObject::Create("Offer")->AddComponent<engine::Text>();
    tag->SetOffer("SALE 20%", false);
    EXPECT_EQ(tag->m_offerText->text(), "SALE 20%");
}

TEST_F(StoreWidgetsTest, DiscountButtonTruncatesAndShowsTheColouredOff) {
    // The reduced price is price * (100 - discount) / 100 with the fraction dropped: 999 at 15
    // gives 849.15 and shows 849, while 1 at 99 gives 0.01 and shows 0.
    struct Case {
        int price;
        float discount;
        std::string reduced, rate;
    } cases[] = {
        {80, 12.5f, "70", "12.5%<color=#FFFFFFFF>OFF</color>"},
        {1000, 25.0f, "750", "25%<color=#FFFFFFFF>OFF</color>"},
        {999, 15.0f, "849", "15%<color=#FFFFFFFF>OFF</color>"},
        {1, 99.0f, "0", "99%<color=#FFFFFFFF>OFF</color>"},
        {20, 20.0f, "16", "20%<color=#FFFFFFFF>OFF</color>"},
        // The shortest text that reads back as the same percent, not six significant digits.
        {100, 12.345679f, "87", "12.345679%<color=#FFFFFFFF>OFF</color>"},
    };
    for (const auto& c : cases) {
        auto* go = PriceButton("Discntbtn", nullptr);
        auto* button = go->GetComponent<ButtonController>();
        button->SetButton(CurrencyItem(eCurrencyType::GRIND, c.price), c.discount);
        EXPECT_EQ(button->m_originalPrice->text(), std::to_string(c.price));
        EXPECT_EQ(button->m_newPrice->text(), c.reduced) << c.price << " at " << c.discount;
        EXPECT_EQ(button->m_discountRate->text(), c.rate);
        EXPECT_EQ(button->m_newPrice->color, ColorManager::Palette().Grey_Color);
    }
    // Currency look follows the currency; a store product's form keeps it.
    auto* go = PriceButton("Buybtn", nullptr);
    auto* button = go->GetComponent<ButtonController>();
    // Without a discount the new price is the full price, and the same button is reused below to
    // show that a later call replaces the earlier currency's colour.
    button->SetButton(CurrencyItem(eCurrencyType::PREMIUM, 30));
    EXPECT_EQ(button->m_newPrice->text(), "30");
    EXPECT_EQ(button->m_newPrice->color, ColorManager::Palette().Yellow_Color);
    button->SetButton(CurrencyItem(eCurrencyType::INTEL, 5), 0.0f, true);
    EXPECT_EQ(button->m_newPrice->color, ColorManager::Palette().TextBlue_Color);
    button->SetIAPButton("$4.99");
    EXPECT_EQ(button->m_IapPrice->text(), "$4.99");
    // The store product form hides the in-game price and its icon, while the original price keeps
    // the blue left by the INTEL call before it.
    EXPECT_FALSE(button->m_newPrice->gameObject()->activeSelf());
    EXPECT_FALSE(button->m_currencyIcon->gameObject()->activeSelf());
    EXPECT_EQ(button->m_originalPrice->color, ColorManager::Palette().TextBlue_Color);
}

TEST_F(StoreWidgetsTest, InstigatorSpawnsOneButtonByNameAndReportsItsPress) {
    auto* instigator = Instigator(nullptr);
    int presses = 0;
    instigator->ButtonPressEvent.Subscribe(this, 1, [&] { ++presses; });
    // An unknown name spawns nothing and leaves the handle empty, which the next property call has
    // to tolerate.
    instigator->SpawnButton("NoSuchButton");
    EXPECT_FALSE(instigator->m_spawnedBtnGO);
    instigator->SetButtonProps(CurrencyItem(eCurrencyType::GRIND, 5));  // nothing spawned: nothing happens
    instigator->SpawnButton("Buybtn");
    ASSERT_TRUE(instigator->m_spawnedBtnGO);
    EXPECT_EQ(instigator->m_spawnedBtnGO->name(), "Buybtn");
    EXPECT_EQ(instigator->m_spawnedBtnGO->transform()->parent(), instigator->transform());
    // The text overload writes to the original price label, in green; the key itself appears as
    // the text here.
    instigator->SetButtonProps("key_getWeapon", false);
    EXPECT_EQ(instigator->m_spawnedBtnController->m_originalPrice->text(), "key_getWeapon");
    EXPECT_EQ(instigator->m_spawnedBtnController->m_originalPrice->color, ColorManager::GreenColor());
    instigator->m_spawnedButton->Press();
    EXPECT_EQ(presses, 1);
    // The copied handle outlives the instigator's own field, so its turning false after Clear
    // proves that the object was destroyed and not merely that the field was reset.
    auto button = instigator->m_spawnedBtnGO;
    instigator->Clear();
    EXPECT_FALSE(button) << "destroyed at once";
    EXPECT_TRUE(instigator->ButtonPressEvent.empty());
}

TEST_F(StoreWidgetsTest, PressesSelectOnceIgnoreComingSoonAndRepeatThePremiumTile) {
    auto* bar = FilledBar({"a", "b", "key_premium", "soon"});
    // Marks the fourth tile as coming soon through its flag; its name plays no part in the press
    // being ignored.
    bar->SpawnedObjects()[3]->GetComponent<ItemContainer>()->m_isdummyButton = true;
    Press(bar, 0);
    Press(bar, 0);  // already selected: no event
    Press(bar, 3);  // coming soon: nothing
    Press(bar, 2);
    Press(bar, 2);
    Press(bar, 1);
    // Six presses give four events: the second press of "a" and the press of "soon" are dropped,
    // while the premium tile reports both times because it never counts as already selected.
    EXPECT_EQ(pressed, (std::vector<std::string>{"a", "key_premium", "key_premium", "b"}));
    EXPECT_FALSE(Selected(bar, 0));
    EXPECT_TRUE(Selected(bar, 1));
    EXPECT_FALSE(Selected(bar, 2)) << "the premium tile never becomes selected";
    EXPECT_EQ(bar->SpawnedObjects()[1]->GetComponent<ItemContainer>()->m_header->color,
              ColorManager::GreenColor());
    // Selecting "b" has to undo the look of "a" as well: its header returns to orange and its
    // marker goes off.
    EXPECT_EQ(bar->SpawnedObjects()[0]->GetComponent<ItemContainer>()->m_header->color,
              ColorManager::OrangeColor());
    EXPECT_EQ(*bar->m_buttonName, "b");

    bar->Clear();
    // Clear removes the tiles and also forgets the selected name, so no selection carries over to
    // the next filling.
    EXPECT_TRUE(bar->SpawnedObjects().empty());
    EXPECT_FALSE(bar->m_buttonName);
}

TEST_F(StoreWidgetsTest, TilesAreSizedForTheScreenShapeAndUseTheRequestedLayout) {
    struct Case {
        int width, height;
        // The width depends on the ratio of width to height, not on the pixel count: 1400 / 1000 =
        // 1.4 already gets 320, while 1399 / 1000 = 1.399 still gets 255.
        float tile;
    } cases[] = {{1280, 960, 255.0f}, {1920, 1080, 320.0f}, {1400, 1000, 320.0f}, {1399, 1000, 255.0f}};
    for (const auto& c : cases) {
        // The screen shape is set before the bar is built, as the tile width is chosen while the
        // bar is set up.
        engine::Screen::SetSize(c.width, c.height);
        auto* bar = Bar(nullptr);
        bar->SetUpBottomBar("Tile", 2, 1, false, true);
        ASSERT_EQ(bar->SpawnedObjects().size(), 2u);
        EXPECT_EQ(bar->SpawnedObjects()[0]->GetComponent<engine::LayoutElement>()->preferredWidth(), c.tile)
            << c.width << "x" << c.height;
        EXPECT_EQ(bar->SpawnedObjects()[1]->transform()->parent(), bar->m_layoutObject2->transform());
    }
    auto* bar = Bar(nullptr);
    // A template name that cannot be found leaves the bar empty despite the requested count of 3.
    bar->SetUpBottomBar("Missing", 3, 0, true, true);
    EXPECT_TRUE(bar->SpawnedObjects().empty());
}

TEST_F(StoreWidgetsTest, ArrowsStayHiddenForFourTilesAndFollowThePositionBeyond) {
    auto* bar = FilledBar({"a", "b", "c", "d"});
    // The middle of the scroll range would show both arrows on a longer bar, so with four tiles it
    // is the count that keeps them hidden.
    bar->OnValueChange({0.5f, 0.0f});
    EXPECT_FALSE(bar->m_leftArrow->activeSelf());
    EXPECT_FALSE(bar->m_rightArrow->activeSelf());
    auto* more = FilledBar({"a", "b", "c", "d", "e"});
    more->OnValueChange({0.5f, 0.0f});
    EXPECT_TRUE(more->m_leftArrow->activeSelf());
    EXPECT_TRUE(more->m_rightArrow->activeSelf());
    // Close to either end the arrow pointing that way goes: 0.05 hides the left one, 0.95 hides
    // the right one and brings the left one back.
    more->OnValueChange({0.05f, 0.0f});
    EXPECT_FALSE(more->m_leftArrow->activeSelf());
    more->OnValueChange({0.95f, 0.0f});
    EXPECT_FALSE(more->m_rightArrow->activeSelf());
    EXPECT_TRUE(more->m_leftArrow->activeSelf());
    more->Clear();
    EXPECT_FALSE(more->m_leftArrow->activeSelf());
}

TEST_F(StoreWidgetsTest, ComingSoonTilesIgnorePressesAndHideTheirParts) {
    auto* go = engine::GameObject::Create("Tile");
    auto* tile = go->AddComponent<ConsumableContainer>();
    // Collects the addresses of the image fields so that one loop can give each its own object.
    // The header is left unset until later, so SetToComingSoon runs without it.
    for (auto* part :
         {&tile->m_mainImage, &tile->m_bgImage, &tile->m_ring, &tile->m_haImage, &tile->m_laImage})
        *part = engine::GameObject::Create("Part")->AddComponent<engine::Image>();
    tile->m_headingText = engine::GameObject::Create("Heading")->AddComponent<engine::Text>();
    tile->SetToComingSoon();
    EXPECT_TRUE(tile->m_isdummyButton);
    EXPECT_EQ(tile->m_headingText->text(), "key_comingsoon");
    EXPECT_FALSE(tile->m_mainImage->gameObject()->activeSelf());
    EXPECT_FALSE(tile->m_ring->gameObject()->activeSelf());
    // The toggle colours the header too, so an existing image is lent to it for this check.
    tile->m_header = tile->m_bgImage;
    tile->ToggleActiveState(false);
    EXPECT_EQ(tile->m_mainImage->color, ColorManager::Palette().Grey_Color);
    tile->ToggleActiveState(true);
    EXPECT_EQ(tile->m_header->color, ColorManager::Palette().White_Color);

    auto* single = engine::GameObject::Create("Single")->AddComponent<SingleImageContainer>();
    single->m_lowAlt = engine::GameObject::Create("LA")->AddComponent<engine::Image>();
    single->SetToComingSoon();  // missing parts are skipped
    EXPECT_TRUE(single->m_isdummyButton);
    EXPECT_FALSE(single->m_lowAlt->gameObject()->activeSelf());
}

}  // namespace
