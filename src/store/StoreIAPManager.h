#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "services/AppStore.h"
#include "store/StoreDataItem.h"

class PacksData;

/// What every store product grants when the store delivers it: a premium amount for currency products, a
/// pack's contents for pack products. Amounts come from the pricing item of the product id, else the
/// catalogue's store-product table, else the built-in table; the first fill that sees a product decides.
class StoreIAPManager : public engine::Behaviour {
public:
    using Product = services::AppStore::Product;

    static constexpr const char* m_GoldPack1 = "com.kv.duskharrow2.goldpack_1";
    static constexpr const char* m_GoldPack2 = "com.kv.duskharrow2.goldpack_2";
    static constexpr const char* m_GoldPack3 = "com.kv.duskharrow2.goldpack_3";
    static constexpr const char* m_GoldPack4 = "com.kv.duskharrow2.goldpack_4";
    static constexpr const char* m_GoldPack5 = "com.kv.duskharrow2.goldpack_5";
    static constexpr const char* m_GoldPack6 = "com.kv.duskharrow2.goldpack_6";
    static constexpr const char* m_GoldVGP1 = "com.kv.duskharrow2.goldvgp_1";
    static constexpr const char* m_GoldVGP2 = "com.kv.duskharrow2.goldvgp_2";
    static constexpr const char* m_GoldVGP3 = "com.kv.duskharrow2.goldvgp_3";
    static constexpr const char* m_GoldVGP4 = "com.kv.duskharrow2.goldvgp_4";
    static constexpr const char* m_GoldVGP5 = "com.kv.duskharrow2.goldvgp_5";
    static constexpr const char* m_GoldVGP6 = "com.kv.duskharrow2.goldvgp_6";
    /// Preference holding the transaction ids already granted, one a line.
    static constexpr const char* kGrantedTransactionsKey = "StoreIAPManager.GrantedTransactions";

    std::vector<Product> purchaseItems;
    std::map<std::string, int> defaultPurchaseDictionary;
    std::map<std::string, StoreDataItem> purchaseDictionary;
    std::map<std::string, Product> m_IAPItemList;
    bool isInitialised = false;
    /// Raised with the product id once a delivery has been granted: the screens that sold it refresh.
    static inline engine::Event<std::string> ProductGranted;

    static StoreIAPManager* Instance() { return s_instance.get(); }

    void Awake() override;
    void OnDestroy() override;

    /// Fills the built-in table and asks the store for its products (the core starts this once the data
    /// warehouse is ready).
    void Initialise();
    void SetPurchaseDictionary();
    void GetBackendIAPRewardGoldCurrencies();
    /// The store's product list has arrived.
    void OnProductsReceived(const std::vector<Product>& products);
    /// The store reports a product delivered: grants it once per transaction id.
    void OnProductDelivered(const services::AppStore::Delivery& delivery);
    /// How a delivered pack is granted: as on the packs screen (weapons equipped, "Pack_Reward" before each
    /// item) or as from the offer popup (nothing equipped, no event).
    enum class PackGrant { Store, Offer };
    /// Asks the store for the product; a pack among them is granted at its delivery the buyer's way.
    bool BuyProduct(const std::string& productId, PackGrant grant = PackGrant::Store);

    const Product* GetItemForKey(const std::string& productId) const;
    std::string GetProductPrice(const std::string& productId) const;
    int purchasePackValue(const std::string& productId) const;
    bool IsLocalItemAvailable(const std::string& productId) const;
    const StoreDataItem* GetStoreDataItem(const std::string& productId) const;

    void AddPremiumCurrency(int amount);
    /// Grants the starter pack's contents.
    void PurchaseSuccessful();
    void SendKVAPaidEvent(const std::string& productId, bool realMoney, int amount);
    void ShowOKPopUp(const std::string& title, const std::string& message, const std::string& buttonLabel,
                     std::function<void()> action);
    void ShowYesNoPopup(const std::string& title, const std::string& message, std::function<void()> yes,
                        std::function<void()> no);
    void DeactivatePopup();

    /// Grants the starter pack's items: weapons (equipped), aircraft, consumables (the catalogue's content
    /// count) and currency.
    static void GrantPackContents(const PacksData& pack);
    /// Grants a pack sold as a store product, item by item, the way its buyer asked.
    static void GrantPackItems(const PacksData& pack, PackGrant grant);

private:
    static bool IsGranted(const std::string& transactionId);
    static void MarkGranted(const std::string& transactionId);

    /// The grant way of packs asked for and not yet delivered; a delivery with none is the packs screen's.
    std::map<std::string, PackGrant> m_packGrants;
    static inline engine::Ref<StoreIAPManager> s_instance;
};
