#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/foundations/BASECURRENTUPGRADE.h"
#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pvp_screens/PVPUpgradeUIDisplayGroup.h"

class CurrencyContainer;
class PlayerPVPUpgradeData;
class UIManager;
class UserCurrentTierData;

/// The base upgrade popup: pays for the selected part's next level or for the tier level-up, starts and
/// shows its countdown and sells the skip.
class PlayerBaseUpgradePopup : public PopUp {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::GameObject> upgradeContainer, gatedContainer, maxedContainer;
    /// The countdown view with the skip button.
    engine::Ref<engine::Transform> m_SkipCont;
    /// The two buy buttons; each carries a currency priority list.
    engine::Ref<engine::Button> m_UpleftBtn, m_UprightBtn;
    engine::Ref<engine::Transform> m_UpleftBtnCurrencyContainer, m_UprightBtnCurrencyContainer,
        m_SkipBtnCurrencyContainer;
    engine::Ref<engine::Slider> m_SkipSlider;
    engine::Ref<engine::Text> m_txtSkipTimerValue;
    PVPUpgradeUIDisplayGroup popupDisplaygroup;
    engine::Ref<engine::Text> basePowertxt;
    engine::Ref<engine::TweenAnimation> basepowerTxtAnimation;

    /// Found when the popup is created; each remembers the item it shows.
    CurrencyContainer* UpLeftCurrContainer = nullptr;
    CurrencyContainer* UpRightCurrContainer = nullptr;
    CurrencyContainer* SkipRightCurrContainer = nullptr;
    /// The tier state, held weakly: the base screen owns it and may rebuild or drop it first.
    std::weak_ptr<UserCurrentTierData> currentPVPTierdata;
    /// The selected part; none in the level-up and maxed views.
    PlayerPVPUpgradeData* currentPVPUpgradetypedata = nullptr;
    engine::Ref<UIManager> m_uiManagerRef;
    int m_SkipTimeInseconds = 0;
    bool m_TimerActivated = false;
    /// Base timer key of the countdown shown; empty when none.
    std::string m_RegtimerKey;
    Callback CloseEvent, AfterCloseLevelUpEvent, levelMaxedCallback, CloseEventAnimation;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Binds the tier state; with a running countdown's key the countdown view opens at once.
    void SetInfo(std::shared_ptr<UserCurrentTierData> data, const std::string& isexistingUpgrade,
                 Callback closeCallback, Callback levelmaxedcallback, Callback closeAnimationCallback);
    void UpdatePopup(const std::shared_ptr<UserCurrentTierData>& data, bool isupgrading);
    /// 1 the buy view, 2 a part at its top, 3 the base maxed, 4 the countdown.
    void SetPopupContainer(int value);
    void SetUpgradeLeftBuyCurrencies(const CurrencyHolder& upgradeCost);
    void SetUpgradeRightBuyCurrencies(const CurrencyHolder& upgradeCost);

    /// Pays, then applies at once (below 1 s) or starts the countdown.
    void UpContLeftBtnclicked();
    /// Pays and applies at once, whatever the row's time.
    void UpContRightBtnclicked();
    /// Pays the premium skip price and finishes the countdown.
    void SkipTimerBtnclicked();
    /// A control of the template may apply the step without payment.
    void SkipToNextUpgrade();
    /// Refreshes the popup after a step; also the handler of the upgrade-complete hub event.
    void UpgradeCompleted(int type);
    void BasePowerValueChange();
    void SetContainers() {}
    void CloseCurrentPopup();
    void SetPopupCloseEvent(Callback action) { AfterCloseLevelUpEvent = std::move(action); }
    void SendKVAAssetWeaponUpgrade(bool skiptimer, const CurrencyItem* item);

    /// The view the popup works on: the tier state's selection.
    BASECURRENTUPGRADE SelectedView() const;
    /// Open and not being closed.
    bool IsShown() const;
    /// The tier state while it lives.
    std::shared_ptr<UserCurrentTierData> TierData() const { return currentPVPTierdata.lock(); }

private:
    engine::Routine NumberAnimation(engine::Text* textcomp, int amount, float duration,
                                    Callback completeCallback, int value);
    /// The prices of the next step: the next row's cost for a part, else the next tier's.
    void ShowPrices();
    /// Whether the item was paid; else the insufficient-currency popup opened with `retry`.
    bool Pay(const CurrencyItem& item, void (PlayerBaseUpgradePopup::*retry)());
    void RefreshCountdown();
    void SetCountdownActive(bool on);
    /// The selected part has a next row, or the level-up is offered.
    bool HasSomethingToBuy() const;
    int SkipCost(float remaining) const;
    void OnUpgradeCompleteEvent(int type) { UpgradeCompleted(type); }

    bool m_closing = false;
};
