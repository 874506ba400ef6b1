/*
 * Builds the pricing entries and small widget scenes that the store screen tests run on. Price
 * turns plain numbers into the text fields of a PricingItem, and SetPricing hands a map of such
 * entries to the shared pricing support. PriceButton, Instigator and Bar assemble objects by hand
 * and wire the controllers' fields to their children, keeping templates under an inactive parent.
 * The fixture also fixes the screen size and the local clock offset, which are global to the
 * engine.
 */
#include "StoreScreensTest.h"

#include "core/persistence/DateTimeText.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/services/NotificationBadgeHandler.h"
#include "store/BottomBarController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/ItemContainer.h"
#include "store/OffertagHandler.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingItemCollection.h"
#include "store/pricing/PricingPlugin.h"
#include "support/PricingSetUp.h"

namespace storetest {

using namespace std::chrono;
using KVPlugins::Pricing::PricingItem;

void StoreScreensTest::SetUp() {
    EconomyTest::SetUp();
    // With no offset between local time and UTC, the windows that Price writes as text do not
    // depend on the time zone of the machine.
    engine::WallClock::SetLocalOffset(minutes(0));
    engine::Screen::SetSize(1920, 1080);
}

void StoreScreensTest::TearDown() {
    // The size is global, so a test that changes it would otherwise pass its own value on to the
    // next.
    engine::Screen::SetSize(1920, 1080);
    EconomyTest::TearDown();
}

void StoreScreensTest::SetPricing(const std::map<std::string, std::shared_ptr<PricingItem>>& entries) {
    testsupport::SetPricing(entries);
}

std::shared_ptr<PricingItem> StoreScreensTest::Price(int premium, int grind, int intel,
                                                     const std::string& discount, double windowStartOffset,
                                                     double windowSeconds, const std::string& extra3) {
    auto item = std::make_shared<PricingItem>();
    // Prices are stored as JSON text, not as numbers: Price(0, 1000, 0) gives
    // {"premium":0,"grind":1000,"intel":0}. Zero prices are written out as well.
    item->currencies = "{\"premium\":" + std::to_string(premium) + ",\"grind\":" + std::to_string(grind) +
                       ",\"intel\":" + std::to_string(intel) + "}";
    std::map<std::string, std::optional<std::string>> extras;
    // Any text that is not empty marks the item as discounted, even "0". Without a window the
    // discount is still set, but no Extra_4 is written.
    if (!discount.empty()) {
        item->isDiscounted = true;
        item->discountAmount = discount;
    }
    if (windowSeconds > 0) {
        // The offset is in seconds from now and negative for a window that has already begun. With
        // -60 and 600 the window opened a minute ago and ends 540 s from now. Both ends are joined
        // with a semicolon in Extra_4.
        const auto start = engine::WallClock::Now() +
                           duration_cast<system_clock::duration>(duration<double>(windowStartOffset));
        const auto end = start + duration_cast<system_clock::duration>(duration<double>(windowSeconds));
        extras["Extra_4"] = DateTimeText::Format(start) + ";" + DateTimeText::Format(end);
    }
    if (!extra3.empty()) extras["Extra_3"] = extra3;
    // Set even when it is empty, so a test may dereference extrasDict and add fields of its own.
    item->extrasDict = extras;
    return item;
}

namespace {
// The object's name matters: TextOf finds a text by the name of the child that carries it.
engine::Text* AddText(engine::Transform* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go->AddComponent<engine::Text>();
}
}  // namespace

engine::GameObject* StoreScreensTest::PriceButton(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name);
    // The parent is set before the components are added, so under the inactive templates object
    // they are never attached to a button that is active in the scene.
    go->transform()->SetParent(parent, false);
    go->AddComponent<engine::Button>();
    auto* c = go->AddComponent<ButtonController>();
    c->m_discountRate = AddText(go->transform(), "Discount");
    c->m_originalPrice = AddText(go->transform(), "Original");
    c->m_newPrice = AddText(go->transform(), "New");
    c->m_preFix = AddText(go->transform(), "Prefix");
    c->m_IapPrice = AddText(go->transform(), "Iap");
    auto* icon = engine::GameObject::Create("Icon");
    icon->transform()->SetParent(go->transform(), false);
    c->m_currencyIcon = icon->AddComponent<engine::Image>();
    return go;
}

ButtonInstigator* StoreScreensTest::Instigator(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("Instigator");
    go->transform()->SetParent(parent, false);
    auto* instigator = go->AddComponent<ButtonInstigator>();
    auto* templates = engine::GameObject::Create("Templates");
    // Only the parent is switched off. The templates keep their own active flag, so they are out
    // of the scene here without being marked inactive themselves.
    templates->SetActive(false);
    // These names are what the tests compare with the name of the spawned button, so a renamed
    // template breaks them.
    for (const char* name : {"Buybtn", "Discntbtn", "TextBtn"})
        instigator->m_buttons.emplace_back(PriceButton(name, templates->transform()));
    return instigator;
}

// A null parent leaves the bar at the top of the scene, as the offer tag test uses it.
BottomBarController* StoreScreensTest::Bar(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("BottomBar");
    go->transform()->SetParent(parent, false);
    auto* bar = go->AddComponent<BottomBarController>();
    auto* layout = engine::GameObject::Create("Layout");
    layout->transform()->SetParent(go->transform(), false);
    auto* layout2 = engine::GameObject::Create("Layout2");
    layout2->transform()->SetParent(go->transform(), false);
    bar->m_layoutObject = layout;
    bar->m_layoutObject2 = layout2;
    for (const char* arrow : {"Left", "Right"}) {
        auto* a = engine::GameObject::Create(arrow);
        a->transform()->SetParent(go->transform(), false);
        // Both arrows start hidden, so an arrow seen active in a test was turned on by the bar.
        a->SetActive(false);
        (std::string(arrow) == "Left" ? bar->m_leftArrow : bar->m_rightArrow) = a;
    }
    auto* templates = engine::GameObject::Create("TileTemplates");
    templates->SetActive(false);
    auto* tile = engine::GameObject::Create("Tile");
    tile->transform()->SetParent(templates->transform(), false);
    auto* container = tile->AddComponent<ItemContainer>();
    auto* button = engine::GameObject::Create("Button");
    // The button has to be the tile's first child, so it is parented before the header, the
    // overlay, the badge and the offer tag. Adding another child above this line would move it
    // from index 0.
    button->transform()->SetParent(tile->transform(), false);
    button->AddComponent<engine::Button>();
    auto* header = engine::GameObject::Create("Header");
    header->transform()->SetParent(tile->transform(), false);
    container->m_header = header->AddComponent<engine::Image>();
    auto* overlay = engine::GameObject::Create("Selected");
    overlay->transform()->SetParent(tile->transform(), false);
    overlay->SetActive(false);
    container->m_selectStateOverlay = overlay;
    auto* badge = engine::GameObject::Create("Badge");
    badge->transform()->SetParent(tile->transform(), false);
    container->m_notificationHandler = badge->AddComponent<NotificationBadgeHandler>();
    auto* tag = engine::GameObject::Create("Offer");
    tag->transform()->SetParent(tile->transform(), false);
    // The tag starts hidden, which lets a test see whether a call has switched it on.
    tag->SetActive(false);
    auto* offer = tag->AddComponent<OffertagHandler>();
    offer->m_offerText = AddText(tag->transform(), "OfferText");
    offer->m_timerText = AddText(tag->transform(), "Timer");
    container->m_offertag = offer;
    tile->AddComponent<engine::LayoutElement>();
    bar->m_objectToSpawn.emplace_back(tile);
    return bar;
}

// Accepts a null object. A missing child, a child without a text and an empty text all give "", so
// a test for "" cannot tell them apart.
std::string StoreScreensTest::TextOf(engine::GameObject* go, const std::string& child) {
    auto* t = go ? go->transform()->Find(child) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

}  // namespace storetest
