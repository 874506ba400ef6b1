#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/MiniloadOutPurchasePanelInfo.h"
#include "arsenal/UpgradeState.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class CurrencyContainer;
class UIManager;
class WeaponLoadout;

/// The loadout's purchase panel: sells the level that the upgrade panel chose, in grind on a countdown,
/// in premium at once, or skips the level's running countdown.
class MinoloadoutUpgradePurchaseController : public engine::Behaviour {
public:
    engine::Ref<UIManager> m_uiManagerRef;
    std::shared_ptr<WeaponLoadout> m_weaponLoadOutForUpgrades;
    std::shared_ptr<UpgradeContainer> m_upgradeData;
    eUprgradableProps m_WeaponPropertyType = eUprgradableProps::None;
    std::string m_RegtimerKey;

    engine::Ref<engine::GameObject> m_topPanel, m_infoBox;
    engine::Ref<engine::Text> m_infoText, m_propertyName;
    engine::Ref<engine::Image> m_propertyIcon;
    engine::Ref<engine::GameObject> m_grindSection, m_premiumSection, m_skipSection;
    engine::Ref<engine::GameObject> m_grindButton, m_premiumButton;
    engine::Ref<engine::Slider> m_skipSlider;
    /// Price widgets of the three sections; the purchase buttons that hold them carry their currency
    /// priority lists (grind, and premium, when they carry none).
    engine::Ref<CurrencyContainer> m_grindCurrency, m_premiumCurrency, m_skipCurrency;
    /// The prices the widgets show and keep; a press charges exactly these.
    CurrencyItem m_grindPrice, m_premiumPrice, m_skipPrice;

    UpgradeState UpgradeStateChanged() const { return m_state; }
    /// Stores the state and refills the sections.
    void SetUpgradeStateChanged(UpgradeState state);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Initialize();
    void OnWeaponUpgradeClick(const MiniloadOutPurchasePanelInfo& info);
    void OnPurchaseViaGrindRegisterTimer();
    void OnPurchaseViaPremium();
    void OnSkipTimerBtnclicked();
    void OnWeaponUpgradeCompleteViaGrind();
    void SetCurrencyContainers();

private:
    void ShowInfo(const std::string& key);
    void AdvanceTutorialOnPurchase() const;
    /// The chosen level is still its property's next level, neither gated nor pending.
    bool IsStillOffered() const;
    /// The opening of a level purchase: the tutorial's step and the sound; false, with the panel filled
    /// again, when the chosen level is no longer offered.
    bool StartLevelPurchase();
    /// Spends the price; short of it, the currency's popup opens with `purchase` as its retry and this
    /// refuses.
    bool PayOrRetry(const CurrencyItem& price, void (MinoloadoutUpgradePurchaseController::*purchase)());
    /// The level is installed: the panel, the power panel and the upgrade listeners learn it.
    void AfterInstall();
    UpgradeState m_state = UpgradeState::None;
};
