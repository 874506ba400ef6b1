#pragma once
#include <optional>
#include <string>

#include "core/persistence/CurrencyItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AppStore.h"
#include "store/IAPDataAssets.h"

class NotificationBadgeHandler;
class SmartIAPPopup;
class StoreDataItem;

/// One slot of the premium shop: a premium-currency store product, or a free reward (video, offer wall,
/// social pages), each social one granted once.
class SmartIAPSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Text> btnIapvaluetxt;
    engine::Ref<engine::Button> btnBuy;
    /// Scene texts the slot keeps as they are.
    engine::Ref<engine::Text> m_bonusText, m_TimerText;
    engine::Ref<engine::Text> m_offerText;
    engine::Ref<engine::Text> m_oldValueText;
    engine::Ref<engine::GameObject> m_StrikeThruObject;
    engine::Ref<engine::GameObject> m_offerObject;
    engine::Ref<engine::GameObject> m_claimedObject;
    engine::Ref<engine::Image> m_smallGoldImage;
    std::optional<services::AppStore::Product> item;
    int slotGold = 0;
    SmartIAPPopup* m_popupRef = nullptr;
    engine::Ref<NotificationBadgeHandler> m_notificationHandler;
    IAPDataType m_myType = IAPDataType::TYPE_1;
    bool initialized = false;
    const StoreDataItem* StoreItem = nullptr;

    /// A product slot.
    void Populate(const IAPDataAssets& look, int amount, const services::AppStore::Product& product);
    /// A free slot.
    void Populate(const IAPDataAssets& look);
    void UpdateSlot();
    void RefreshSlot(const std::string& productId);
    void HandleFreeButtons();
    void BuyButton();
    void HandleFreeBuy();
    void OnClickFacebook();
    void OnClickTwitter();
    void OnClickYoutube();
    void OnClickRateus();
    void OnOfferWall();
    void OnOfferwallRequestResult(double current, double total);
    void SetToClaim();
    void SendKVAFreeEvent(const std::string& key, const std::optional<CurrencyItem>& item);
    /// The game variable as a float; 3 when missing, empty or not a number.
    static float GetValueForItem(const std::string& variable);
    static bool IsOfferwallEnabled() { return true; }

private:
    void SetLook(const IAPDataAssets& look);
    /// Grants premium for a social page once and opens the page on the game's web site.
    void ClaimSocial(int premium, const char* path, const char* analyticsKey);
};
