/*
 * Runs a StoreIAPManager against a scripted AppStore to check the path from product list and
 * pricing data to the granted goods. The fixture fills the product list and the game catalogues
 * and creates the manager, but leaves Initialise to the tests, since some first change the
 * products, the prices or the timing. Deliveries then come either from BuyProduct or directly from
 * AppStore::Deliver. Their effects are read back from the wallet, the player profile and the
 * logged analytics events.
 */
#include "EconomyTest.h"
#include "core/foundations/Strings.h"
#include "core/state/GameDataManager.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/AppStore.h"
#include "store/StoreIAPManager.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingItemCollection.h"
#include "store/pricing/PricingPlugin.h"
#include "support/PricingSetUp.h"

namespace {

using KVPlugins::Pricing::PricingItem;
using services::AppStore;
using ItemType = TypeInfoScript::eItemType;

constexpr const char* kPack3 = "com.kv.duskharrow2.goldpack_3";

// Shared catalogue for the tests. Its numbers differ on purpose (480, 333, 5 against 3, 100), so a
// wrong amount shows which source it was taken from.
class StoreProductsTest : public storetest::EconomyTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines below fill warehouse and write to
        // the profile behind gm.
        EconomyTest::SetUp();
        // The products differ in where their gold amount can come from: goldpack_3 has a built-in
        // one, listed_in_table gets one from the record below, and goldpack_9 has none, so it ends
        // up at 0.
        AppStore::SetProducts(
            {{kPack3, "$4.99", "480 gold", "", "USD", 4.99, AppStore::ProductKind::Consumable},
             {"com.kv.duskharrow2.goldpack_9", "$9.99", "", "", "USD", 9.99,
              AppStore::ProductKind::Consumable},
             {"com.kv.duskharrow2.listed_in_table", "$1.99", "", "", "USD", 1.99,
              AppStore::ProductKind::Consumable},
             {Strings::StarterPack, "$2.99", "", "", "USD", 2.99, AppStore::ProductKind::NonConsumable}});
        auto record = std::make_shared<PaidObjectData>();
        record->m_key = "com.kv.duskharrow2.listed_in_table";
        // The second value, 333, is the one purchasePackValue returns for this product.
        record->m_costOfObject = CurrencyHolder(0, 333, 0);
        warehouse.m_iapDataManager.m_iapData = {record};
        // The starter pack: a weapon, an aircraft, a consumable of pack count 5 (content 3), 100 grind.
        auto weapon = std::make_shared<WeaponData>();
        weapon->m_key = "rocket_2";
        weapon->m_myType = TypeInfoScript::WeaponGroup::Rocket;
        warehouse.m_weaponDataManager.m_allMiscWeapons = {weapon};
        auto vehicle = std::make_shared<VehicleData>();
        vehicle->m_key = "veh_high2";
        warehouse.m_vehicleDataManager.m_allvehicleData = {vehicle};
        auto consumable = std::make_shared<ConsumableData>();
        consumable->m_key = "HA_AIRSTRIKE_3";
        // The content count of 3 differs from the starter pack item's count of 5, so the granted
        // number tells which of the two was used.
        consumable->m_contentCount = 3;
        consumable->m_myType = TypeInfoScript::ConsumableType::HA_AIRSTRIKE;
        warehouse.m_consumableDataManager.m_allConsumables = {consumable};
        auto pack = std::make_shared<PacksData>();
        pack->m_key = Strings::StarterPack;
        for (auto [type, key, count] :
             {std::tuple{ItemType::Weapon, "rocket_2", 1}, std::tuple{ItemType::Vehicle, "veh_high2", 1},
              std::tuple{ItemType::Consumable, "HA_AIRSTRIKE_3", 5},
              std::tuple{ItemType::Currency, "grind", 100}}) {
            auto item = std::make_shared<PackItem>();
            item->m_itemType = type;
            item->m_itemKey = key;
            item->m_itemCount = count;
            pack->m_packItems.push_back(item);
        }
        warehouse.m_packsDataManager.m_allPacks = {pack};
        // Cleared so that finding the flag set after a purchase proves the purchase set it.
        gm->m_playerProfile->PlayerData()->m_isPaidUser = false;
        // The manager exists from here on but holds no products: lookups return null until a test
        // calls Initialise.
        store = engine::GameObject::Create("StoreIAPManager")->AddComponent<StoreIAPManager>();
    }
    static void SetPricing(const std::map<std::string, std::shared_ptr<PricingItem>>& entries) {
        testsupport::SetPricing(entries);
    }
    // Builds a pricing entry. An empty extra leaves its key out of the dictionary altogether,
    // which is how the tests express "no percentage" or "no offer marker". std::to_string writes
    // six decimals, so 600 becomes {"premium":600.000000}, still a valid JSON number.
    static std::shared_ptr<PricingItem> Premium(double price, const std::string& extra2,
                                                const std::string& extra3) {
        auto item = std::make_shared<PricingItem>();
        item->currencies = "{\"premium\":" + std::to_string(price) + "}";
        std::map<std::string, std::optional<std::string>> extras;
        if (!extra2.empty()) extras["Extra_2"] = extra2;
        if (!extra3.empty()) extras["Extra_3"] = extra3;
        item->extrasDict = extras;
        return item;
    }

    StoreIAPManager* store = nullptr;
};

TEST_F(StoreProductsTest, GrantTablePrecedenceAndTheFirstFillDecides) {
    store->Initialise();  // products arrive before the pricing data
    EXPECT_EQ(store->purchasePackValue(kPack3), 480) << "built-in amount";
    EXPECT_EQ(store->purchasePackValue("com.kv.duskharrow2.listed_in_table"), 333) << "store-product table";
    // A listed product without a known amount gives 0, while an id that the store never listed
    // gives -1, so callers can tell the two apart.
    EXPECT_EQ(store->purchasePackValue("com.kv.duskharrow2.goldpack_9"), 0) << "listed, known nowhere";
    EXPECT_EQ(store->purchasePackValue("com.kv.duskharrow2.never_listed"), -1);
    EXPECT_FALSE(store->IsLocalItemAvailable("com.kv.duskharrow2.never_listed"));
    // The start-up's second fill, now with prices, keeps what the first one decided.
    SetPricing({{kPack3, Premium(600, "25", "Offer;Item")}});
    // Had this fill used the new prices, the value would be 600 (base 480 plus 25 %). Getting 480
    // shows that existing entries are not overwritten.
    store->GetBackendIAPRewardGoldCurrencies();
    EXPECT_EQ(store->purchasePackValue(kPack3), 480);
}

// The price is read as a total that already includes the bonus only when both the percentage and
// Extra_3 are present. With the percentage alone it is the base, and the bonus goes on top: 480 +
// 15 % = 552.
TEST_F(StoreProductsTest, PricingItemGivesBaseAndBonus) {
    struct Case {
        double price;
        std::string extra2, extra3;
        int base;
        double bonus;
        int granted;
    } cases[] = {
        {600, "25", "Offer;Item", 480, 25, 600},  // 600 x 100 / 125 = 480, + 25 %
        {500, "25", "", 500, 25, 625},            // no Extra_3: the price is the base
        {480, "15", "", 480, 15, 552},
        {100, "", "Offer;Item", 100, -1, 100},  // no percentage
    };
    for (const auto& c : cases) {
        // Entries that are already filled keep their values, so without this clearing the later
        // cases would still see the first case's 480 and 25.
        store->purchaseDictionary.clear();
        SetPricing({{kPack3, Premium(c.price, c.extra2, c.extra3)}});
        store->Initialise();
        const auto* entry = store->GetStoreDataItem(kPack3);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetBaseRewardVal(), c.base) << c.price;
        EXPECT_EQ(entry->m_offerQty, c.bonus) << c.price;
        EXPECT_EQ(store->purchasePackValue(kPack3), c.granted) << c.price;
    }
    // A fractional bonus: 100 + 12.5 % is 112.5, and the reward comes back as the whole number
    // 112.
    StoreDataItem eighth("x");
    eighth.m_iBaseRewardQty = 100;
    eighth.m_offerQty = 12.5;
    EXPECT_EQ(eighth.GetRewardQuantity(), 112);
}

TEST_F(StoreProductsTest, PricesAndRecordsComeFromTheStoreList) {
    EXPECT_EQ(store->GetItemForKey(kPack3), nullptr) << "before the list arrives";
    store->Initialise();
    ASSERT_NE(store->GetItemForKey(kPack3), nullptr);
    EXPECT_EQ(store->GetItemForKey(kPack3)->priceText, "$4.99");
    // GetProductPrice gives the bare number without the currency sign that priceText carries, and
    // the text "BUY" for an id that is not listed.
    EXPECT_EQ(store->GetProductPrice(kPack3), "4.99");
    EXPECT_EQ(store->GetProductPrice("com.kv.duskharrow2.never_listed"), "BUY");
}

TEST_F(StoreProductsTest, ABoughtGoldPackGrantsItsPremiumOncePerTransaction) {
    store->Initialise();
    // A non-zero start shows that the grant is added to the balance: 20 + 480 = 500.
    Wallet().m_premiumCurrency = 20;
    // The delivery happens within this call, so the balance can be checked on the next line.
    ASSERT_TRUE(store->BuyProduct(kPack3));
    EXPECT_EQ(Wallet().m_premiumCurrency, 500);
    EXPECT_TRUE(gm->m_playerProfile->PlayerData()->m_isPaidUser);
    auto events = Events("IAP_Store");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], 0), "IAP");
    EXPECT_EQ(Param(events[0], 1), kPack3);
    EXPECT_EQ(events[0][2], "3");
    // The amount granted, followed by the balance after the grant.
    EXPECT_EQ(events[0][3], "480");
    EXPECT_EQ(events[0][4], "500");

    // The store reports the same delivery again (as after a restart): nothing more is granted.
    const auto delivered = AppStore::Deliveries().back();
    AppStore::Deliver(delivered.productId, delivered.transactionId);
    EXPECT_EQ(Wallet().m_premiumCurrency, 500);
    EXPECT_EQ(Events("IAP_Store").size(), 1u);
    // A new transaction grants again; an unlisted product id is refused by the store.
    AppStore::Deliver(kPack3, "GPA.other");
    // 500 + 480: repeats are recognised by transaction id, not by product, so a consumable can be
    // bought again.
    EXPECT_EQ(Wallet().m_premiumCurrency, 980);
    EXPECT_FALSE(store->BuyProduct("com.kv.duskharrow2.never_listed"));
    EXPECT_EQ(Wallet().m_premiumCurrency, 980);
}

TEST_F(StoreProductsTest, TheStarterPackGrantsItsContentsOnceAndNoPremium) {
    store->Initialise();
    // Checked up front so that the false expected after the delivery is a real change.
    ASSERT_TRUE(gm->m_gameData->m_showStarterPack);
    // Splits buying from delivery, which lets the test look at the profile in between.
    AppStore::SetAutoDeliver(false);
    store->BuyProduct(Strings::StarterPack);
    EXPECT_FALSE(gm->m_playerProfile->IsWeaponBought("rocket_2")) << "nothing before the delivery";
    AppStore::Deliver(Strings::StarterPack, "GPA.sp");
    AppStore::Deliver(Strings::StarterPack, "GPA.sp");
    EXPECT_TRUE(gm->m_playerProfile->IsWeaponBought("rocket_2"));
    EXPECT_TRUE(gm->m_playerProfile->IsVehicleBought("veh_high2"));
    // The starter pack grants the catalogue's content count of 3, not the 5 in its pack item, and
    // the repeated delivery does not raise it to 6.
    EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(TypeInfoScript::ConsumableType::HA_AIRSTRIKE), 3)
        << "the catalogue count";
    EXPECT_EQ(Wallet().m_grindCurrency, 100) << "the pack's currency is granted, once";
    EXPECT_EQ(Wallet().m_premiumCurrency, 0);
    EXPECT_FALSE(gm->m_gameData->m_showStarterPack);
    const auto equipped = gm->m_playerProfile->GetEquippedWeaponOfType(TypeInfoScript::WeaponGroup::Rocket);
    // With nothing equipped this compares an empty string and fails, instead of dereferencing
    // null.
    EXPECT_EQ(equipped ? equipped->WeaponKey : "", "rocket_2") << "the pack's weapon is equipped";
    ASSERT_EQ(Events("IAP_Store").size(), 1u);
    // The purchase is still logged, with a premium amount of 0.
    EXPECT_EQ(Events("IAP_Store")[0][3], "0");
}

// Each case gets its own pack and its own weapon, with keys built from the buyer text, so the
// cases can share one profile without hiding each other's results. A delivery nobody asked for is
// expected to behave like a purchase from the packs screen.
TEST_F(StoreProductsTest, APackSoldAsAStoreProductIsGrantedTheWayItsBuyerAsked) {
    using Grant = StoreIAPManager::PackGrant;
    struct Case {
        const char* buyer;
        std::optional<Grant> asked;  // none: a delivery nobody asked for this run (a restored purchase)
        bool equipped;
        // One event for each of the pack's two items, or none at all for the offer.
        std::size_t rewardEvents;
    } cases[] = {{"offer popup", Grant::Offer, false, 0},
                 {"packs screen", Grant::Store, true, 2},
                 {"restored", std::nullopt, true, 2}};
    std::vector<AppStore::Product> products;
    for (const auto& c : cases) {
        const std::string key = std::string("com.kv.duskharrow2.pack_") + c.buyer;
        products.push_back({key, "$1.99", "", "", "USD", 1.99, AppStore::ProductKind::NonConsumable});
        auto weapon = std::make_shared<WeaponData>();
        weapon->m_key = std::string("rocket_") + c.buyer;
        weapon->m_myType = TypeInfoScript::WeaponGroup::Rocket;
        // Appended to the fixture's lists, not replacing them.
        warehouse.m_weaponDataManager.m_allMiscWeapons.push_back(weapon);
        auto pack = std::make_shared<PacksData>();
        pack->m_key = key;
        for (auto [type, itemKey, count] :
             {std::tuple{ItemType::Weapon, weapon->m_key, 1},
              std::tuple{ItemType::Consumable, std::string("HA_AIRSTRIKE_3"), 2}}) {
            auto item = std::make_shared<PackItem>();
            item->m_itemType = type;
            item->m_itemKey = itemKey;
            item->m_itemCount = count;
            pack->m_packItems.push_back(item);
        }
        warehouse.m_packsDataManager.m_allPacks.push_back(pack);
    }
    AppStore::SetProducts(products);
    store->Initialise();
    // Running total, as the profile carries over between cases: 2, 4, 6. Unlike the starter pack,
    // these packs grant the pack item's count of 2, not the catalogue's 3.
    int airstrikes = 0;
    for (const auto& c : cases) {
        const std::string key = std::string("com.kv.duskharrow2.pack_") + c.buyer;
        const std::string weapon = std::string("rocket_") + c.buyer;
        // Events pile up over the cases, so the new ones are found by their offset from this
        // count.
        const auto before = Events("Pack_Reward").size();
        if (c.asked)
            ASSERT_TRUE(store->BuyProduct(key, *c.asked)) << c.buyer;
        else
            AppStore::Deliver(key, std::string("GPA.") + c.buyer);
        EXPECT_TRUE(gm->m_playerProfile->IsWeaponBought(weapon)) << c.buyer;
        const auto equipped =
            gm->m_playerProfile->GetEquippedWeaponOfType(TypeInfoScript::WeaponGroup::Rocket);
        // The null check matters in the first case, where no rocket may be equipped yet. In the
        // last case the restored pack's weapon must take the place of the one equipped before it.
        EXPECT_EQ(equipped && equipped->WeaponKey == weapon, c.equipped) << c.buyer;
        airstrikes += 2;
        EXPECT_EQ(gm->m_playerProfile->GetConsumableCount(TypeInfoScript::ConsumableType::HA_AIRSTRIKE),
                  airstrikes)
            << c.buyer << ": the pack item's count";
        const auto rewards = Events("Pack_Reward");
        // Stops the test on a wrong count, before the indexing below could run past the end.
        ASSERT_EQ(rewards.size() - before, c.rewardEvents) << c.buyer;
        if (c.rewardEvents) {
            EXPECT_EQ(Param(rewards[before], 0), "Weapon");
            EXPECT_EQ(Param(rewards[before], 1), weapon);
            EXPECT_EQ(Param(rewards[before], 2), "1");
            EXPECT_EQ(Param(rewards[before], 9), "Store");
            EXPECT_EQ(Param(rewards[before], 10), "Source");
            // Events follow the order of the pack's items, weapon first.
            EXPECT_EQ(Param(rewards[before + 1], 0), "Consumable");
        }
        EXPECT_EQ(gm->m_playerProfile->PacksBought().back(), key);
    }
}

TEST_F(StoreProductsTest, GrantedTransactionsSurviveARestart) {
    store->Initialise();
    AppStore::Deliver(kPack3, "GPA.kept");
    ASSERT_EQ(Wallet().m_premiumCurrency, 480);
    // The old manager must be gone at once: while it lives, a new one would remove itself as a
    // duplicate. The new component knows the transaction id only if it was stored outside the
    // destroyed object.
    engine::Object::DestroyImmediate(store->gameObject());
    store = engine::GameObject::Create("StoreIAPManager")->AddComponent<StoreIAPManager>();
    store->Initialise();
    AppStore::Deliver(kPack3, "GPA.kept");
    EXPECT_EQ(Wallet().m_premiumCurrency, 480);
    // A delivery without a transaction id cannot be told apart from a repeat: it grants nothing.
    AppStore::Deliver(kPack3, "");
    EXPECT_EQ(Wallet().m_premiumCurrency, 480);
    EXPECT_TRUE(Logged("without a valid transaction id"));
}

TEST_F(StoreProductsTest, ASecondManagerRemovesItself) {
    auto* second = engine::GameObject::Create("Other")->AddComponent<StoreIAPManager>();
    EXPECT_EQ(StoreIAPManager::Instance(), store);
    // The raw pointer is not dereferenced, since its object has been destroyed. Wrapping it in Ref
    // gives a value that tests false for a destroyed object.
    EXPECT_FALSE(engine::Ref<StoreIAPManager>(second));
}

}  // namespace
