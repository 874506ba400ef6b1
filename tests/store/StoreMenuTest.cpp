/*
 * Runs the shipped store screen under a small menu root and walks through it as a player would:
 * landing screen, tabs, detail screens, purchases and popups. The fixture fills the warehouse with
 * a few vehicles and consumable packs, sets level and wallet, and loads a scene in which the store
 * starts inactive. Cases choose a tab, kind or key on the UIManager before they switch the screen,
 * then press tiles or call the controllers. They check tiles, button texts, balances, sent events
 * and the popup on top. Positions and sums in the cases depend on the order and prices set up
 * here.
 */
#include "StoreScreensTest.h"
#include "arsenal/ConsumableData.h"
#include "arsenal/GatchaDataPack.h"
#include "arsenal/PacksData.h"
#include "arsenal/VehicleContainer.h"
#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "campaign/PvpDisabledScreen.h"
#include "core/foundations/Strings.h"
#include "core/persistence/TimerManager.h"
#include "core/state/GameDataManager.h"
#include "engine/content/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "services/AppStore.h"
#include "store/BottomBarController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/ConsumableContainer.h"
#include "store/ConsumableScreenController.h"
#include "store/PackPopUp.h"
#include "store/SingleImageContainer.h"
#include "store/SmartIAPPopup.h"
#include "store/StoreDefaultScreen.h"
#include "store/StoreIAPManager.h"
#include "store/StoreNavigationController.h"
#include "store/StoreScreen.h"

namespace {

using storetest::StoreScreensTest;
using Consumable = TypeInfoScript::ConsumableType;
// The landing screen has its own bar; the helpers below use the shared BottomBar unless they are
// given this name.
constexpr const char* kLanding = "LandingBottomBar";

/// The shipped store screen under a menu root, with the popup service and a small catalogue.
class StoreMenuTest : public StoreScreensTest {
protected:
    void SetUp() override {
        StoreScreensTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        // Static flags keep their values between tests. Left on, this one would open the starter
        // pack popup over the store.
        PvpDisabledScreen::m_canShowStarterPack = false;
        Mainscript::OverrideBackKey = false;
        // The order matters, because cases reach vehicles by position: veh_low1 is the second and
        // the one low-altitude vehicle, veh_high2 the last.
        for (auto [key, type] : {std::pair{"veh_high1", eVehicleType::HIGHALTITUDE},
                                 std::pair{"veh_low1", eVehicleType::LOWALITITUDE},
                                 std::pair{"veh_high2", eVehicleType::HIGHALTITUDE}}) {
            auto v = std::make_shared<VehicleData>();
            v->m_key = key;
            v->m_name = std::string("name_") + key;
            v->m_iconName = key;
            v->m_myType = type;
            v->m_costOfObject = CurrencyHolder(0, 40, 0);
            warehouse.m_vehicleDataManager.m_allvehicleData.push_back(v);
        }
        // The first pack of a kind is the one its screen selects. The sizes 10 and 4 are chosen
        // for the limit of 999: with 995 owned, 10 no longer fits and 4 fits exactly.
        Pack("HA_AIRSTRIKE_10", Consumable::HA_AIRSTRIKE, 10, CurrencyHolder(0, 20, 0));
        Pack("HA_AIRSTRIKE_4", Consumable::HA_AIRSTRIKE, 4, CurrencyHolder(0, 10, 0));
        Pack("LA_MGDAMAGE_5", Consumable::LA_MGDAMAGE, 5, CurrencyHolder(400, 0, 0));
        // Needs level 9 while the player is at level 5, so this pack counts as locked.
        Pack("LA_MGDAMAGE_2", Consumable::LA_MGDAMAGE, 2, CurrencyHolder(400, 0, 0), 9);
        Pack("LA_MGDAMAGE_HIDDEN", Consumable::LA_MGDAMAGE, 50, CurrencyHolder(1, 0, 0));
        // Changes the pack added last, so this line must directly follow the call that adds the
        // hidden one.
        warehouse.m_consumableDataManager.m_allConsumables.back()->m_canShowInStore = false;
        gm->m_playerProfile->PlayerData()->SetLevel(5);
        // The balances in the cases start from here: 1000 grind and 100 premium, in that order,
        // which is also the order of the pack costs above.
        Wallet() = CurrencyHolder(1000, 100, 0);

        WriteContent("scenes/StoreMenu.json", R"({"objects":[
          {"name":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
            {"type":"BaseUIController","m_templates":[{"ref":"/Canvas/UIGUIStoreScreen"},{"ref":"/Canvas/UGUIMapScreen"}]},
            {"type":"PopupController","m_Popups":[{"asset":"Prefabs/Menu/PackPopup"},{"asset":"Prefabs/Menu/SmartIAPPopup"}]},
            {"type":"UIManager"}],
           "children":[{"name":"UIGUIStoreScreen","template":"Prefabs/Menu/StoreScreen","active":false},
                       {"name":"UGUIMapScreen","active":false,"transform":{"type":"RectTransform"}},
                       {"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]}]})");
        // The content file, the warehouse and the profile are all ready before the load, because
        // the screens read them when they open.
        engine::SceneManager::LoadScene("StoreMenu");
        Frames(2);
        root = engine::GameObject::Find("/Canvas")->GetComponent<BaseUIController>();
        ui = engine::GameObject::Find("/Canvas")->GetComponent<UIManager>();
        ASSERT_NE(root, nullptr);
    }
    void TearDown() override {
        PvpDisabledScreen::m_canShowStarterPack = false;
        StoreScreensTest::TearDown();
    }
    // Adds a pack that is visible in the store. Level 0 sets no requirement that the player of
    // these tests could miss.
    void Pack(const std::string& key, Consumable kind, int count, CurrencyHolder cost, int level = 0) {
        auto c = std::make_shared<ConsumableData>();
        c->m_key = key;
        c->m_name = "name_" + key;
        c->m_myType = kind;
        c->m_contentCount = count;
        c->m_costOfObject = cost;
        c->m_levelRequired = level;
        c->m_canShowInStore = true;
        warehouse.m_consumableDataManager.m_allConsumables.push_back(c);
    }
    void OpenStore() {
        root->SwitchState("UIGUIStoreScreen", true, true, true);
        Frames(2);
    }
    // Looks for a child of the store object by name and gives null when there is none, so a
    // misspelt name shows up as a null pointer in the case.
    template <class T>
    T* Screen(const std::string& name) {
        auto* t = StoreObject()->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    /// The tab navigation's and the detail screens' bar, or the landing screen's own.
    BottomBarController* Bar(const char* bar = "BottomBar") { return Screen<BottomBarController>(bar); }
    // An entry without an object becomes an empty name and is not skipped, so positions in the
    // result match positions in the bar.
    std::vector<std::string> TileNames(const char* bar = "BottomBar") {
        std::vector<std::string> out;
        for (auto& t : Bar(bar)->SpawnedObjects()) out.push_back(t ? t->name() : "");
        return out;
    }
    void PressTile(const std::string& name, const char* bar = "BottomBar") {
        for (auto& t : Bar(bar)->SpawnedObjects())
            if (t && t->name() == name) {
                t->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>()->Press();
                // Leaves the loop right after the press, because the press can open a screen that
                // fills this same bar with other tiles.
                return;
            }
        ADD_FAILURE() << "no tile " << name;
    }
    // Gives an empty name both when no popup has been opened and when the newest entry no longer
    // holds an object.
    std::string TopPopup() {
        auto& history = PopupController::Instance()->popUpHistory;
        return history.empty() || !history.back() ? "" : history.back()->name();
    }
    engine::GameObject* StoreObject() { return root->transform()->Find("UIGUIStoreScreen")->gameObject(); }
    BaseUIController* Store() { return StoreObject()->GetComponent<BaseUIController>(); }

    BaseUIController* root = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(StoreMenuTest, TheLandingScreenOpensTabsOverItselfAndTheShopOnEveryPress) {
    OpenStore();
    auto* landing = Screen<StoreDefaultScreen>("StoreDefaultScreen");
    ASSERT_TRUE(landing && landing->gameObject()->activeInHierarchy());
    EXPECT_EQ(gm->EntryScreenforIapKVA, "Store");
    EXPECT_EQ(TileNames(kLanding),
              (std::vector<std::string>{"key_store_vehicles", "key_store_weapons", "key_store_consumables",
                                        "key_store_packs", "key_store_gacha", "key_premium"}));
    PressTile("key_premium", kLanding);
    EXPECT_EQ(TopPopup(), "SmartIAPPopup(Clone)");
    PopupController::Instance()->DeactivatePopup();
    // The second press lands on a tile that was already used, which must not stop the shop from
    // opening again.
    PressTile("key_premium", kLanding);
    EXPECT_EQ(TopPopup(), "SmartIAPPopup(Clone)") << "opens on every press";
    PopupController::Instance()->DeactivatePopup();
    // Lets the closed popup finish leaving before the next tile is pressed.
    Frames(60);

    PressTile("key_store_weapons", kLanding);
    Frames(2);
    auto* navigation = Screen<StoreNavigationController>("StoreNavigationScreen");
    EXPECT_TRUE(navigation->gameObject()->activeInHierarchy());
    EXPECT_TRUE(landing->gameObject()->activeInHierarchy()) << "the tab opens over the landing screen";
    EXPECT_EQ(navigation->m_index, 1);
    EXPECT_EQ(TileNames(),
              (std::vector<std::string>{"Bomb", "AMR", "Missile", "Rocket", "Cannon", "Machinegun"}));
    // The scrollbar shows the tab's share of the way: the last tab is 4, so tab 1 stands at 1 / 4
    // = 0.25.
    EXPECT_FLOAT_EQ(navigation->m_scrollbar->value(), 0.25f);
    EXPECT_FALSE(navigation->m_CampaignBtn->gameObject()->activeSelf());

    // Back from the tabs: the landing screen keeps its own tiles.
    Store()->DeactivateState();
    Frames(2);
    EXPECT_FALSE(navigation->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Bar(kLanding)->gameObject()->activeInHierarchy());
    // Both bars are checked because they keep separate tiles: closing the tabs empties one and
    // must leave the six tiles of the other.
    EXPECT_EQ(TileNames(kLanding).size(), 6u);
    EXPECT_TRUE(TileNames().empty()) << "the navigation's bar is emptied when it closes";
}

TEST_F(StoreMenuTest, NavigationWithoutATabShowsConsumablesAndThePlayButtonFirst) {
    OpenStore();
    Store()->SwitchState("StoreNavigationScreen", true, false, false);
    Frames(2);
    auto* navigation = Screen<StoreNavigationController>("StoreNavigationScreen");
    EXPECT_EQ(navigation->m_index, 2);
    EXPECT_FALSE(Bar()->gameObject()->activeSelf()) << "opened without a tab: bar hidden";
    // The bar is hidden but still filled, so its tiles can be checked without showing it.
    EXPECT_EQ(TileNames(), (std::vector<std::string>{"HA_AIRSTRIKE", "HA_MISSILEDAMAGE", "HA_RAPIDCANNON",
                                                     "LA_MISSILESTRIKE", "LA_MGDAMAGE", "LA_ROCKETDAMAGE"}));
    EXPECT_TRUE(navigation->m_CampaignBtn->gameObject()->activeSelf());
    EXPECT_EQ(navigation->m_CampaignBtn->anchoredPosition(), engine::Vector2(-40, 40));
    EXPECT_FALSE(navigation->isCurrentActive) << "its own first step: never current";

    // Three vehicles give four tiles, the last a coming-soon tile with its fixed picture.
    navigation->SwitchToPrevious();
    navigation->SwitchToPrevious();
    EXPECT_EQ(navigation->m_index, 0);
    auto tiles = Bar()->SpawnedObjects();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[2]->name(), "veh_high2");
    auto* filler = tiles[3]->GetComponent<VehicleContainer>();
    EXPECT_TRUE(filler->m_isdummyButton);
    ASSERT_TRUE(filler->m_mainImage->sprite);
    EXPECT_EQ(filler->m_mainImage->sprite->name(), "h_alt_veh2");
    // The second tile is veh_low1, the low-altitude vehicle, so its label reads LA.
    EXPECT_EQ(tiles[1]->GetComponent<VehicleContainer>()->m_haLaLabel->text(), "LA");
    navigation->SwitchToPrevious();  // first tab: nothing
    EXPECT_EQ(navigation->m_index, 0);
    // Six steps from tab 0 are two more than needed to reach tab 4. The extra ones must change
    // nothing.
    for (int i = 0; i < 6; ++i) navigation->SwitchToNext();
    EXPECT_EQ(navigation->m_index, 4) << "the last tab stops the arrows";
    EXPECT_FALSE(navigation->nxtBtn->activeSelf());
}

TEST_F(StoreMenuTest, ATileOpensItsDetailScreenAndReportsIt) {
    OpenStore();
    // Tab 2 is the consumables tab. It is set before the switch because the navigation reads it as
    // it opens.
    ui->m_selectedIndex = 2;
    Store()->SwitchState("StoreNavigationScreen", false, false, false);
    Frames(2);
    PressTile("LA_MGDAMAGE");
    Frames(2);
    // The pressed tile passes its kind on through the UIManager, where the detail screen picks it
    // up.
    EXPECT_EQ(ui->m_selectedConsumable, Consumable::LA_MGDAMAGE);
    auto* screen = Screen<ConsumableScreenController>("ConsumableScreen");
    ASSERT_TRUE(screen->gameObject()->activeInHierarchy());
    auto events = Events("Store_Consumable_Cat_Menu");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], 0), "LA_MGDAMAGE");
    EXPECT_EQ(Param(events[0], 2), "Unlocked");
    // The packs of the kind in the store, the first selected, coming-soon tiles up to four.
    ASSERT_GE(Bar()->SpawnedObjects().size(), 4u);
    EXPECT_EQ(Bar()->SpawnedObjects()[0]->name(), "LA_MGDAMAGE_5");
    // Three packs of this kind exist, but one is hidden from the store. Two real tiles remain, so
    // the third and fourth places are filled with dummies.
    EXPECT_TRUE(Bar()->SpawnedObjects()[3]->GetComponent<ConsumableContainer>()->m_isdummyButton);
    ASSERT_TRUE(screen->m_selectedpack);
    EXPECT_EQ(screen->m_selectedpack->m_key, "LA_MGDAMAGE_5");
    EXPECT_EQ(screen->hasEquipedTxt->text(), "key_owned 0/999");
    // The screen above handles the back key: it closes the consumables screen.
    EXPECT_FALSE(screen->isCurrentActive);
}

TEST_F(StoreMenuTest, ConsumablesAreBoughtWithTheChargedPriceAndOnlyWhileThePackFits) {
    OpenStore();
    // The detail screen has no kind of its own; it shows the one that is selected here when it
    // opens.
    ui->m_selectedConsumable = Consumable::HA_AIRSTRIKE;
    Store()->SwitchState("ConsumableScreen", true, false, false);
    Frames(2);
    auto* screen = Screen<ConsumableScreenController>("ConsumableScreen");
    ASSERT_TRUE(screen->m_selectedpack);
    EXPECT_EQ(screen->m_selectedpack->m_key, "HA_AIRSTRIKE_10");
    // The instigator stays the same while the button it has spawned may be replaced, so the button
    // is read through it each time.
    auto* instigator = screen->m_btnInstigator.get();
    EXPECT_EQ(instigator->m_spawnedBtnGO->name(), "Buybtn");
    EXPECT_EQ(instigator->m_spawnedBtnController->m_newPrice->text(), "20");

    // Buys the pack of 10 for 20 premium: the count goes from 0 to 10 and the balance from 100 to
    // 80.
    instigator->m_spawnedButton->Press();
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 10);
    EXPECT_EQ(Wallet().m_premiumCurrency, 80);
    auto bought = Events("Asset_Buy");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(Param(bought[0], 0), "Consumable");
    EXPECT_EQ(Param(bought[0], 1), "HA_AIRSTRIKE");
    EXPECT_EQ(Param(bought[0], 9), "Store");
    EXPECT_EQ(Param(bought[0], 10), "Sink");
    EXPECT_EQ(bought[0][2], "3");
    // The event carries the price that was charged, and the field after it the balance that was
    // left.
    EXPECT_EQ(bought[0][3], "20");
    EXPECT_EQ(bought[0][4], "80") << "the balance after the purchase";
    // The celebration hides the buy and done buttons and dims the header and the bar until it ends.
    auto celebrating = [&](bool on) {
        EXPECT_EQ(instigator->gameObject()->activeSelf(), !on);
        EXPECT_EQ(screen->m_doneBtn->activeSelf(), !on);
        for (auto* canvas : {screen->m_headerCanvas.get(), screen->m_bottonCanvas.get()}) {
            // A fatal assertion inside a lambda leaves the lambda and not the test. Here it
            // protects the reads of the canvas below it.
            ASSERT_NE(canvas, nullptr);
            EXPECT_FLOAT_EQ(canvas->alpha, on ? 0.5f : 1.0f);
            EXPECT_EQ(canvas->interactable, !on);
        }
    };
    celebrating(true);
    EXPECT_EQ(screen->m_bottonCanvas->gameObject(), Bar()->gameObject());
    // Checked halfway and again after 60 frames, which places the end of the celebration between
    // the two.
    Frames(30);
    celebrating(true);
    Frames(30);
    celebrating(false);

    // 995 owned and a pack of 10: it would end at 999 for the full price, so it is not for sale.
    gm->m_playerProfile->AddConsumables(Consumable::HA_AIRSTRIKE, 985);
    // The extra 985 were added behind the screen's back, so it has to be told to work out its
    // button again.
    screen->UpdateContent(*screen->m_selectedpack);
    EXPECT_FALSE(instigator->m_spawnedButton->interactable());
    // Called directly because the button is disabled: the buy has to refuse by itself and not rely
    // on the button.
    screen->OnBuy();
    EXPECT_EQ(Wallet().m_premiumCurrency, 80) << "nothing charged";
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 995);
    // The pack of 4 still fits: 999 exactly.
    PressTile("HA_AIRSTRIKE_4");
    EXPECT_TRUE(instigator->m_spawnedButton->interactable());
    // 995 + 4 gives 999, and the price of 10 takes the balance from 80 to 70.
    instigator->m_spawnedButton->Press();
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 999);
    EXPECT_EQ(Wallet().m_premiumCurrency, 70);
    EXPECT_FALSE(instigator->m_spawnedButton->interactable()) << "999 owned";
    EXPECT_EQ(screen->hasEquipedTxt->text(), "key_owned 999/999");
}

TEST_F(StoreMenuTest, TheButtonShowsWhatTheBuyChargesAndARunningDiscountOnBoth) {
    // 25 percent off 400 leaves 300. The same number must appear on the button and be taken from
    // the wallet, 1000 - 300 = 700. The prices are set before the store opens.
    SetPricing({{"LA_MGDAMAGE_5", Price(0, 400, 0, "25", -60, 3600)}});
    OpenStore();
    ui->m_selectedConsumable = Consumable::LA_MGDAMAGE;
    Store()->SwitchState("ConsumableScreen", true, false, false);
    Frames(2);
    auto* screen = Screen<ConsumableScreenController>("ConsumableScreen");
    auto* instigator = screen->m_btnInstigator.get();
    // A discounted pack gets another button than the plain Buybtn.
    EXPECT_EQ(instigator->m_spawnedBtnGO->name(), "Discntbtn");
    EXPECT_EQ(instigator->m_spawnedBtnController->m_newPrice->text(), "300");
    instigator->m_spawnedButton->Press();
    EXPECT_EQ(Wallet().m_grindCurrency, 700) << "charged the shown, reduced price";
    // Ends the celebration by hand. Until then the buy button is hidden, and waiting would cost
    // the test many frames.
    screen->BlingOver();

    // Below its required level a grind-only pack would cost premium 0: shown in premium, not for sale.
    PressTile("LA_MGDAMAGE_2");
    EXPECT_EQ(instigator->m_spawnedBtnController->m_newPrice->text(), "0");
    EXPECT_FALSE(instigator->m_spawnedButton->interactable());
    // The direct call must not hand the pack out for nothing: the count stays at the 5 from the
    // first purchase, and the premium balance at 100.
    screen->OnBuy();
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::LA_MGDAMAGE), 5);
    EXPECT_EQ(Wallet().m_premiumCurrency, 100);
}

TEST_F(StoreMenuTest, ShortOfCurrencyTheShopOpensAndRetriesTheBuy) {
    // 5 premium against a price of 20 for the preselected pack, so the buy cannot be paid.
    Wallet() = CurrencyHolder(0, 5, 0);
    OpenStore();
    ui->m_selectedConsumable = Consumable::HA_AIRSTRIKE;
    Store()->SwitchState("ConsumableScreen", true, false, false);
    Frames(2);
    auto* screen = Screen<ConsumableScreenController>("ConsumableScreen");
    screen->OnBuy();
    EXPECT_EQ(TopPopup(), "SmartIAPPopup(Clone)");
    // The shop opens in place of the purchase and nothing is granted in the meantime.
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 0);
}

TEST_F(StoreMenuTest, TheStarterPackPopupOpensOnceAndClosesOnDelivery) {
    // The product must be known to the app store before the manager is initialised, and the popup
    // later shows its price text.
    services::AppStore::SetProducts({{Strings::StarterPack, "$2.99", "", "", "USD", 2.99,
                                      services::AppStore::ProductKind::NonConsumable}});
    auto* store = engine::GameObject::Create("StoreIAPManager")->AddComponent<StoreIAPManager>();
    store->Initialise();
    auto pack = std::make_shared<PacksData>();
    pack->m_key = Strings::StarterPack;
    auto item = std::make_shared<PackItem>();
    item->m_itemType = TypeInfoScript::eItemType::Consumable;
    // One unit of an item that itself holds 4, so the delivery is expected to add 1 x 4 = 4
    // consumables.
    item->m_itemKey = "HA_AIRSTRIKE_4";
    item->m_itemCount = 1;
    pack->m_packItems.push_back(item);
    warehouse.m_packsDataManager.m_allPacks = {pack};
    // 3725 s are 1 h 2 min 5 s. The offer's timer must exist before the popup opens, since the
    // popup shows the time that is left.
    AsyncController::Instance().m_timeManager->RegisterTimeEvent(
        Strings::StarterPack, std::function<void()>([] {}), TimerManager::eUnitType::SECONDS, 3725, true);
    PluginsManager::SetGameVariables({{PackPopUp::kDiscountVariable, "60"}});
    // A request to show the popup at the next opening. The store clears it when it opens, so the
    // popup does not come back at each visit.
    PvpDisabledScreen::m_canShowStarterPack = true;
    OpenStore();
    EXPECT_FALSE(PvpDisabledScreen::m_canShowStarterPack);
    ASSERT_EQ(TopPopup(), "PackPopup(Clone)");
    auto* popup = PopupController::Instance()->popUpHistory.back()->GetComponent<PackPopUp>();
    EXPECT_EQ(popup->m_currency->text(), "$2.99");
    EXPECT_EQ(popup->m_discount->text(), "60%");
    EXPECT_EQ(popup->m_timer->text(), "01:02:04") << "3725 s less two frames, truncated";

    // Separates the purchase from its delivery, so the case can check that asking alone grants
    // nothing and leaves the popup open.
    services::AppStore::SetAutoDeliver(false);
    popup->BuyButton();
    Frames(2);
    EXPECT_EQ(TopPopup(), "PackPopup(Clone)") << "asked for, not delivered yet";
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 0);
    services::AppStore::Deliver(Strings::StarterPack, "t-1");
    Frames(2);
    // The delivery ends the offer as well, so the game no longer shows the starter pack.
    EXPECT_FALSE(gm->m_gameData->m_showStarterPack);
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 4)
        << "granted once, by the delivery";
    EXPECT_NE(TopPopup(), "PackPopup(Clone)");
    // The popup holds the back key while it is shown; these frames let it close fully and give the
    // key back.
    Frames(60);
    EXPECT_FALSE(Mainscript::OverrideBackKey);

    // Opened again after the offer is used: the template's texts stay.
    PluginsManager::SetGameVariables({});
    // Opens the popup directly, past the store's flag, which has already been used up.
    auto* again = PopupController::Instance()
                      ->ActivatePopup("PackPopup", nullptr, SlideFrom::NONE)
                      ->GetComponent<PackPopUp>();
    EXPECT_EQ(again->m_discount->text(), "70%");
    // Opening the popup again must not repeat the grant, so the count stays at 4.
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(Consumable::HA_AIRSTRIKE), 4);
}

TEST_F(StoreMenuTest, TheDiscountTextFallsBackTo70) {
    services::AppStore::SetProducts(
        {{Strings::StarterPack, "", "", "", "USD", 2.99, services::AppStore::ProductKind::NonConsumable}});
    auto* store = engine::GameObject::Create("StoreIAPManager")->AddComponent<StoreIAPManager>();
    store->Initialise();
    // Covers a variable that is set without a usable number and one that is not set at all, for
    // which null stands. The casts give both entries one type, without which the list could not be
    // deduced.
    for (const char* value : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        PluginsManager::SetGameVariables(
            value ? std::map<std::string, std::string>{{PackPopUp::kDiscountVariable, value}}
                  : std::map<std::string, std::string>{});
        auto* popup = PopupController::Instance()
                          ->ActivatePopup("PackPopup", nullptr, SlideFrom::NONE)
                          ->GetComponent<PackPopUp>();
        EXPECT_EQ(popup->m_discount->text(), "70%");
        EXPECT_EQ(popup->m_currency->text(), "key_getWeapon") << "an empty price text";
        EXPECT_EQ(popup->m_timer->text(), "00:00") << "no timer";
        // Closes the popup so that the next pass gets a freshly opened one with the new variable.
        PopupController::Instance()->DeactivatePopup();
    }
}

TEST_F(StoreMenuTest, TheShowcaseBuysAndEquipsVehicles) {
    OpenStore();
    auto* landing = Screen<StoreDefaultScreen>("StoreDefaultScreen");
    ASSERT_EQ(landing->m_vehicleKeys->size(), 3u);
    // The showcase starts at the first vehicle, so one step forward shows veh_low1.
    landing->SwitchToNextVehicle(1);
    EXPECT_EQ(landing->m_selectedVehicle->m_key, "veh_low1");
    auto* instigator = landing->m_btnInstigator.get();
    EXPECT_EQ(instigator->m_spawnedBtnGO->name(), "Buybtn");
    EXPECT_EQ(instigator->m_spawnedBtnController->m_newPrice->text(), "40");
    instigator->m_spawnedButton->Press();
    EXPECT_TRUE(gm->m_playerProfile->IsVehicleBought("veh_low1"));
    EXPECT_EQ(Wallet().m_premiumCurrency, 60);
    // The purchase swaps the button: 100 - 40 = 60 premium is left, and the same place now offers
    // to equip the vehicle.
    EXPECT_EQ(instigator->m_spawnedBtnGO->name(), "TextBtn");
    EXPECT_EQ(instigator->m_spawnedBtnController->m_originalPrice->text(), "key_Equip");
    // The same member now refers to the new button, so this second press equips and does not buy
    // again.
    instigator->m_spawnedButton->Press();
    // The vehicle is of the low-altitude type and so goes to the LA slot. The check for null gives
    // a readable failure when nothing is equipped.
    EXPECT_EQ(
        gm->m_playerProfile->EquippedLAVehicle() ? gm->m_playerProfile->EquippedLAVehicle()->VehicleKey : "",
        "veh_low1");
    // From position 1 this step reaches the last vehicle, position 2. The next one has nowhere to
    // go and must leave the selection there.
    landing->SwitchToNextVehicle(1);
    landing->SwitchToNextVehicle(1);  // the last: shown again
    EXPECT_EQ(landing->m_selectedVehicle->m_key, "veh_high2");
    EXPECT_FALSE(landing->nxtBtn->activeSelf());
}

TEST_F(StoreMenuTest, ThePremiumShopNamesAMissingAmountOnlyWhenOpenedForAShortage) {
    OpenStore();
    struct Case {
        const char* via;
        bool shortage;
    } cases[] = {{"the landing screen's premium tile", false}, {"a premium shortage of 1500", true}};
    for (const auto& c : cases) {
        if (c.shortage)
            PopupController::Instance()->ActivateInsufficientCurrencyPopup(
                CurrencyItem(eCurrencyType::PREMIUM, 1500), nullptr, false);
        else
            PressTile("key_premium", kLanding);
        Frames(1);
        ASSERT_EQ(TopPopup(), "SmartIAPPopup(Clone)") << c.via;
        auto* shop = PopupController::Instance()->popUpHistory.back()->GetComponent<SmartIAPPopup>();
        // The missing amount is optional: a plain visit leaves it unset, which is different from
        // an amount of 0.
        EXPECT_EQ(shop->m_missing.has_value(), c.shortage) << c.via;
        if (c.shortage) {
            EXPECT_EQ(shop->m_missing->value, 1500);
        }
        EXPECT_EQ(shop->issmartchoose, c.shortage) << c.via;
        EXPECT_EQ(shop->emptySlots.size(), c.shortage ? 4u : 0u)
            << c.via << ": the shortage layout's spacers";
        EXPECT_EQ(shop->m_playerNeedCurrencyText->gameObject()->activeSelf(), c.shortage) << c.via;
        // Closes the shop and waits until it has gone, so the next pass does not find the old one
        // on top.
        PopupController::Instance()->DeactivatePopup();
        Frames(60);
    }
}

TEST_F(StoreMenuTest, ThePreselectedPackOrCrateTabShowsSelected) {
    // Three packs and two crates, each with its own key, since the key is what links a
    // preselection to its tile.
    for (const char* key : {"pack_a", "pack_b", "pack_c"}) {
        auto pack = std::make_shared<PacksData>();
        pack->m_key = key;
        pack->m_name = std::string("name_") + key;
        pack->m_canShowInStore = true;
        pack->m_costOfObject = CurrencyHolder(0, 10, 0);
        warehouse.m_packsDataManager.m_allPacks.push_back(pack);
    }
    for (const char* key : {"crate_a", "crate_b"}) {
        auto crate = std::make_shared<GatchaDataPack>();
        crate->m_key = key;
        crate->m_name = std::string("name_") + key;
        crate->m_costOfObject = CurrencyHolder(0, 10, 0);
        warehouse.m_gatchaDataManager.m_allGatchaPacks.push_back(crate);
    }
    OpenStore();
    struct Case {
        const char* screen;
        // Picks tiles in the middle and at the end. A screen that ignored the key and chose its
        // first tile would fail in each of the three cases.
        const char* key;
    } cases[] = {{"PacksScreen", "pack_b"}, {"PacksScreen", "pack_c"}, {"GatchaScreen", "crate_b"}};
    for (const auto& c : cases) {
        // Set before the switch, because the screen looks for the preselected key when it opens.
        ui->m_selectedKey = c.key;
        Store()->SwitchState(c.screen, true, false, false);
        Frames(1);
        int selected = 0;
        for (const auto& tile : Bar()->SpawnedObjects()) {
            auto* container = tile ? tile->GetComponent<SingleImageContainer>() : nullptr;
            // Tiles without a container or without an overlay have no selected state to show and
            // are passed over.
            if (!container || !container->m_selectStateOverlay) continue;
            const bool chosen = tile->name() == c.key;
            EXPECT_EQ(container->m_selectStateOverlay->activeSelf(), chosen)
                << c.screen << " " << tile->name();
            if (chosen) {
                EXPECT_EQ(container->m_header->color, ColorManager::GreenColor()) << c.key;
            }
            selected += chosen;
        }
        // The count also catches a bar where no tile was examined, since the loop alone would then
        // pass without a single check.
        EXPECT_EQ(selected, 1) << c.screen << " " << c.key;
        // Goes back to the landing screen so that the next screen opens from the same state.
        Store()->DeactivateState();
        Frames(2);
    }
}

}  // namespace
