#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/persistence/CurrencyItem.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/navigation/BaseUIController.h"

class BottomBarController;
class ButtonInstigator;
class ExclusiveDataItem;
class ItemContainer;
class KVAEvent;
class OffertagHandler;
class PaidObjectData;
class PlayerProfile;
class TransitionHandler;
class UIManager;

/// Base of every screen that shows and sells items: the bottom bar filled while shown, the model anchor
/// emptied when hidden, one action button, the rule of what an item costs, offer tags and badges on
/// tiles, the way from an exclusive item to its container, and the purchase celebration.
class StoreUIController : public BaseUIController {
public:
    engine::Ref<engine::GameObject> m_bottomBarObject;
    engine::Ref<BottomBarController> m_bottomBarControllerRef;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    engine::Ref<engine::GameObject> m_modelAnchor;
    engine::Ref<engine::CanvasGroup> m_headerCanvas;
    engine::Ref<engine::CanvasGroup> m_bottonCanvas;
    engine::Ref<ButtonInstigator> m_btnInstigator;
    engine::Ref<engine::GameObject> m_doneBtn;
    engine::Ref<TransitionHandler> m_bling;
    std::string m_tempKeyStorage;

    /// Cleared whenever a store screen is shown or hidden; the arsenal sets it when opening a sub-screen.
    static inline bool m_refreshBottom = false;

    void OnEnable() override;
    void OnDisable() override;

    virtual void PopulateBottomBar() {}
    virtual void AddNotificationOnButtons(ItemContainer* tile, const std::string& kindName);
    virtual void DisableNotifications(int kind, const std::string& key);
    virtual void SpawnExclusiveButton(const ExclusiveDataItem& entry);
    virtual void GotoPack();
    virtual void GotoGatcha();
    virtual void GoToEvents();
    virtual void OnDone();
    virtual void OnBuy();

    /// What the player pays for the record: premium first (also below the record's level), then grind,
    /// then intel, less `extraDiscount` when above 0, else less a running pricing discount.
    CurrencyItem GetBuyCurrencyForItem(const PaidObjectData& record, float extraDiscount);
    /// The currency and amount `GetBuyCurrencyForItem` charges before any discount: the price a buy
    /// button shows (a discount button reduces it itself).
    CurrencyItem GetUndiscountedBuyCurrency(const PaidObjectData& record);
    /// What a buy button showing `shown` for the record charges: the shown amount less a running pricing
    /// discount, as the discount button shows it.
    CurrencyItem ChargeForShown(const CurrencyItem& shown, const PaidObjectData& record) const;
    /// False below the record's level when it has no premium price but a grind or intel one: the price
    /// rule would charge premium 0 there.
    bool IsForSale(const PaidObjectData& record);
    /// Spawns the action button for the record; a press runs `OnBuy`.
    void SetupBuyButton(const CurrencyItem& shown, const PaidObjectData& record, bool locked,
                        float extraDiscount);
    void ShowDiscount(const PaidObjectData* record, OffertagHandler* tag);
    /// The shortest running offer countdown among the keys.
    void ShowSaleTag(const std::vector<std::string>& keys, OffertagHandler* tag);
    void StartTheBling();
    void BlingOver();
    void ToggleCanvas(bool on);

    /// The record's pricing discount runs now.
    static bool IsOfferRunning(const PaidObjectData& record);

protected:
    /// The currency rule before discounts; nothing when the record has no price.
    std::optional<CurrencyItem> ChargedCurrency(const PaidObjectData& record);
    /// The profile of the game state when none is set.
    PlayerProfile* Profile();
    UIManager* UI() const;
    static void PlaySound(const std::string& clip);
    /// The analytics parameters 5 to 8: last played mission, last result, last boss, last won mission.
    void FillProfileParams(KVAEvent& e);

private:
    bool m_blingSubscribed = false;
};
