/*
 * Turns store purchases into things the player owns. Initialise connects two callbacks to
 * AppStore: the product list fills the price and reward tables, and a delivery goes through
 * OnProductDelivered, which picks one of three routes: starter pack, catalogue pack or premium
 * currency. BuyProduct only sends the request and notes how a pack is to be granted; the goods
 * come with the delivery callback. Granted transaction ids are kept in PlayerPrefs, so a
 * transaction reported again, even in a later session, is not granted twice. The profile and
 * catalogue are reached through GlobalManager and checked for null before use.
 */
#include "store/StoreIAPManager.h"

#include <sstream>

#include "arsenal/PacksData.h"
#include "core/foundations/Strings.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/PlayerProfile.h"
#include "core/shared/PackItem.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/platform/PlayerPrefs.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/OKPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/SimpleYesNoPopup.h"
#include "menu/services/UIManager.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Debug.h"
#include "store/IAPDataManager.h"
#include "store/StoreItemGrant.h"
#include "store/pricing/PricingPlugin.h"

using Log = KVUtils::Diagnostics::Debug;
using ItemType = TypeInfoScript::eItemType;

namespace {

/// The pricing item's texts in the form the shared pricing helpers read.
struct PricingView {
    std::string Extra_2;
    std::string Extra_3;
    double premium = 0.0;
    // Ignores the currency name it is asked for, since only the "premium" price is copied into the
    // view.
    double GetPrice(const std::string&) const { return premium; }
};

}  // namespace

ENGINE_COMPONENT(StoreIAPManager) {}

void StoreIAPManager::Awake() {
    // A second instance destroys itself before touching s_instance. Its OnDestroy then finds that
    // it is not the registered one and returns, so the first instance keeps its handlers and
    // tables.
    if (s_instance && s_instance.get() != this) {
        DestroyImmediate(gameObject());
        return;
    }
    s_instance = this;
    DontDestroyOnLoad(gameObject());
}

void StoreIAPManager::OnDestroy() {
    if (s_instance.get() != this) return;
    // The handlers capture this, so they must be removed before the object goes away; otherwise a
    // late delivery would call into a destroyed manager.
    services::AppStore::SetHandlers(nullptr, nullptr);
    purchaseItems.clear();
    m_IAPItemList.clear();
    purchaseDictionary.clear();
    s_instance = nullptr;
}

void StoreIAPManager::Initialise() {
    SetPurchaseDictionary();
    // Both handlers are set before the fetch, so a reply that comes during FetchProducts already
    // has a receiver.
    services::AppStore::SetHandlers(
        [this](const std::vector<Product>& products) { OnProductsReceived(products); },
        [this](const services::AppStore::Delivery& d) { OnProductDelivered(d); });
    services::AppStore::FetchProducts();
}

void StoreIAPManager::SetPurchaseDictionary() {
    defaultPurchaseDictionary.clear();
    // Packs and VGPs with the same number carry the same amount: m_GoldPack3 and m_GoldVGP3 both
    // give 480.
    const std::pair<const char*, int> table[] = {{m_GoldPack1, 100}, {m_GoldPack2, 200},  {m_GoldPack3, 480},
                                                 {m_GoldPack4, 750}, {m_GoldPack5, 1325}, {m_GoldPack6, 2800},
                                                 {m_GoldVGP1, 100},  {m_GoldVGP2, 200},   {m_GoldVGP3, 480},
                                                 {m_GoldVGP4, 750},  {m_GoldVGP5, 1325},  {m_GoldVGP6, 2800}};
    for (const auto& [id, amount] : table) defaultPurchaseDictionary[id] = amount;
}

void StoreIAPManager::OnProductsReceived(const std::vector<Product>& products) {
    purchaseItems = products;
    m_IAPItemList.clear();
    // emplace keeps the first product of a repeated id, which matches GetItemForKey, where the
    // first hit in purchaseItems also wins.
    for (const auto& p : products) m_IAPItemList.emplace(p.id, p);
    // Must be set before the next call, which returns at once while it is false.
    isInitialised = true;
    GetBackendIAPRewardGoldCurrencies();
}

void StoreIAPManager::GetBackendIAPRewardGoldCurrencies() {
    if (!isInitialised) return;
    auto* gm = GlobalManager::Get();
    const IAPDataManager* table =
        gm && gm->m_dataWarehouse ? &gm->m_dataWarehouse->m_iapDataManager : nullptr;
    for (const auto& product : purchaseItems) {
        const std::string& id = product.id;
        // A later product list replaces purchaseItems but can only add entries here. A reward
        // amount, once set, stays the same until OnDestroy clears the table.
        if (purchaseDictionary.count(id)) continue;  // the first fill decides
        StoreDataItem entry(id);
        if (auto item = KVPlugins::Pricing::PricingPlugin::Instance().GetItem(id)) {
            PricingView view{item->Extra_2(), item->Extra_3(), item->GetPrice("premium")};
            entry.m_iBaseRewardQty = GeneralUtils::UtilityClass::GetBaseRewardVal(view);
            entry.m_offerQty = GeneralUtils::UtilityClass::GetOfferPercent(view);
        } else if (table && table->GetIAPDataForKey(id)) {
            entry.m_iBaseRewardQty = static_cast<int>(table->GetGoldCurrencyForKey(id));
        } else if (auto it = defaultPurchaseDictionary.find(id); it != defaultPurchaseDictionary.end()) {
            entry.m_iBaseRewardQty = it->second;
        }
        // A product found in none of the three sources is still entered, with the quantities
        // StoreDataItem starts with, so IsLocalItemAvailable is true for it as well.
        purchaseDictionary.emplace(id, entry);
    }
}

const StoreIAPManager::Product* StoreIAPManager::GetItemForKey(const std::string& productId) const {
    // The returned pointer leads into purchaseItems and is good only until the next product list
    // replaces that vector.
    if (!isInitialised) return nullptr;
    for (const auto& p : purchaseItems)
        if (p.id == productId) return &p;
    return nullptr;
}

std::string StoreIAPManager::GetProductPrice(const std::string& productId) const {
    auto it = m_IAPItemList.find(productId);
    // Until the store has listed the product there is no price, so the button text falls back to
    // "BUY".
    return it == m_IAPItemList.end() ? "BUY" : TextHelpers::ShortestText(it->second.price);
}

int StoreIAPManager::purchasePackValue(const std::string& productId) const {
    const auto* entry = GetStoreDataItem(productId);
    // -1 marks an unknown product, as distinct from a known one whose reward is 0. Callers that
    // add the value to a balance have to clamp it first.
    return entry ? entry->GetRewardQuantity() : -1;
}

bool StoreIAPManager::IsLocalItemAvailable(const std::string& productId) const {
    return purchaseDictionary.count(productId) != 0;
}

const StoreDataItem* StoreIAPManager::GetStoreDataItem(const std::string& productId) const {
    // Entries of a std::map do not move on insertion, so the returned pointer stays good when
    // later products are added.
    auto it = purchaseDictionary.find(productId);
    return it == purchaseDictionary.end() ? nullptr : &it->second;
}

bool StoreIAPManager::BuyProduct(const std::string& productId, PackGrant grant) {
    Log::Log("StoreIAPManager: buying " + productId);
    // Noted before the request, so that a delivery arriving during the call already finds it. A
    // new request for the same product overwrites the earlier choice.
    m_packGrants[productId] = grant;
    return services::AppStore::BuyProduct(productId);
}

// ---------------------------------------------------------------------------------------------------------
// Deliveries.

bool StoreIAPManager::IsGranted(const std::string& transactionId) {
    // Whole lines are compared, so a stored "tx10" does not make "tx1" count as granted.
    std::istringstream lines(engine::PlayerPrefs::GetString(kGrantedTransactionsKey));
    for (std::string line; std::getline(lines, line);)
        if (line == transactionId) return true;
    return false;
}

void StoreIAPManager::MarkGranted(const std::string& transactionId) {
    std::string all = engine::PlayerPrefs::GetString(kGrantedTransactionsKey);
    // The closing newline keeps the next id on its own line: "a1\n" plus "b2" becomes "a1\nb2\n".
    all += transactionId + "\n";
    engine::PlayerPrefs::SetString(kGrantedTransactionsKey, all);
}

void StoreIAPManager::OnProductDelivered(const services::AppStore::Delivery& delivery) {
    auto* gm = GlobalManager::Get();
    // Leaves before the id is recorded, so the same transaction can still be granted if it is
    // reported again once a profile exists.
    if (!gm || !gm->m_playerProfile) {
        engine::Debug::LogError("StoreIAPManager: a delivery of " + delivery.productId +
                                " without a profile");
        return;
    }
    // An id with a newline would be stored as two lines, and IsGranted could never match it again.
    // An empty id cannot tell one purchase from another.
    if (delivery.transactionId.empty() || delivery.transactionId.find('\n') != std::string::npos) {
        engine::Debug::LogError("StoreIAPManager: a delivery of " + delivery.productId +
                                " without a valid transaction id; nothing granted");
        return;
    }
    if (IsGranted(delivery.transactionId)) {
        Log::Log("StoreIAPManager: transaction " + delivery.transactionId + " was granted already");
        return;
    }
    // Recorded first, so that a grant that reports again while it runs cannot grant twice.
    MarkGranted(delivery.transactionId);
    int amount = 0;
    std::shared_ptr<PacksData> pack;
    // The starter pack skips this lookup because PurchaseSuccessful finds its pack itself. Other
    // ids are tried first as a pack key, then as a pack's store product id.
    if (gm->m_dataWarehouse && delivery.productId != Strings::StarterPack) {
        auto& packs = gm->m_dataWarehouse->m_packsDataManager;
        pack = packs.GetPackForKey(delivery.productId);
        if (!pack) pack = packs.GetPackForProductId(delivery.productId);
    }
    if (delivery.productId == Strings::StarterPack) {
        PurchaseSuccessful();
    } else if (pack) {
        PackGrant grant = PackGrant::Store;
        if (auto it = m_packGrants.find(delivery.productId); it != m_packGrants.end()) {
            grant = it->second;
            // The choice holds for one delivery. A later delivery of this pack without a new
            // BuyProduct falls back to Store.
            m_packGrants.erase(it);
        }
        GrantPackItems(*pack, grant);
        // Records the pack's own key, which can differ from the delivered id when the pack was
        // found by its product id.
        gm->m_playerProfile->PacksBought().push_back(pack->m_key);
    } else {
        // purchasePackValue gives -1 for an unknown product; the clamp makes that 0, so nothing is
        // taken from the balance.
        amount = std::max(0, purchasePackValue(delivery.productId));
        AddPremiumCurrency(amount);
    }
    if (auto data = gm->m_playerProfile->PlayerData()) data->m_isPaidUser = true;
    // Bought with real money: kept at once, not only at the next save.
    gm->m_playerProfile->SavePlayerData();
    // Sent after the grant, so the balance in the event already includes it. For packs the amount
    // is still 0.
    SendKVAPaidEvent(delivery.productId, true, amount);
    // Raised last, so listeners that refresh on it read the profile after the grant and the save.
    ProductGranted.Raise(delivery.productId);
}

void StoreIAPManager::AddPremiumCurrency(int amount) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return;
    gm->AddCurrencyItem(CurrencyItem(eCurrencyType::PREMIUM, amount));
    gm->m_playerProfile->SavePlayerCurrency();
    AsyncController::Instance().UpdatePlayerGameData();
}

void StoreIAPManager::GrantPackContents(const PacksData& pack) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse) return;
    auto& warehouse = *gm->m_dataWarehouse;
    for (const auto& entry : pack.m_packItems) {
        if (!entry) continue;
        const PackItem& item = *entry;
        switch (item.m_itemType) {
            case ItemType::Weapon:
                gm->AddWeaponToInventory(item.m_itemKey);
                gm->SetEquippedWeapon(item.m_itemKey);
                break;
            case ItemType::Vehicle:
                gm->AddVehicleToInventory(item.m_itemKey);
                break;
            case ItemType::Consumable:
                // The number granted comes from the catalogue's m_contentCount, not from the pack
                // item's own m_itemCount. Currency below does use m_itemCount.
                if (auto c = warehouse.m_consumableDataManager.GetConsumableForKey(item.m_itemKey))
                    gm->m_playerProfile->AddConsumables(c->m_myType, c->m_contentCount);
                else
                    engine::Debug::LogError("Invalid Item Found : " + item.m_itemKey);
                break;
            case ItemType::Currency: {
                const CurrencyItem money = UIManager::GetCurrencyItem(item.m_itemKey, item.m_itemCount);
                // A value of 0 or less is reported as an invalid item and leaves the balance
                // alone.
                if (money.value > 0)
                    gm->AddCurrencyItem(money);
                else
                    engine::Debug::LogError("Invalid Item Found : " + item.m_itemKey);
                break;
            }
            case ItemType::TauntCard:
                break;
            default:
                engine::Debug::LogError("Invalid Item Found : " + item.m_itemKey);
                break;
        }
    }
}

void StoreIAPManager::GrantPackItems(const PacksData& pack, PackGrant grant) {
    for (const auto& item : pack.m_packItems) {
        if (!item) continue;
        // The grant way applies to the whole pack, so its items are never granted in a mix of the
        // two ways.
        if (grant == PackGrant::Store)
            StoreItemGrant::GrantStorePackItem(*item);
        else
            StoreItemGrant::Grant(item->m_itemType, item->m_itemKey, item->m_itemCount, false);
    }
}

void StoreIAPManager::PurchaseSuccessful() {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    auto pack = gm->m_dataWarehouse
                    ? gm->m_dataWarehouse->m_packsDataManager.GetPackForKey(Strings::StarterPack)
                    : nullptr;
    if (pack)
        GrantPackContents(*pack);
    else
        engine::Debug::LogError("StoreIAPManager: the catalogue has no starter pack");
    if (gm->m_gameData) {
        // Turns the starter-pack flag off and saves the game data right after, apart from the
        // profile save that OnProductDelivered makes later.
        gm->m_gameData->m_showStarterPack = false;
        gm->m_gameData->SaveData();
    }
}

void StoreIAPManager::SendKVAPaidEvent(const std::string& productId, bool realMoney, int amount) {
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    KVAEvent e;
    e.EventName = "IAP_Store";
    e.Param_0 = realMoney ? "IAP" : "VGP";
    e.Param_1 = productId;
    // The event goes out even without game data or a profile: play time is then sent as 0 and so
    // is the balance.
    e.Param_2 = TextHelpers::ShortestText(gm && gm->m_gameData ? gm->m_gameData->m_totalTimeplayed : 0.0f);
    if (profile) {
        e.FillLastPlayed(*profile);
    }
    e.Param_9 = "IAP_Store";
    e.Param_10 = "Source";
    e.currencyID = "3";
    e.currencyAmount = std::to_string(amount);
    e.accountBalance =
        std::to_string(profile && profile->Wallet() ? profile->Wallet()->PremiumCurrecny() : 0);
    e.SendEvent();
}

// ---------------------------------------------------------------------------------------------------------
// Popups.

void StoreIAPManager::ShowOKPopUp(const std::string& title, const std::string& message,
                                  const std::string& buttonLabel, std::function<void()> action) {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup("OkPopup", nullptr, SlideFrom::NONE) : nullptr;
    auto* ok = popup ? popup->GetComponent<OKPopup>() : nullptr;
    if (!ok) return;
    // Without an action of its own the OK button closes the popup. ShowYesNoPopup has no such
    // default and passes both callbacks on as they are.
    if (!action) action = [this] { DeactivatePopup(); };
    ok->SetPopUpInformation(title, message, std::move(action), buttonLabel, "");
}

void StoreIAPManager::ShowYesNoPopup(const std::string& title, const std::string& message,
                                     std::function<void()> yes, std::function<void()> no) {
    auto* popups = PopupController::Instance();
    auto* popup = popups ? popups->ActivatePopup(PopupNames::SIMPLEYESNO_POPUP, nullptr, SlideFrom::RIGHTSIDE)
                         : nullptr;
    if (auto* yn = popup ? popup->GetComponent<SimpleYesNoPopup>() : nullptr)
        yn->SetPopUpInformation(title, message, std::move(yes), std::move(no), "", "");
}

void StoreIAPManager::DeactivatePopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
