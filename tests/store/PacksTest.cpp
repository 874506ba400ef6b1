/*
 * Drives the packs screen against a small warehouse of two packs and checks what a purchase does
 * to the wallet, the profile, the logged events and the button on show. The fixture registers
 * weapons and packs first, then the offers file and its manager, and last the screen, which reads
 * both. The cases then select a pack by key, buy it and look at the name of the spawned button,
 * which stands for the screen's state. Two cases leave out OnBuy: one raises the store's delivery
 * event, the other sends the back key.
 */
#include "StoreScreensTest.h"
#include "engine/platform/InputDriver.h"
#include "menu/navigation/BaseUIController.h"
#include "store/ButtonController.h"
#include "store/ButtonInstigator.h"
#include "store/StoreIAPManager.h"
#include "store/offers/OfferManager.h"
#include "store/packs/PacksScreenController.h"

namespace {

using ItemType = TypeInfoScript::eItemType;

class PacksTest : public storetest::StoreScreensTest {
protected:
    void SetUp() override {
        StoreScreensTest::SetUp();
        for (auto [key, threat] : {std::pair{"w_a", 120}, std::pair{"w_b", 80}}) {
            auto weapon = std::make_shared<WeaponData>();
            weapon->m_key = key;
            weapon->m_threatRating = threat;
            weapon->m_myType = TypeInfoScript::WeaponGroup::Rocket;
            warehouse.m_weaponDataManager.m_allMiscWeapons.push_back(weapon);
        }
        // Two items of different types, so one purchase has to hand out a weapon as well as 50
        // premium currency.
        Pack("featured", 1000, false, {{ItemType::Weapon, "w_a", 1}, {ItemType::Currency, "premium", 50}});
        Pack("rebuy", 200, true, {{ItemType::Currency, "intel", 10}});
        gm->m_OfferMgr = std::make_shared<OfferManager>();
        // The list has to be on disk before Initialise, because the 20 percent that the cases
        // expect comes from this entry.
        WriteContent(
            std::string("Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/") +
                OfferManager::kFeaturedOfferFile,
            R"({"m_BreathingTime":1,"lstFeaturedOfferPacks":[{"m_PackKey":"featured","m_DiscountPercent":20,"m_Probability":100}]})");
        gm->m_OfferMgr->Initialise();
        auto* go = engine::GameObject::Create("PacksScreen");
        screen = go->AddComponent<PacksScreenController>();
        // Set before the first frame runs, so the screen has somewhere to spawn its button from
        // the start.
        screen->m_btnInstigator = Instigator(go->transform());
        Frames(1);
    }
    void Pack(const std::string& key, int grind, bool rebuy,
              const std::vector<std::tuple<ItemType, const char*, int>>& items) {
        auto pack = std::make_shared<PacksData>();
        pack->m_key = key;
        pack->m_costOfObject = CurrencyHolder(grind, 0, 0);
        pack->m_CanBeRebought = rebuy;
        for (auto [type, itemKey, count] : items) {
            auto item = std::make_shared<PackItem>();
            item->m_itemType = type;
            item->m_itemKey = itemKey;
            item->m_itemCount = count;
            pack->m_packItems.push_back(item);
        }
        warehouse.m_packsDataManager.m_allPacks.push_back(pack);
    }
    // Gives empty text when no button is spawned, so a comparison fails with a readable message
    // instead of following a null pointer.
    std::string Spawned() const {
        return screen->m_btnInstigator->m_spawnedBtnGO ? screen->m_btnInstigator->m_spawnedBtnGO->name() : "";
    }
    PacksScreenController* screen = nullptr;
};

// 20 percent off 1000 leaves a price of 800, so a wallet of 1000 ends at 200. The same two numbers
// are expected in the purchase event, and the pack's two items give two reward events.
TEST_F(PacksTest, AFeaturedPackCostsItsDiscountedPriceHereAndIsEquipped) {
    Wallet() = CurrencyHolder(1000, 0, 0);
    screen->SetSelectedpack("featured");
    EXPECT_EQ(Spawned(), ButtonInstigator::DISCOUNTBUTTON);
    screen->OnBuy();
    EXPECT_EQ(Wallet().GrindCurrency(), 200);
    EXPECT_EQ(Wallet().PremiumCurrecny(), 50);
    EXPECT_TRUE(gm->m_playerProfile->IsWeaponBought("w_a"));
    const auto buys = Events("Asset_Buy");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(Param(buys[0], 0), "Packs");
    EXPECT_EQ(buys[0][2], "1");
    EXPECT_EQ(buys[0][3], "800");
    EXPECT_EQ(buys[0][4], "200");
    EXPECT_EQ(Events("Pack_Reward").size(), 2u);
    // Not buyable again: an owned label.
    EXPECT_EQ(Spawned(), ButtonInstigator::GOTOBUTTON);
    EXPECT_EQ(gm->m_playerProfile->PacksBought(), std::vector<std::string>{"featured"});
}

// The purchase here arrives through the store's event, not through OnBuy. The screen must react by
// itself, since the bottom bar that could have passed the news on is asserted to be absent.
TEST_F(PacksTest, TheStoresDeliveryReachesTheScreenWithoutABottomBar) {
    ASSERT_FALSE(screen->m_bottomBarControllerRef);
    screen->SetSelectedpack("featured");
    ASSERT_EQ(Spawned(), ButtonInstigator::DISCOUNTBUTTON);
    StoreIAPManager::ProductGranted.Raise(std::string("featured"));
    EXPECT_EQ(Spawned(), ButtonInstigator::GOTOBUTTON) << "owned for good";
}

TEST_F(PacksTest, TheBackKeyLeavesThePacksScreenAsItLeavesAPlainScreen) {
    // Both screens first start inside the store, so each takes the back key from it.
    auto* store = engine::GameObject::Create("Store")->AddComponent<BaseUIController>();
    auto* plain = engine::GameObject::Create("Plain");
    plain->AddComponent<BaseUIController>();
    auto* packs = engine::GameObject::Create("Packs");
    // Inactive before the component is added and still so when the first frame runs. The screen
    // therefore becomes active through SwitchState, when its ParentManager is already set.
    packs->SetActive(false);
    packs->AddComponent<PacksScreenController>();
    for (auto* child : {plain, packs}) {
        child->transform()->SetParent(store->transform(), false);
        child->SetActive(false);
        child->GetComponent<BaseUIController>()->ParentManager = store;
        store->m_templates.emplace_back(child);
    }
    Frames(1);
    // The plain screen goes first as the yardstick. It has to be closed by its own Escape before
    // the packs screen is opened the same way.
    for (auto* child : {plain, packs}) {
        store->SwitchState(child->name(), true, false, false);
        Frames(2);
        ASSERT_TRUE(child->activeInHierarchy()) << child->name();
        engine::InputDriver::TapKey(engine::KeyCode::Escape);
        Frames(2);
        EXPECT_FALSE(child->activeInHierarchy()) << child->name();
    }
}

// Two purchases at 200 take 1000 down to 600. The profile lists the key twice, so its list of
// bought packs is not a set.
TEST_F(PacksTest, ARebuyablePackIsListedPerPurchaseAndKeepsItsButton) {
    Wallet() = CurrencyHolder(1000, 0, 0);
    screen->SetSelectedpack("rebuy");
    screen->OnBuy();
    screen->OnBuy();
    EXPECT_EQ(Wallet().GrindCurrency(), 600);
    EXPECT_EQ(gm->m_playerProfile->PacksBought(), (std::vector<std::string>{"rebuy", "rebuy"}));
    EXPECT_EQ(Spawned(), ButtonInstigator::BUYBUTTON);
}

// 799 is one short of the discounted 800, which pins the exact limit. A refused purchase must
// leave wallet, weapons and bought list as they were.
TEST_F(PacksTest, ShortOfCurrencyGrantsNothing) {
    Wallet() = CurrencyHolder(799, 0, 0);
    screen->SetSelectedpack("featured");
    screen->OnBuy();
    EXPECT_EQ(Wallet().GrindCurrency(), 799);
    EXPECT_FALSE(gm->m_playerProfile->IsWeaponBought("w_a"));
    EXPECT_TRUE(gm->m_playerProfile->PacksBought().empty());
}

// The discount is a percentage, 20 and not 0.2, and a pack that the offers list does not name gets
// 0.
TEST_F(PacksTest, TheFeaturedDiscountComesFromTheOffersList) {
    EXPECT_FLOAT_EQ(
        PacksScreenController::FeaturedDiscount(*warehouse.m_packsDataManager.GetPackForKey("featured")),
        20.0f);
    EXPECT_FLOAT_EQ(
        PacksScreenController::FeaturedDiscount(*warehouse.m_packsDataManager.GetPackForKey("rebuy")), 0.0f);
}

}  // namespace
