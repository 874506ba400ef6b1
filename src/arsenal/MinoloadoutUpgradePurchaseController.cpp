/*
 * Runs the purchase panel for one chosen level. A message brings the level, its property, its
 * timer key and its status; the status decides which sections are shown and which prices are
 * stored for the buttons. A level purchase then checks that the level is still on offer, pays,
 * installs it or starts its countdown, updates the panel and tells the listeners, while a skip
 * checks for a pending key instead. Payment comes before any change to the weapon, and a payment
 * that falls short leaves behind a retry that runs the whole purchase method again.
 */
#include "arsenal/MinoloadoutUpgradePurchaseController.h"

#include "arsenal/PriceWidgets.h"
#include "arsenal/WeaponData.h"
#include "arsenal/WeaponUpgradePurchase.h"
#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/TimerManager.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "store/CurrencyContainer.h"

ENGINE_COMPONENT(MinoloadoutUpgradePurchaseController) {
    using C = MinoloadoutUpgradePurchaseController;
    type.Field("m_uiManagerRef", &C::m_uiManagerRef);
    type.Field("m_topPanel", &C::m_topPanel);
    type.Field("m_infoBox", &C::m_infoBox);
    type.Field("m_infoText", &C::m_infoText);
    type.Field("m_propertyName", &C::m_propertyName);
    type.Field("m_propertyIcon", &C::m_propertyIcon);
    type.Field("m_grindSection", &C::m_grindSection);
    type.Field("m_premiumSection", &C::m_premiumSection);
    type.Field("m_skipSection", &C::m_skipSection);
    type.Field("m_grindButton", &C::m_grindButton);
    type.Field("m_premiumButton", &C::m_premiumButton);
    type.Field("m_skipSlider", &C::m_skipSlider);
    type.Field("m_grindCurrency", &C::m_grindCurrency);
    type.Field("m_premiumCurrency", &C::m_premiumCurrency);
    type.Field("m_skipCurrency", &C::m_skipCurrency);
    type.Method("OnPurchaseViaGrindRegisterTimer", &C::OnPurchaseViaGrindRegisterTimer);
    type.Method("OnPurchaseViaPremium", &C::OnPurchaseViaPremium);
    type.Method("OnSkipTimerBtnclicked", &C::OnSkipTimerBtnclicked);
}

namespace {

using Purchase = WeaponUpgradePurchase;
using MM = MessageManagerScript;

using controls::Show;

float PurchaseSecondsLeft(const std::string& key) {
    // Without a timer manager this gives 0, which the slider shows as a finished countdown.
    auto timers = AsyncController::Instance().m_timeManager;
    return timers ? timers->GetTimeRemainingInSeconds(key) : 0.0f;
}

std::shared_ptr<WeaponData> PurchaseCatalogue(const std::string& key) {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_dataWarehouse ? gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(key)
                                     : nullptr;
}

}  // namespace

void MinoloadoutUpgradePurchaseController::OnEnable() {
    // The numbers pair each handler with its removal in OnDisable, so the panel reacts to these
    // messages only while it is enabled.
    MM::RefreshPurchaseInfo.Subscribe(this, 1, [this] { OnWeaponUpgradeCompleteViaGrind(); });
    MM::RefreshWeaponUpgradePruchaseInfoPanel.Subscribe(
        this, 2, [this](const MiniloadOutPurchasePanelInfo& info) { OnWeaponUpgradeClick(info); });
    MM::RefreshToUnlockUpgrades.Subscribe(this, 3, [this] { Initialize(); });
}

void MinoloadoutUpgradePurchaseController::OnDisable() {
    MM::RefreshPurchaseInfo.Unsubscribe(this, 1);
    MM::RefreshWeaponUpgradePruchaseInfoPanel.Unsubscribe(this, 2);
    MM::RefreshToUnlockUpgrades.Unsubscribe(this, 3);
}

void MinoloadoutUpgradePurchaseController::SetUpgradeStateChanged(UpgradeState state) {
    m_state = state;
    SetCurrencyContainers();
}

void MinoloadoutUpgradePurchaseController::ShowInfo(const std::string& key) {
    if (m_infoText) m_infoText->SetText(LocalizationManager::GetTranslation(key));
    Show(m_infoBox.get(), true);
    Show(m_grindSection.get(), false);
    Show(m_premiumSection.get(), false);
    Show(m_skipSection.get(), false);
}

void MinoloadoutUpgradePurchaseController::Initialize() {
    Show(m_topPanel.get(), false);
    // An empty key stops Update from moving the slider. The last level and state stay stored; only
    // the display goes back to its prompt.
    m_RegtimerKey.clear();
    // Without a UI manager or loadout the panel cannot tell whether everything is maxed, so it
    // shows the prompt to select an upgrade.
    ShowInfo(m_uiManagerRef && m_weaponLoadOutForUpgrades &&
                     m_uiManagerRef->CheckForMaxedUpgrade(*m_weaponLoadOutForUpgrades)
                 ? "key_miniloadoutPurchaseInfo_maxed"
                 : "key_miniloadoutPurchaseInfo_selectUpgrade");
}

void MinoloadoutUpgradePurchaseController::OnWeaponUpgradeClick(const MiniloadOutPurchasePanelInfo& info) {
    // A maxed level has nothing to sell, so the panel returns to its idle text and the message's
    // other fields are not stored.
    if (info.m_upgradeStatus == UpgradeState::Maxed) {
        Initialize();
        return;
    }
    Show(m_topPanel.get(), true);
    // These three are stored before the state changes, because SetCurrencyContainers reads the
    // level for its prices, the property for the pending check and the timer key for the skip
    // cost.
    m_RegtimerKey = info.m_registerTimerKey;
    m_upgradeData = info.m_upgradeData;
    m_WeaponPropertyType = info.m_typeOgUpgrade;
    // The property name is followed by the level's value in green, after a colon. The old text
    // stays if no level came with the message.
    if (m_propertyName && m_upgradeData)
        m_propertyName->SetText(
            UIManager::GetUpgradeName(m_WeaponPropertyType).value_or("") + " " +
            ColorManager::SetColor(ColorManager::GreenColor(),
                                   ": " + TextHelpers::ShortestText(m_upgradeData->m_upgradeDisplayValue)));
    if (m_propertyIcon && m_uiManagerRef)
        m_propertyIcon->sprite = m_uiManagerRef->GetUpgradePopertyIcon(m_WeaponPropertyType);
    SetUpgradeStateChanged(info.m_upgradeStatus);
}

void MinoloadoutUpgradePurchaseController::SetCurrencyContainers() {
    switch (m_state) {
        case UpgradeState::Available:
            Show(m_infoBox.get(), false);
            Show(m_grindSection.get(), true);
            Show(m_premiumSection.get(), true);
            Show(m_grindButton.get(), true);
            Show(m_premiumButton.get(), true);
            Show(m_skipSection.get(), false);
            // Each call returns the price it put on the widget, and the purchase methods charge
            // that stored copy. Without a level the earlier prices remain.
            if (m_upgradeData) {
                m_grindPrice =
                    PriceWidgets::Show(m_upgradeData->Cost(), m_grindCurrency.get(), {eCurrencyType::GRIND});
                m_premiumPrice = PriceWidgets::Show(m_upgradeData->Cost(), m_premiumCurrency.get(),
                                                    {eCurrencyType::PREMIUM});
            }
            break;
        case UpgradeState::Pending: {
            // The loadout's own pending key decides, not the state alone. If it is empty, the
            // sections stay as they were and no skip is offered.
            const bool pending =
                m_weaponLoadOutForUpgrades &&
                !m_weaponLoadOutForUpgrades->PendingWeaponUpgrades->Get(m_WeaponPropertyType).empty();
            if (!pending) break;
            Show(m_infoBox.get(), false);
            Show(m_grindSection.get(), true);
            Show(m_premiumSection.get(), true);
            // The sections stay visible while their buttons are hidden, so a level already
            // counting down cannot be bought a second time from here.
            Show(m_grindButton.get(), false);
            Show(m_premiumButton.get(), false);
            Show(m_skipSection.get(), true);
            if (!m_RegtimerKey.empty() && m_uiManagerRef) {
                // The skip price is worked out from the time left when the state is set. Update
                // moves only the slider, so the price stays as shown until the state is set again.
                m_skipPrice = {eCurrencyType::PREMIUM,
                               m_uiManagerRef->GetSkipTimerCost(PurchaseSecondsLeft(m_RegtimerKey))};
                PriceWidgets::Show(m_skipPrice, m_skipCurrency.get());
            }
            break;
        }
        case UpgradeState::NotAvailable:
            ShowInfo("key_miniloadoutPurchaseInfo_notAvailable");
            break;
        case UpgradeState::Completed:
            ShowInfo("key_miniloadoutPurchaseInfo_completed");
            break;
        case UpgradeState::Maxed:
            ShowInfo("key_miniloadoutPurchaseInfo_maxed");
            break;
        case UpgradeState::None:
            break;
    }
}

void MinoloadoutUpgradePurchaseController::Update() {
    if (m_RegtimerKey.empty() || !m_skipSlider) return;
    // The slider shows the share of the countdown that has passed: with a length of 600 s and 150
    // s left it stands at 1 - 150 / 600 = 0.75.
    const int length = m_upgradeData ? m_upgradeData->GetTimerAndSkip().TimeInSeconds() : 0;
    // A countdown of length 0 has nothing left to wait for: the slider shows it full.
    m_skipSlider->SetValue(length > 0 ? 1.0f - PurchaseSecondsLeft(m_RegtimerKey) / static_cast<float>(length)
                                      : 1.0f);
}

void MinoloadoutUpgradePurchaseController::AdvanceTutorialOnPurchase() const {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    // Only the purchase popup step is completed by a purchase; in any other step the tutorial
    // keeps its state and just drops its prompts.
    if (tutorial->CurrentState() == TutorialManager::S5_PURCHASE_POPUP)
        tutorial->SetNextState();
    else
        tutorial->ClearCTAs();
}

bool MinoloadoutUpgradePurchaseController::IsStillOffered() const {
    if (!m_upgradeData || !m_weaponLoadOutForUpgrades) return false;
    const auto weapon = PurchaseCatalogue(m_weaponLoadOutForUpgrades->WeaponKey);
    if (!weapon) return false;
    // The offer is worked out afresh from the catalogue and loadout, because the panel may have
    // been filled before a level was installed, began counting down or became gated.
    const auto next = Purchase::NextLevel(*weapon, *m_weaponLoadOutForUpgrades, m_WeaponPropertyType);
    const bool pending =
        !m_weaponLoadOutForUpgrades->PendingWeaponUpgrades->Get(m_WeaponPropertyType).empty();
    const int gate = UIManager::GetWeaponLockedAtLevel(weapon.get(), m_weaponLoadOutForUpgrades.get());
    // Levels are compared by key, and the gate itself is included: with gate 2, a next level of
    // index 2 can be bought and one of index 3 cannot. With no next level the answer is false.
    return next && next->m_key == m_upgradeData->m_key && !pending && next->Index() <= gate;
}

bool MinoloadoutUpgradePurchaseController::StartLevelPurchase() {
    AdvanceTutorialOnPurchase();
    AudioController::PlayInterfaceSound("purchased");
    if (IsStillOffered()) return true;
    engine::Debug::LogWarning("MinoloadoutUpgradePurchaseController: the chosen level is no longer offered");
    // Returns the panel to its prompt, so the outdated level cannot be pressed again until a new
    // choice fills the panel.
    Initialize();
    return false;
}

bool MinoloadoutUpgradePurchaseController::PayOrRetry(
    const CurrencyItem& price, void (MinoloadoutUpgradePurchaseController::*purchase)()) {
    // The retry may run long after this call, so it holds a Ref and does nothing if the panel is
    // gone by then. It calls the full purchase method, which repeats that method's checks and
    // reads the stored price anew.
    return Purchase::Pay(price, [self = engine::Ref<MinoloadoutUpgradePurchaseController>(this), purchase] {
        if (self) (self.get()->*purchase)();
    });
}

void MinoloadoutUpgradePurchaseController::AfterInstall() {
    // The panel changes to Completed before the messages go out, so listeners that look at it find
    // the new state.
    SetUpgradeStateChanged(UpgradeState::Completed);
    MM::OnRefreshWeaponUpgradePowerInfoPanel("");
    MM::WeaponVehicleUpgradeComplete();
}

void MinoloadoutUpgradePurchaseController::OnPurchaseViaGrindRegisterTimer() {
    if (!StartLevelPurchase()) return;
    // Copied because the messages sent below can lead to OnWeaponUpgradeClick, which replaces the
    // stored prices and level. The analytics call at the end must still report what was paid here,
    // and the same holds for the level copy.
    const CurrencyItem price = m_grindPrice;
    if (!PayOrRetry(price, &MinoloadoutUpgradePurchaseController::OnPurchaseViaGrindRegisterTimer)) return;
    const std::string weapon = m_weaponLoadOutForUpgrades->WeaponKey;
    const auto level = m_upgradeData;
    // A level whose timer is under one second is installed at once; any longer one starts a
    // countdown and is installed later.
    if (level->GetTimerAndSkip().TimeInSeconds() < 1) {
        Purchase::Install(m_uiManagerRef.get(), weapon, level->m_key, m_WeaponPropertyType);
        MM::OnUpgradeStateChange(level->m_key);
        AfterInstall();
    } else {
        // The key is stored before the state becomes Pending, since that state uses it to price
        // the skip. The state must also follow StartCountdown, because the Pending branch shows
        // nothing new without a pending key in the loadout.
        m_RegtimerKey = Purchase::StartCountdown(m_uiManagerRef.get(), weapon, *level, m_WeaponPropertyType);
        MM::OnWeaponUpgradeTimerRegistered(
            level->m_key, Purchase::RegistrationKey(weapon, level->m_key, m_WeaponPropertyType));
        SetUpgradeStateChanged(UpgradeState::Pending);
    }
    Purchase::SendAnalytics(weapon, m_WeaponPropertyType, level->Index(), "SkipTimer", "MiniLoadOut", price);
}

void MinoloadoutUpgradePurchaseController::OnPurchaseViaPremium() {
    if (!StartLevelPurchase()) return;
    const CurrencyItem price = m_premiumPrice;
    if (!PayOrRetry(price, &MinoloadoutUpgradePurchaseController::OnPurchaseViaPremium)) return;
    const std::string weapon = m_weaponLoadOutForUpgrades->WeaponKey;
    const auto level = m_upgradeData;
    // Premium ignores the level's timer and installs straight away, so no timer key is stored and
    // the panel goes directly to Completed.
    Purchase::Install(m_uiManagerRef.get(), weapon, level->m_key, m_WeaponPropertyType);
    SetUpgradeStateChanged(UpgradeState::Completed);
    MM::OnUpgradeStateChange(level->m_key);
    MM::OnRefreshWeaponUpgradePowerInfoPanel("");
    MM::WeaponVehicleUpgradeComplete();
    Purchase::SendAnalytics(weapon, m_WeaponPropertyType, level->Index(), "SkipTimer", "MiniLoadOut", price);
}

void MinoloadoutUpgradePurchaseController::OnSkipTimerBtnclicked() {
    AudioController::PlayInterfaceSound("button_click");
    if (!m_weaponLoadOutForUpgrades) return;
    // The pending key is read before paying: once the countdown has ended there is nothing to skip.
    const std::string pending = m_weaponLoadOutForUpgrades->PendingWeaponUpgrades->Get(m_WeaponPropertyType);
    if (pending.empty()) {
        engine::Debug::LogWarning("MinoloadoutUpgradePurchaseController: no pending level to skip");
        return;
    }
    const CurrencyItem price = m_skipPrice;
    if (!PayOrRetry(price, &MinoloadoutUpgradePurchaseController::OnSkipTimerBtnclicked)) return;
    const std::string weapon = m_weaponLoadOutForUpgrades->WeaponKey;
    const auto catalogue = PurchaseCatalogue(weapon);
    // The index serves only the analytics call below, so 0 is enough when the catalogue has no
    // such weapon.
    const int index = catalogue ? catalogue->GetWeaponUpgradeIndex(m_WeaponPropertyType, pending) : 0;
    // The timer key is built from the weapon, the pending level and the property, so the skip does
    // not depend on the key stored when the panel was filled.
    Purchase::FinishNow(m_uiManagerRef.get(), weapon, pending, m_WeaponPropertyType,
                        Purchase::TimerKey(weapon, pending, m_WeaponPropertyType));
    SetUpgradeStateChanged(UpgradeState::Completed);
    // The chosen level's key is sent when there is one; otherwise the pending key read before
    // payment stands in for it.
    MM::OnUpgradeStateChange(m_upgradeData ? m_upgradeData->m_key : pending);
    MM::OnRefreshWeaponUpgradePowerInfoPanel("");
    MM::WeaponVehicleUpgradeComplete();
    Purchase::SendAnalytics(weapon, m_WeaponPropertyType, index, "null", "MiniLoadOut", price);
}

void MinoloadoutUpgradePurchaseController::OnWeaponUpgradeCompleteViaGrind() {
    // Nothing is installed or charged here; the panel and the listeners are only told that the
    // level is complete.
    AfterInstall();
}
