/*
 * Checks the behaviour that store screens share: choosing an item's currency and price, spawning
 * the matching buy button, showing offer tags and badges, and cleaning up when the screen is
 * hidden. The fixture puts one StoreUIController in the scene with a ButtonInstigator below it;
 * tests call the controller directly and then read the spawned button's name and texts. Pricing
 * entries are matched to catalogue records by key, so a test calls SetPricing before it asks for a
 * price or a tag. Between two spawns in one test the instigator is cleared.
 */
#include "StoreScreensTest.h"
#include "arsenal/ExclusiveDataItem.h"
#include "arsenal/PaidObjectData.h"
#include "menu/services/NotificationBadgeHandler.h"
#include "menu/services/UIManager.h"
#include "services/AppStore.h"
#include "store/BottomBarController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/ItemContainer.h"
#include "store/OffertagHandler.h"
#include "store/StoreIAPManager.h"
#include "store/StoreUIController.h"

namespace {

using storetest::StoreScreensTest;

class StoreScreenBaseTest : public StoreScreensTest {
protected:
    void SetUp() override {
        StoreScreensTest::SetUp();
        // Level 5 is the yardstick for the level rows of TheCurrencyRule: a record that needs
        // level 5 can be bought with grind, one that needs level 6 cannot.
        gm->m_playerProfile->PlayerData()->SetLevel(5);
        auto* go = engine::GameObject::Create("Screen");
        screen = go->AddComponent<StoreUIController>();
        screen->m_btnInstigator = Instigator(go->transform());
    }
    static PaidObjectData Record(const std::string& key, int premium, int grind, int intel, int level = 0) {
        PaidObjectData r;
        r.m_key = key;
        // CurrencyHolder takes grind before premium while Record takes premium first, so the two
        // change places here. Record("x", 10, 500, 0) becomes CurrencyHolder(500, 10, 0).
        r.m_costOfObject = CurrencyHolder(grind, premium, intel);
        r.m_levelRequired = level;
        return r;
    }
    // Gives an empty name when nothing has been spawned, so a missing button fails a comparison
    // instead of reading through null.
    std::string Spawned() const {
        return screen->m_btnInstigator->m_spawnedBtnGO ? screen->m_btnInstigator->m_spawnedBtnGO->name() : "";
    }
    // Valid only once a button has been spawned, which is why the tests compare Spawned() before
    // they read texts through it.
    ButtonController* SpawnedButton() const { return screen->m_btnInstigator->m_spawnedBtnController.get(); }

    StoreUIController* screen = nullptr;
};

// The order is premium, then grind if the player's level allows it, then intel. With none of them
// usable the result is PREMIUM with value 0, which stands both for a free item and for one that is
// locked, so only IsForSale tells the two apart.
TEST_F(StoreScreenBaseTest, TheCurrencyRule) {
    struct Case {
        const char* what;
        int premium, grind, intel, level;
        // Null means that the item has no pricing entry and the catalogue's own prices count.
        std::shared_ptr<KVPlugins::Pricing::PricingItem> pricing;
        // A percentage handed in by the caller. It replaces the entry's discount and is not added
        // to it: 1000 with 20 in the entry and 50 here gives 500, not 800 or 400.
        float extra;
        eCurrencyType type;
        // Discounted values are cut down to whole units, not rounded: 250 less 33 % is 167.5 and
        // gives 167, and 1 less 99 % gives 0.
        int value;
        // A price cut to 0 by a discount still counts as for sale; it is the unmet level that
        // makes this false.
        bool forSale;
    } cases[] = {
        {"premium first", 10, 500, 0, 0, nullptr, 0, eCurrencyType::PREMIUM, 10, true},
        {"grind at the level", 0, 500, 0, 5, nullptr, 0, eCurrencyType::GRIND, 500, true},
        {"intel when no grind", 0, 0, 40, 0, nullptr, 0, eCurrencyType::INTEL, 40, true},
        {"grind only below the level", 0, 500, 0, 6, nullptr, 0, eCurrencyType::PREMIUM, 0, false},
        {"no price", 0, 0, 0, 0, nullptr, 0, eCurrencyType::PREMIUM, 0, true},
        {"250 at 33 %", 250, 0, 0, 0, nullptr, 33, eCurrencyType::PREMIUM, 167, true},
        {"999 at 15 %", 0, 999, 0, 0, nullptr, 15, eCurrencyType::GRIND, 849, true},
        {"1 at 99 %", 0, 1, 0, 0, nullptr, 99, eCurrencyType::GRIND, 0, true},
        {"pricing discount inside its window", 0, 1000, 0, 0, Price(0, 1000, 0, "20", -60, 3600), 0,
         eCurrencyType::GRIND, 800, true},
        {"the extra discount wins", 0, 1000, 0, 0, Price(0, 1000, 0, "20", -60, 3600), 50,
         eCurrencyType::GRIND, 500, true},
        {"pricing discount after its window", 0, 1000, 0, 0, Price(0, 1000, 0, "20", -7200, 3600), 0,
         eCurrencyType::GRIND, 1000, true},
        {"pricing discount before its window", 0, 1000, 0, 0, Price(0, 1000, 0, "20", 60, 3600), 0,
         eCurrencyType::GRIND, 1000, true},
        {"a window under 10 s is always open", 0, 1000, 0, 0, Price(0, 1000, 0, "20", -86400, 5), 0,
         eCurrencyType::GRIND, 800, true},
        {"the pricing item's prices replace the catalogue's", 0, 1000, 0, 0, Price(30, 0, 0), 0,
         eCurrencyType::PREMIUM, 30, true},
    };
    for (const auto& c : cases) {
        // Pricing is set again for each row, with an empty map where the row has no entry, so that
        // a row is not judged by its predecessor's prices. The entry's key has to equal the
        // record's key, "item".
        SetPricing(
            c.pricing
                ? std::map<std::string, std::shared_ptr<KVPlugins::Pricing::PricingItem>>{{"item", c.pricing}}
                : std::map<std::string, std::shared_ptr<KVPlugins::Pricing::PricingItem>>{});
        const auto record = Record("item", c.premium, c.grind, c.intel, c.level);
        const auto price = screen->GetBuyCurrencyForItem(record, c.extra);
        EXPECT_EQ(price.type, c.type) << c.what;
        EXPECT_EQ(price.value, c.value) << c.what;
        EXPECT_EQ(screen->IsForSale(record), c.forSale) << c.what;
    }
}

// A discount from either source, the pricing entry or the last argument, switches the button from
// "Buybtn" to "Discntbtn". The third argument asks for the unlock prefix, which appears only on
// the plain button.
TEST_F(StoreScreenBaseTest, BuyButtonKindFollowsTheDiscountAndTheLock) {
    int buys = 0;
    SetPricing({{"running", Price(0, 1000, 0, "20", -60, 3600)}});
    const auto plain = Record("plain", 0, 400, 0);
    const auto running = Record("running", 0, 1000, 0);

    screen->SetupBuyButton(CurrencyItem(eCurrencyType::GRIND, 400), plain, true, 0);
    EXPECT_EQ(Spawned(), "Buybtn");
    EXPECT_EQ(SpawnedButton()->m_preFix->text(), "KEY_Unlock");
    EXPECT_EQ(SpawnedButton()->m_newPrice->text(), "400");

    screen->m_btnInstigator->Clear();
    // The full catalogue price goes in and the controller takes the discount off itself: 1000 less
    // 20 % leaves 800, and 1000 stays visible as the original price.
    screen->SetupBuyButton(CurrencyItem(eCurrencyType::GRIND, 1000), running, true, 0);
    EXPECT_EQ(Spawned(), "Discntbtn");
    EXPECT_EQ(SpawnedButton()->m_newPrice->text(), "800");
    EXPECT_EQ(SpawnedButton()->m_originalPrice->text(), "1000");
    EXPECT_EQ(SpawnedButton()->m_preFix->text(), "") << "no unlock prefix on a discount button";

    screen->m_btnInstigator->Clear();
    // "plain" has no pricing entry, so the 25 % comes from the argument alone: 400 less 100 is
    // 300.
    screen->SetupBuyButton(CurrencyItem(eCurrencyType::GRIND, 400), plain, false, 25);
    EXPECT_EQ(Spawned(), "Discntbtn");
    EXPECT_EQ(SpawnedButton()->m_newPrice->text(), "300");
    // Pressing the spawned button has to reach subscribers of the instigator's own event, exactly
    // once per press.
    screen->m_btnInstigator->ButtonPressEvent.Subscribe(this, 2, [&] { ++buys; });
    screen->m_btnInstigator->m_spawnedButton->Press();
    EXPECT_EQ(buys, 1);
}

TEST_F(StoreScreenBaseTest, DirectStoreProductsShowTheStoresPriceText) {
    // The product list is in place before the manager is initialised, and the record's
    // m_AndroidIapId must equal a listed product id for its price text to be found.
    services::AppStore::SetProducts({{"com.kv.duskharrow2.weapon_1", "$1.99", "", "", "USD", 1.99,
                                      services::AppStore::ProductKind::NonConsumable}});
    auto* store = engine::GameObject::Create("StoreIAPManager")->AddComponent<StoreIAPManager>();
    store->Initialise();
    Frames(2);
    auto direct = Price(0, 0, 0);
    direct->extrasDict = std::map<std::string, std::optional<std::string>>{{"Extra_2", "1"}};
    // Here Extra_2 is added to the existing dictionary instead of replacing it, because the
    // discount window is stored there too and would be lost. Price always fills extrasDict, so it
    // can be dereferenced.
    auto discounted = Price(0, 0, 0, "40", -60, 3600);  // premium 0: never a discount button
    (*discounted->extrasDict)["Extra_2"] = "1";
    SetPricing({{"weapon", direct}, {"other", direct}, {"zero", discounted}});
    auto record = Record("weapon", 0, 0, 0);
    record.m_AndroidIapId = "com.kv.duskharrow2.weapon_1";
    screen->SetupBuyButton(CurrencyItem(), record, false, 0);
    EXPECT_EQ(Spawned(), "Buybtn");
    EXPECT_EQ(SpawnedButton()->m_IapPrice->text(), "$1.99");

    screen->m_btnInstigator->Clear();
    auto unknown = Record("other", 0, 0, 0);
    unknown.m_AndroidIapId = "com.kv.duskharrow2.unlisted";
    // The product id is not in the list, so the label falls back to a text key. The 10 % argument
    // still selects the discount button although the record has no price of its own.
    screen->SetupBuyButton(CurrencyItem(), unknown, false, 10);
    EXPECT_EQ(Spawned(), "Discntbtn");
    EXPECT_EQ(SpawnedButton()->m_IapPrice->text(), "key_getWeapon");

    screen->m_btnInstigator->Clear();
    auto zero = Record("zero", 0, 0, 0);
    zero.m_AndroidIapId = "com.kv.duskharrow2.weapon_1";
    // The entry's 40 % is running, yet the plain button appears: with a price of 0 the entry's
    // discount does not count, unlike the argument in the case above.
    screen->SetupBuyButton(CurrencyItem(), zero, false, 0);
    EXPECT_EQ(Spawned(), "Buybtn");
}

TEST_F(StoreScreenBaseTest, OfferTagsShowTheRunningCountdownOrTheOfferText) {
    SetPricing({{"a", Price(0, 10, 0, "20", -60, 3600)},
                {"b", Price(0, 10, 0, "20", -60, 600)},
                {"c", Price(0, 10, 0, "", 0, 0, "BEST;Item")},
                {"past", Price(0, 10, 0, "20", -86400, 5)}});
    auto* bar = Bar(nullptr);
    bar->SetUpBottomBar("Tile", 1, 0, true, false);
    auto* tag = bar->SpawnedObjects()[0]->GetComponent<ItemContainer>()->m_offertag.get();
    // "missing" has no pricing entry and is passed over. "a" has 3540 s left and "b" 540 s, and
    // the smaller one is shown; the clock has moved on slightly since the entries were made, hence
    // 08:59 and not 09:00.
    screen->ShowSaleTag({"missing", "a", "b"}, tag);
    EXPECT_TRUE(tag->gameObject()->activeSelf());
    EXPECT_EQ(tag->m_timerText->text(), "08:59") << "the shortest running offer: 540 s left";

    // A second bar gives an offer tag that is still in its template's inactive state, so the first
    // call cannot influence this result.
    auto* other = Bar(nullptr);
    other->SetUpBottomBar("Tile", 1, 0, true, false);
    auto* hidden = other->SpawnedObjects()[0]->GetComponent<ItemContainer>()->m_offertag.get();
    // A window of 5 s counts as open for the price, but its end lies almost a day back, so there
    // is no time left to count down. "c" has no window, only an offer text, which ShowSaleTag does
    // not show.
    screen->ShowSaleTag({"past", "c"}, hidden);
    EXPECT_FALSE(hidden->gameObject()->activeSelf()) << "an ended short window is not above 0";

    auto text = Record("c", 0, 10, 0);
    // The offer text is the part of Extra_3 before the semicolon: "BEST;Item" shows "BEST". The
    // tag was hidden by the call above, so this also proves that ShowDiscount turns it on.
    screen->ShowDiscount(&text, hidden);
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
    EXPECT_EQ(hidden->m_offerText->text(), "BEST");
    screen->ShowDiscount(nullptr, hidden);  // nothing
}

TEST_F(StoreScreenBaseTest, BadgeMasksByKindName) {
    screen->m_bottomBarObject = Bar(screen->transform())->gameObject();
    // The screen was already enabled before it had a bar. Running the pair by hand lets OnEnable
    // pick up m_bottomBarObject and fill the controller reference.
    screen->OnDisable();
    screen->OnEnable();
    auto* bar = screen->m_bottomBarControllerRef.get();
    ASSERT_NE(bar, nullptr);
    bar->SetUpBottomBar("Tile", 1, 0, true, false);
    auto* tile = bar->SpawnedObjects()[0]->GetComponent<ItemContainer>();
    struct Case {
        const char* name;
        int mask;
    } cases[] = {
        {"WEAPONS", 2},  {"key_store_consumables", 16}, {"PACKS", 8},           {"key_store_gacha", 64},
        {"VEHICLES", 4}, {"key_store_vehicles", 4},     {"MYSTERY CRATES", 64}, {"key_premium", 64}};
    // All rows use the same tile, so a name that leaves the mask alone shows the previous row's
    // value. "key_premium" expects the 64 that is already there from "MYSTERY CRATES"; moving rows
    // can change what they prove.
    for (const auto& c : cases) {
        screen->AddNotificationOnButtons(tile, c.name);
        EXPECT_EQ(tile->m_notificationHandler->m_itemTypeMask, c.mask) << c.name << " keeps or sets";
    }
}

TEST_F(StoreScreenBaseTest, HidingEmptiesTheBarAndDestroysEveryModel) {
    auto* bar = Bar(screen->transform());
    screen->m_bottomBarObject = bar->gameObject();
    auto* anchor = engine::GameObject::Create("Anchor");
    screen->m_modelAnchor = anchor;
    // With two models, a cleanup that stopped after the first would leave a child count of 1.
    for (const char* name : {"ModelA", "ModelB"})
        engine::GameObject::Create(name)->transform()->SetParent(anchor->transform(), false);
    bar->SetUpBottomBar("Tile", 2, 0, true, false);
    // The flag is static and outlives the screen, so it is raised here to show that hiding lowers
    // it again.
    StoreUIController::m_refreshBottom = true;
    screen->gameObject()->SetActive(false);
    EXPECT_EQ(anchor->transform()->childCount(), 0);
    EXPECT_TRUE(bar->SpawnedObjects().empty());
    // activeSelf reads the bar's own flag. Its parent being inactive would not make this false, so
    // the bar itself must have been switched off.
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    EXPECT_FALSE(StoreUIController::m_refreshBottom);
}

TEST_F(StoreScreenBaseTest, CelebrationDimsAndRestores) {
    auto* header = engine::GameObject::Create("Header")->AddComponent<engine::CanvasGroup>();
    screen->m_headerCanvas = header;
    screen->m_doneBtn = engine::GameObject::Create("Done");
    // The header stays visible at half strength but takes no input, while the done button and the
    // buy button disappear altogether until BlingOver.
    screen->StartTheBling();
    EXPECT_FLOAT_EQ(header->alpha, 0.5f);
    EXPECT_FALSE(header->interactable);
    EXPECT_FALSE(screen->m_doneBtn->activeSelf());
    EXPECT_FALSE(screen->m_btnInstigator->gameObject()->activeSelf());
    screen->BlingOver();
    EXPECT_FLOAT_EQ(header->alpha, 1.0f);
    EXPECT_TRUE(screen->m_doneBtn->activeSelf());
    EXPECT_TRUE(screen->m_btnInstigator->gameObject()->activeSelf());
}

// One press has to record the container's key in the UI manager and open the screen that holds it.
// The scene is a root, a store below it with three screen templates, and the tested screen with
// the store as its ParentManager.
TEST_F(StoreScreenBaseTest, ExclusiveButtonLeadsToItsContainer) {
    auto* root = engine::GameObject::Create("Root")->AddComponent<BaseUIController>();
    auto* store = engine::GameObject::Create("UIGUIStoreScreen")->AddComponent<BaseUIController>();
    store->transform()->SetParent(root->transform(), false);
    store->ParentManager = root;
    for (const char* name : {"StoreNavigationScreen", "PacksScreen", "GatchaScreen"}) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(store->transform(), false);
        child->SetActive(false);
        store->m_templates.emplace_back(child);
    }
    screen->ParentManager = store;
    auto* ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    screen->m_uiManagerRef = ui;
    ExclusiveDataItem entry;
    entry.m_containerKey = "pack_7";
    entry.m_exclusiveType = ExclusiveItemDataManager::eExclusiveType::PACKS;
    screen->SpawnExclusiveButton(entry);
    EXPECT_EQ(Spawned(), "TextBtn");
    EXPECT_EQ(SpawnedButton()->m_originalPrice->text(), "Key_Item_GOTOPACK");
    screen->m_btnInstigator->m_spawnedButton->Press();
    EXPECT_EQ(ui->m_selectedIndex, 3);
    EXPECT_EQ(ui->m_selectedKey, "pack_7");
    // The store's stack was empty before the press, so a count of 2 means that the one press
    // opened two screens, with the packs screen on top.
    ASSERT_EQ(store->GetStackCount(), 2);
    EXPECT_EQ(store->TopScreen()->name(), "PacksScreen");

    screen->m_btnInstigator->Clear();
    entry.m_exclusiveType = ExclusiveItemDataManager::eExclusiveType::None;
    screen->SpawnExclusiveButton(entry);
    EXPECT_EQ(Spawned(), "TextBtn");
    // An empty event also shows that the subscription made for the PACKS entry is gone, so an old
    // target cannot be opened by the new button.
    EXPECT_TRUE(screen->m_btnInstigator->ButtonPressEvent.empty()) << "no action for another kind";
}

}  // namespace
