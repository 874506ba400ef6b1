/*
 * Runs the premium shop popup inside a minimal scene and checks which slots it builds, where it
 * scrolls and what its free rewards grant. A case normally hands product ids to the platform
 * store, lets the store manager initialise from them, and then opens the popup through the popup
 * controller, with or without a price the player cannot meet. The popup's own fields and the child
 * objects of its slots are inspected afterwards. Wallet, game variables, memory size and the debug
 * flag are set per case, because slots and rewards depend on them.
 */
#include <fstream>
#include <sstream>

#include "EconomyTest.h"
#include "core/foundations/LocalizationManager.h"
#include "core/state/GameDataManager.h"
#include "engine/platform/Application.h"
#include "engine/rendering/SystemInfo.h"
#include "engine/ui/Button.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "plugins/PluginsManager.h"
#include "services/AppStore.h"
#include "store/SmartIAPPopup.h"
#include "store/SmartIAPSlot.h"
#include "store/StoreIAPManager.h"

namespace {

using services::AppStore;

/// The shipped shop popup on a popup service, over the store manager with products set by test.
class PremiumShopTest : public storetest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        WriteContent("Resources/Prefabs/Menu/SmartIAPPopup.json",
                     ReadAsset("Resources/Prefabs/Menu/SmartIAPPopup.json"));
        WriteContent("scenes/Shop.json", R"({"objects":[
          {"name":"Canvas","transform":{"type":"RectTransform","sizeDelta":[1280,720]},"components":[
            {"type":"PopupController","m_Popups":[{"asset":"Prefabs/Menu/SmartIAPPopup"}]}],
           "children":[{"name":"Viewport","transform":{"type":"RectTransform","sizeDelta":[1280,720]}}]}]})");
        // Loading a scene destroys the objects of the previous one, so the game manager has to be
        // marked before LoadScene. The store manager is created after the load for the same
        // reason.
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        engine::SceneManager::LoadScene("Shop");
        Frames(2);
        // Enough memory for the VIDEO slot, which the cases on slot order and slot count rely on.
        // The small-device case lowers it to 512.
        engine::SystemInfo::SetSystemMemorySize(2048);
        store = engine::GameObject::Create("StoreIAPManager")->AddComponent<StoreIAPManager>();
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over from the developer-tool case into
        // later tests.
        engine::Application::SetIsDebugBuild(false);
        EconomyTest::TearDown();
    }
    /// Products of the built-in table, by id.
    void Products(const std::vector<std::string>& ids) {
        std::vector<AppStore::Product> list;
        for (const auto& id : ids)
            list.push_back({id, "$1.99", "", "", "USD", 1.99, AppStore::ProductKind::Consumable});
        // The product list must be in place before Initialise, and the frame after it lets the
        // manager settle before a popup opens.
        AppStore::SetProducts(list);
        store->Initialise();
        Frames(1);
    }
    // The price is passed before the frames run, so the popup already knows of the shortage when
    // it lays itself out. Without a price it opens as an ordinary shop.
    SmartIAPPopup* Open(std::optional<CurrencyItem> price) {
        auto* shop =
            PopupController::Instance()->ActivatePopup("SmartIAPPopup")->GetComponent<SmartIAPPopup>();
        if (price) shop->SetPopupInfo(*price);
        Frames(2);
        return shop;
    }
    static std::vector<std::string> SlotNames(const SmartIAPPopup& shop) {
        // Null entries are skipped and the order of the slots is kept, so callers can compare
        // against an exact list.
        std::vector<std::string> out;
        for (const auto& s : shop.slots)
            if (s) out.push_back(s->name());
        return out;
    }
    StoreIAPManager* store = nullptr;
};

// A need of 130 picks the slot with 200 gold, the smallest amount above it. The comparison is
// strict: asking for 200 moves on to 480, and asking for 480 finds nothing, because none of the
// three packs holds more. Opening with a price also turns on the smart choice, its four empty
// slots and the text with the amount needed.
TEST_F(PremiumShopTest, AShortageScrollsToTheCheapestProductAboveIt) {
    Products({StoreIAPManager::m_GoldPack1, StoreIAPManager::m_GoldPack2, StoreIAPManager::m_GoldPack3});
    Wallet() = CurrencyHolder(0, 0, 0);
    auto* shop = Open(CurrencyItem(eCurrencyType::PREMIUM, 130));
    ASSERT_NE(shop->GetSlot(130), nullptr);
    EXPECT_EQ(shop->GetSlot(130)->slotGold, 200);
    EXPECT_EQ(shop->GetSlot(200)->slotGold, 480);
    EXPECT_EQ(shop->GetSlot(480), nullptr);
    EXPECT_TRUE(shop->issmartchoose);
    EXPECT_EQ(shop->emptySlots.size(), 4u);
    EXPECT_TRUE(shop->m_playerNeedCurrencyText->gameObject()->activeSelf());
}

// The balance of 80 is higher than the price of 50, yet the text shows 30: the sign of the
// difference is dropped. The message has no spaces around %a, so the inserted number must bring
// its own on both sides.
TEST_F(PremiumShopTest, TheNeedIsTheDistanceBetweenPriceAndBalance) {
    Products({StoreIAPManager::m_GoldPack1});
    PluginsManager::SetGameVariables({});
    auto table = std::make_shared<LanguageSource>();
    ASSERT_EQ(table->ImportCSV("Key,English\nkey_smartchoosemsg,You need%amore\n"), "");
    LocalizationManager::Sources().push_back(table);
    Wallet() = CurrencyHolder(0, 80, 0);
    auto* shop = Open(CurrencyItem(eCurrencyType::PREMIUM, 50));
    EXPECT_EQ(shop->m_playerNeedCurrencyText->text(), "You need 30 more");
}

// Four products go in and one paid slot comes out. The five free slots follow it in a fixed order,
// and without a price there is neither a smart choice nor an empty slot.
TEST_F(PremiumShopTest, VgpAndStarterProductsMakeNoSlotAndTheFreeSectionFollows) {
    Products({StoreIAPManager::m_GoldPack1, StoreIAPManager::m_GoldVGP1, "com.kv.duskharrow2.starter_pack",
              "com.kv.duskharrow2.unlisted"});
    auto* shop = Open(std::nullopt);
    EXPECT_EQ(SlotNames(*shop), (std::vector<std::string>{StoreIAPManager::m_GoldPack1, "VIDEO", "OFFERWALL",
                                                          "FACEBOOK", "TWITTER", "YOUTUBE"}));
    EXPECT_FALSE(shop->issmartchoose);
    EXPECT_TRUE(shop->emptySlots.empty());
}

// Six paid and five free slots make 11, so the threshold is 1 - 3/11, about 0.727. The paid button
// shows at or above it, which is the free side of the list: SwitchToFreeSection lands at about
// 0.767 and SwitchToPaidSection at 0. Each button thus offers the section the player is not
// looking at.
TEST_F(PremiumShopTest, SixProductsAndFiveFreeSlotsSwitchSections) {
    Products({StoreIAPManager::m_GoldPack1, StoreIAPManager::m_GoldPack2, StoreIAPManager::m_GoldPack3,
              StoreIAPManager::m_GoldPack4, StoreIAPManager::m_GoldPack5, StoreIAPManager::m_GoldPack6});
    auto* shop = Open(std::nullopt);
    ASSERT_EQ(shop->m_totalSlotCount, 11);
    ASSERT_EQ(shop->m_paidSlotCount, 6);
    const float t = 1.0f - 3.0f / 11.0f;
    EXPECT_FLOAT_EQ(shop->SectionThreshold(), t);
    // The threshold itself belongs to the upper side; a step of 0.01 below it is enough to hide
    // the paid button.
    shop->OnValueChange(t);
    EXPECT_TRUE(shop->m_padiButton->activeSelf());
    EXPECT_FALSE(shop->m_freeButton->activeSelf());
    shop->OnValueChange(t - 0.01f);
    EXPECT_FALSE(shop->m_padiButton->activeSelf());
    shop->SwitchToFreeSection();
    EXPECT_NEAR(shop->m_scrollBar->value(), 1.0f - (3.0f / 11.0f - 0.04f), 1e-5f);
    shop->SwitchToPaidSection();
    EXPECT_FLOAT_EQ(shop->m_scrollBar->value(), 0.0f);
}

// Just the VIDEO slot disappears at 512; the other four keep their order. With no products the
// list starts directly with the free slots.
TEST_F(PremiumShopTest, ASmallDeviceGetsNoVideoSlot) {
    engine::SystemInfo::SetSystemMemorySize(512);
    Products({});
    auto* shop = Open(std::nullopt);
    EXPECT_EQ(SlotNames(*shop), (std::vector<std::string>{"OFFERWALL", "FACEBOOK", "TWITTER", "YOUTUBE"}));
}

// The reward text 25.7 is cut to 25, not rounded to 26, and the logged event carries the same 25.
// The claim is stored in the game data, which is how a popup opened later can show the Claimed
// mark. Hiding the Buy button keeps the reward from being taken twice.
TEST_F(PremiumShopTest, AFollowIsGrantedOnceAndOpensTheGamesPage) {
    PluginsManager::SetGameVariables(
        {{"KEY_GAMEVAR_REWARD_TW", "25.7"}, {"GameNameURL", "https://game.example"}});
    Products({});
    auto* shop = Open(std::nullopt);
    auto* twitter = shop->transform()->Find("Scroll/Content/TWITTER");
    ASSERT_NE(twitter, nullptr);
    twitter->Find("Buy")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 25);
    EXPECT_TRUE(gm->m_gameData->m_twitterRewardClaimed);
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://game.example/duskharrow/twitter.php");
    EXPECT_FALSE(twitter->Find("Buy")->gameObject()->activeSelf());
    const auto events = Events("Free_Coins_Explore");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], 0), "Twitter_Follow");
    EXPECT_EQ(events[0][4], "25");
    // The next opening shows it claimed.
    auto* again = Open(std::nullopt);
    EXPECT_TRUE(again->transform()->Find("Scroll/Content/TWITTER/Claimed")->gameObject()->activeSelf());
}

// Empty text and plain words do not parse as a number, but "nan" does in the standard conversions,
// so it needs a check of its own. An unset variable gives the same 3.
TEST_F(PremiumShopTest, FreeAmountsFallBackToThree) {
    for (const char* value : {"", "lots", "nan"}) {
        PluginsManager::SetGameVariables({{"KEY_GAMEVAR_REWARD_YT", value}});
        EXPECT_FLOAT_EQ(SmartIAPSlot::GetValueForItem("KEY_GAMEVAR_REWARD_YT"), 3.0f) << value;
    }
    PluginsManager::SetGameVariables({});
    EXPECT_FLOAT_EQ(SmartIAPSlot::GetValueForItem("KEY_GAMEVAR_REWARD_YT"), 3.0f);
}

// The same call is made twice and differs just in the debug flag: it grants nothing first and 100
// afterwards.
TEST_F(PremiumShopTest, TheFreePremiumButtonIsADeveloperTool) {
    Products({});
    Open(std::nullopt)->AddPremiumCurrency();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 0);
    engine::Application::SetIsDebugBuild(true);
    Open(std::nullopt)->AddPremiumCurrency();
    EXPECT_EQ(Wallet().PremiumCurrecny(), 100);
}

}  // namespace

namespace {

// Creates the object with a RectTransform from the start, which is what makes the static_cast
// valid. A null parent leaves the rectangle at the root.
engine::RectTransform* Rect(const char* name, engine::Vector2 size, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, engine::TypeInfo::Of<engine::RectTransform>());
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    return rect;
}

// A background 900 wide stretches the 600 wide frame to offsets of -450 and 450, while the frame
// keeps its own height of 400 and ignores the background's 500. At 800 the frame stays as it was.
// In both cases the background, which starts without a parent, is moved under the frame's holder.
TEST_F(PremiumShopTest, AWideBackgroundStretchesTheFrameToItsEdges) {
    auto* shop = Open(std::nullopt);
    for (float width : {900.0f, 800.0f}) {
        SCOPED_TRACE(width);
        auto* holder = Rect("Holder", {1280, 720}, nullptr);
        shop->m_Popupbgimage = Rect("Frame", {600, 400}, holder);
        shop->m_bgimage = Rect("Background", {width, 500}, nullptr);
        shop->FitFrameToBackground();
        EXPECT_EQ(shop->m_bgimage->parent(), holder);
        // The limit just tells the two widths of this loop apart.
        if (width >= 820) {
            EXPECT_EQ(shop->m_Popupbgimage->offsetMin(), engine::Vector2(-450, -200));
            EXPECT_EQ(shop->m_Popupbgimage->offsetMax(), engine::Vector2(450, 200));
        } else {
            EXPECT_EQ(shop->m_Popupbgimage->sizeDelta(), engine::Vector2(600, 400))
                << "a narrow one leaves it";
        }
    }
}

// Both product slots must be present for the maps to match, so the case also fails if a slot is
// lost. The offers are registered before the products and the popup, so they are known when the
// slots are built.
TEST_F(PremiumShopTest, AProductOnOfferCarriesItsBadge) {
    gm->m_notificationManager = std::make_shared<NotificationManager>();
    gm->m_notificationManager->m_itemsOnOffer[NotificationManager::IAP] = true;
    gm->m_notificationManager->m_iapOffers = {StoreIAPManager::m_GoldPack2};
    Products({StoreIAPManager::m_GoldPack1, StoreIAPManager::m_GoldPack2});
    auto* shop = Open(std::nullopt);
    std::map<std::string, bool> badged;
    for (const auto& s : shop->slots)
        if (s && s->name().rfind("com.", 0) == 0) {
            auto* dot = s->transform()->Find("Badge/Dot");
            // A slot without a dot counts as unbadged, and activeInHierarchy also catches a dot
            // whose Badge parent is switched off.
            badged[s->name()] = dot && dot->gameObject()->activeInHierarchy();
        }
    EXPECT_EQ(badged, (std::map<std::string, bool>{{StoreIAPManager::m_GoldPack1, false},
                                                   {StoreIAPManager::m_GoldPack2, true}}));
}

}  // namespace
