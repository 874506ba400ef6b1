/*
 * Shows and sells the upgrade levels of one weapon property, with SetUpgradePopup as the one place
 * that decides what is on screen. It reads the catalogue weapon and the loadout fetched by Start,
 * shows one of four containers and stores the prices and the timer key. The button handlers charge
 * those stored prices through WeaponUpgradePurchase and then run SetUpgradePopup again, while
 * Update redraws the countdown from the stored key and length. SetPopupInfo has to come before
 * Start, which looks the weapon up by its key.
 */
#include "arsenal/WeaponUpgradePopup.h"

#include "arsenal/PriceWidgets.h"
#include "arsenal/WeaponData.h"
#include "arsenal/WeaponUpgradePurchase.h"
#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/StringOperations.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "core/persistence/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/FTUETutorialPopUp.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "store/CurrencyContainer.h"

// The strings are the names the engine knows these widgets and button handlers by; they are
// separate from the C++ identifiers, so renaming a member does not rename them.
ENGINE_COMPONENT(WeaponUpgradePopup) {
    type.Base<PopUp>();
    type.Field("m_closeMsg", &WeaponUpgradePopup::m_closeMsg);
    type.Field("m_weaponName", &WeaponUpgradePopup::m_weaponName);
    type.Field("m_weaponPower", &WeaponUpgradePopup::m_weaponPower);
    type.Field("m_maxPower", &WeaponUpgradePopup::m_maxPower);
    type.Field("m_maxedLabel", &WeaponUpgradePopup::m_maxedLabel);
    type.Field("m_levelIndicators", &WeaponUpgradePopup::m_levelIndicators);
    type.Field("m_propertyName", &WeaponUpgradePopup::m_propertyName);
    type.Field("m_propertyDesc", &WeaponUpgradePopup::m_propertyDesc);
    type.Field("m_currentValue", &WeaponUpgradePopup::m_currentValue);
    type.Field("m_nextValue", &WeaponUpgradePopup::m_nextValue);
    type.Field("m_powerGain", &WeaponUpgradePopup::m_powerGain);
    type.Field("m_arrow", &WeaponUpgradePopup::m_arrow);
    type.Field("m_upgradeContainer", &WeaponUpgradePopup::m_upgradeContainer);
    type.Field("m_skipContainer", &WeaponUpgradePopup::m_skipContainer);
    type.Field("m_gatedContainer", &WeaponUpgradePopup::m_gatedContainer);
    type.Field("m_maxedContainer", &WeaponUpgradePopup::m_maxedContainer);
    type.Field("m_gatedLabel", &WeaponUpgradePopup::m_gatedLabel);
    type.Field("m_maxedStateLabel", &WeaponUpgradePopup::m_maxedStateLabel);
    type.Field("m_skipTimeText", &WeaponUpgradePopup::m_skipTimeText);
    type.Field("m_skipSlider", &WeaponUpgradePopup::m_skipSlider);
    type.Field("m_instantCTA", &WeaponUpgradePopup::m_instantCTA);
    type.Field("m_skipCTA", &WeaponUpgradePopup::m_skipCTA);
    type.Field("m_timedCurrency", &WeaponUpgradePopup::m_timedCurrency);
    type.Field("m_instantCurrency", &WeaponUpgradePopup::m_instantCurrency);
    type.Field("m_skipCurrency", &WeaponUpgradePopup::m_skipCurrency);
    type.Method("UpContLeftBtnclicked", &WeaponUpgradePopup::UpContLeftBtnclicked);
    type.Method("UpContRightBtnclicked", &WeaponUpgradePopup::UpContRightBtnclicked);
    type.Method("SkipTimerBtnclicked", &WeaponUpgradePopup::SkipTimerBtnclicked);
    type.Method("CloseCurrentPopup", &WeaponUpgradePopup::CloseCurrentPopup);
}

namespace {

using GeneralUtils::StringOperations;

using Purchase = WeaponUpgradePurchase;

using controls::Write;

using controls::Show;

// Both buying buttons call this first, so the markers go even when the purchase then fails.
void ClearTutorialMarkers() {
    if (auto* tutorial = TutorialManager::Get()) tutorial->ClearCTAs();
}

// Without a timer manager the answer is 0, which Update draws as a finished countdown.
float UpgradeSecondsLeft(const std::string& key) {
    auto timers = AsyncController::Instance().m_timeManager;
    return timers ? timers->GetTimeRemainingInSeconds(key) : 0.0f;
}

}  // namespace

// Only stores the inputs. A call after Start would change the property at the next
// SetUpgradePopup, but the weapon and loadout would stay those of the old key.
void WeaponUpgradePopup::SetPopupInfo(const std::string& weaponKey, eUprgradableProps prop,
                                      const std::string& fromScreen) {
    m_WeaponKey = weaponKey;
    m_WeaponProp = prop;
    m_fromScreen = fromScreen;
}

// Fetches the weapon and its loadout once, then draws and subscribes. If either is missing it
// stops before subscribing, and the later methods test both pointers because one of them may still
// be set.
void WeaponUpgradePopup::Start() {
    m_ui = engine::GameObject::Find("UIManager")
               ? engine::GameObject::Find("UIManager")->GetComponent<UIManager>()
               : nullptr;
    if (!m_ui) m_ui = engine::FindObjectOfType<UIManager>();
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_dataWarehouse)
        m_CurrentWeaponData = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(m_WeaponKey);
    if (gm && gm->m_playerProfile)
        m_SelectedWeaponLoadOut = gm->m_playerProfile->GetWeaponLoadoutForKey(m_WeaponKey);
    if (!m_CurrentWeaponData || !m_SelectedWeaponLoadOut) {
        engine::Debug::LogError("WeaponUpgradePopup: " + m_WeaponKey + " is not an owned catalogue weapon");
        return;
    }
    // The lock level at opening is kept for the popup's whole life. SetUpgradePopup compares it
    // with a fresh value to notice that an upgrade bought meanwhile has moved the lock.
    m_WeaponLevelLockOnEnabling =
        UIManager::GetWeaponLockedAtLevel(m_CurrentWeaponData.get(), m_SelectedWeaponLoadOut.get());
    if (m_maxedStateLabel) m_maxedStateLabel->color = ColorManager::GreenColor();
    if (m_gatedLabel) m_gatedLabel->color = engine::Color::grey();
    if (m_weaponName) m_weaponName->color = ColorManager::OrangeColor();
    Write(m_closeMsg.get(), LocalizationManager::GetTranslation("key_closemsg"));
    SetUpgradePopup();
    // The callback holds a bare this, so the subscription must not outlive the popup; m_subscribed
    // tells OnDestroy whether there is one to remove.
    MessageManagerScript::WeaponUpgradeCompleteEventList.Subscribe(
        this, 1, [this](const std::vector<std::string>& keys) { WeaponUpgradeCompleted(keys); });
    m_subscribed = true;
}

// Also takes down the tutorial's own popup, if one is open, along with its markers. Unsubscribing
// uses the same owner and number as the subscription in Start.
void WeaponUpgradePopup::OnDestroy() {
    if (auto* tutorial = TutorialManager::Get()) {
        tutorial->ClearCTAs();
        if (tutorial->FTUEPOpUp) engine::Object::Destroy(tutorial->FTUEPOpUp->gameObject());
    }
    if (m_subscribed) MessageManagerScript::WeaponUpgradeCompleteEventList.Unsubscribe(this, 1);
    m_subscribed = false;
}

// Index of the level owned, counted from 0, or -1 without a catalogue weapon. Adding 1 gives the
// index of the next level to buy.
int WeaponUpgradePopup::CurrentLevel() const {
    if (!m_CurrentWeaponData) return -1;
    return UIManager::GetUpgradeLevel(*m_CurrentWeaponData, m_SelectedWeaponLoadOut.get(), m_WeaponProp);
}

// Sets all four containers in one pass, so switching state needs no knowledge of the state before.
void WeaponUpgradePopup::ShowState(engine::GameObject* shown) {
    for (auto* c :
         {m_upgradeContainer.get(), m_skipContainer.get(), m_gatedContainer.get(), m_maxedContainer.get()})
        Show(c, c == shown);
}

void WeaponUpgradePopup::ShowGain(int gain) {
    Write(m_powerGain.get(), std::string("+").append(std::to_string(gain)));
    if (m_powerGain) m_powerGain->color = ColorManager::GreenColor();
}

// Safe to repeat at any time after Start: it derives the state afresh from the loadout, so each
// purchase and completion simply calls it again. The order of the tests matters: maxed comes
// first, then a running countdown, and only then buying or the gate.
void WeaponUpgradePopup::SetUpgradePopup() {
    if (!m_CurrentWeaponData || !m_SelectedWeaponLoadOut) return;
    const auto& weapon = *m_CurrentWeaponData;
    const auto& owned = *m_SelectedWeaponLoadOut;
    const std::string propName = WeaponUpgradeLoadout::PropName(static_cast<int>(m_WeaponProp));

    Write(m_weaponName.get(), LocalizationManager::GetTranslation(weapon.m_name));
    Write(m_maxPower.get(), "");
    Show(m_maxedLabel ? m_maxedLabel->gameObject() : nullptr, false);
    Write(m_weaponPower.get(),
          LocalizationManager::GetTranslation("key_power") + "  " +
              ColorManager::SetColor(ColorManager::OrangeColor(),
                                     std::to_string(Purchase::WeaponPower(m_WeaponKey)) + "/" +
                                         std::to_string(weapon.GetTotalThreatRatingForWeapon())));

    Write(m_propertyName.get(), LocalizationManager::GetTranslation("key_" + propName));
    Write(m_propertyDesc.get(), LocalizationManager::GetTranslation("key_help_" + propName));
    const auto ladder = weapon.GetWeaponUpgrades(m_WeaponProp);
    const int length = ladder ? static_cast<int>(ladder->m_upgradeData.size()) : 0;
    const int current = CurrentLevel();
    // Indicators beyond the ladder are hidden, and those up to the owned level are green. With 5
    // levels and current 1, the first two are green, the next three white and any further ones
    // hidden; with current -1 none is green.
    for (std::size_t i = 0; i < m_levelIndicators.size(); ++i) {
        auto* pip = m_levelIndicators[i].get();
        if (!pip) continue;
        pip->gameObject()->SetActive(static_cast<int>(i) < length);
        pip->color = static_cast<int>(i) <= current ? ColorManager::GreenColor() : engine::Color::white();
    }

    m_WeaponLevelLock = UIManager::GetWeaponLockedAtLevel(&weapon, &owned);
    // A loadout without pending data counts as having no countdown.
    const std::string pending =
        owned.PendingWeaponUpgrades ? owned.PendingWeaponUpgrades->Get(m_WeaponProp) : "";
    // The last level is owned when its index plus 1 equals the ladder's length: with 3 levels,
    // current 2 gives 2 + 1 == 3. A missing ladder has length 0, so current -1 lands here too.
    if (current + 1 == length) {
        ShowState(m_maxedContainer.get());
        Show(m_arrow.get(), false);
        Write(m_nextValue.get(), "");
        Write(m_powerGain.get(), "");
    } else if (!pending.empty()) {
        m_TimerActivated = true;
        // The key is rebuilt from the pending level in the loadout, not remembered from the
        // purchase, so a popup opened later finds the same countdown. It must match the key
        // StartCountdown registered.
        m_RegtimerKey = Purchase::TimerKey(owned.WeaponKey, pending, m_WeaponProp);
        const auto pendingLevel = weapon.GetUpgrade(m_WeaponProp, pending);
        // The full length of the countdown, against which Update measures the time left.
        m_SkipTimeInseconds = pendingLevel ? pendingLevel->GetTimerAndSkip().TimeInSeconds() : 0;
        ShowState(m_skipContainer.get());
        const auto after =
            pendingLevel ? weapon.GetWeaponUpgrade(m_WeaponProp, pendingLevel->Index() + 1) : nullptr;
        if (after) {
            Show(m_arrow.get(), true);
            Write(m_nextValue.get(), StringOperations::SixDigitNumberString(UIManager::GetUpgradeUIValues(
                                         after->m_upgradeDisplayValue, m_WeaponProp)));
            ShowGain(after->m_threatRatingUpgrade);
        } else {
            Show(m_arrow.get(), false);
            Write(m_nextValue.get(), "");
            ShowGain(pendingLevel ? pendingLevel->m_threatRatingUpgrade : 0);
        }
        if (m_skipCTA) m_skipCTA->Restart();
    } else {
        m_TimerActivated = false;
        m_RegtimerKey.clear();
        m_SkipTimeInseconds = 0;
        ShowState(m_upgradeContainer.get());
        const auto next = Purchase::NextLevel(weapon, owned, m_WeaponProp);
        if (next) {
            Show(m_arrow.get(), true);
            Write(m_nextValue.get(), StringOperations::SixDigitNumberString(UIManager::GetUpgradeUIValues(
                                         next->m_upgradeDisplayValue, m_WeaponProp)));
            ShowGain(next->m_threatRatingUpgrade);
        }
        // Buying is blocked once the owned level reaches the lock, or as soon as the lock differs
        // from its value at opening. With the lock at 2, current 2 is gated and current 1 is not;
        // if the lock was 1 at opening and is 2 now, current 1 is gated as well. A property at -1
        // is never gated.
        const bool gated = current >= 0 &&
                           (current >= m_WeaponLevelLock || m_WeaponLevelLock != m_WeaponLevelLockOnEnabling);
        if (gated) {
            // Replaces the buying container shown above and clears the gain; the arrow and the
            // next value stay as set.
            ShowState(m_gatedContainer.get());
            if (m_gatedLabel) m_gatedLabel->color = engine::Color::grey();
            Write(m_powerGain.get(), "");
        } else if (next) {
            // One cost feeds both buttons, with grind as the timed button's fallback currency and
            // premium as the instant one's. The returned items are kept because a press charges
            // them without working the price out again.
            m_timedPrice = PriceWidgets::Show(next->Cost(), m_timedCurrency.get(), {eCurrencyType::GRIND});
            m_instantPrice =
                PriceWidgets::Show(next->Cost(), m_instantCurrency.get(), {eCurrencyType::PREMIUM});
            if (m_instantCTA) m_instantCTA->Restart();
        }
    }
    Show(m_currentValue ? m_currentValue->gameObject() : nullptr, false);
}

// Runs each frame but does nothing until SetUpgradePopup has found a countdown. The slider fills
// as time passes: with 150 of 600 seconds left it stands at 1 - 150 / 600 = 0.75.
void WeaponUpgradePopup::Update() {
    if (!m_TimerActivated) return;
    const float t = UpgradeSecondsLeft(m_RegtimerKey);
    Write(m_skipTimeText.get(), UIManager::GetFormatedTime(t));
    // A countdown of length 0 has nothing left to wait for: the slider shows it full.
    if (m_skipSlider)
        m_skipSlider->SetValue(m_SkipTimeInseconds > 0 ? 1.0f - t / static_cast<float>(m_SkipTimeInseconds)
                                                       : 1.0f);
    // The skip price follows the time left, so it is recomputed each frame; without a UIManager it
    // is 1 premium.
    m_skipPrice = {eCurrencyType::PREMIUM, m_ui ? m_ui->GetSkipTimerCost(t) : 1};
    PriceWidgets::Show(m_skipPrice, m_skipCurrency.get());
}

// Buys the next level at the timed price. The level is looked up at the press, and nothing is
// charged when there is none.
void WeaponUpgradePopup::UpContLeftBtnclicked() {
    ClearTutorialMarkers();
    AudioController::PlayInterfaceSound("purchased");
    if (!m_CurrentWeaponData || !m_SelectedWeaponLoadOut) return;
    const auto next = Purchase::NextLevel(*m_CurrentWeaponData, *m_SelectedWeaponLoadOut, m_WeaponProp);
    if (!next) return;
    // Copied because SetUpgradePopup below may overwrite m_timedPrice with the following level's
    // price, while the analytics must report what was charged.
    const CurrencyItem price = m_timedPrice;
    // The retry runs this whole handler again, looking up level and price anew. It holds a Ref and
    // tests it, so it does nothing if the popup is gone by then.
    if (!Purchase::Pay(price, [self = engine::Ref<WeaponUpgradePopup>(this)] {
            if (self) self->UpContLeftBtnclicked();
        }))
        return;
    // A level whose time is under one second is installed at once instead of registering a
    // countdown.
    if (next->GetTimerAndSkip().TimeInSeconds() < 1)
        Purchase::Install(m_ui.get(), m_WeaponKey, next->m_key, m_WeaponProp);
    else
        Purchase::StartCountdown(m_ui.get(), m_WeaponKey, *next, m_WeaponProp);
    SetUpgradePopup();
    // next still refers to the level just bought, although the popup already shows the one after
    // it.
    Purchase::SendAnalytics(m_WeaponKey, m_WeaponProp, next->Index(), "SkipTimer", m_fromScreen, price);
}

// Same course as the timed button, but at the instant price and always installing at once,
// whatever the level's countdown.
void WeaponUpgradePopup::UpContRightBtnclicked() {
    ClearTutorialMarkers();
    AudioController::PlayInterfaceSound("purchased");
    if (!m_CurrentWeaponData || !m_SelectedWeaponLoadOut) return;
    const auto next = Purchase::NextLevel(*m_CurrentWeaponData, *m_SelectedWeaponLoadOut, m_WeaponProp);
    if (!next) return;
    const CurrencyItem price = m_instantPrice;
    if (!Purchase::Pay(price, [self = engine::Ref<WeaponUpgradePopup>(this)] {
            if (self) self->UpContRightBtnclicked();
        }))
        return;
    Purchase::Install(m_ui.get(), m_WeaponKey, next->m_key, m_WeaponProp);
    SetUpgradePopup();
    Purchase::SendAnalytics(m_WeaponKey, m_WeaponProp, next->Index(), "null", m_fromScreen, price);
}

// Pays to end the running countdown. An empty pending key means it has already ended, so the press
// returns before charging.
void WeaponUpgradePopup::SkipTimerBtnclicked() {
    AudioController::PlayInterfaceSound("button_click");
    if (!m_SelectedWeaponLoadOut || !m_CurrentWeaponData) return;
    const std::string pending = m_SelectedWeaponLoadOut->PendingWeaponUpgrades->Get(m_WeaponProp);
    if (pending.empty()) return;
    // Update rewrites m_skipPrice while the countdown runs, so one copy serves both the charge and
    // the analytics.
    const CurrencyItem price = m_skipPrice;
    if (!Purchase::Pay(price, [self = engine::Ref<WeaponUpgradePopup>(this)] {
            if (self) self->SkipTimerBtnclicked();
        }))
        return;
    const int index = m_CurrentWeaponData->GetWeaponUpgradeIndex(m_WeaponProp, pending);
    // Has to precede SetUpgradePopup, which may clear m_RegtimerKey and would leave no key to
    // remove the timer by.
    Purchase::FinishNow(m_ui.get(), m_WeaponKey, pending, m_WeaponProp, m_RegtimerKey);
    SetUpgradePopup();
    Purchase::SendAnalytics(m_WeaponKey, m_WeaponProp, index, "null", m_fromScreen, price);
}

// The completion event goes out on closing even when nothing was bought.
void WeaponUpgradePopup::CloseCurrentPopup() {
    AudioController::PlayInterfaceSound("close");
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
    MessageManagerScript::WeaponVehicleUpgradeComplete();
}

void WeaponUpgradePopup::ClosePop(engine::GameObject* /*obj*/) {
    if (OnBackKey) {
        // Called through a copy so that the handler may reset OnBackKey while it runs.
        auto back = OnBackKey;
        back();
    }
    Close();
    MessageManagerScript::WeaponVehicleUpgradeComplete();
}

// The weapon is expected at position 0 and the property at 2, the order RegistrationKey joins them
// in. The size test comes first to keep the indexing in range; completions of other weapons or
// properties are ignored.
void WeaponUpgradePopup::WeaponUpgradeCompleted(const std::vector<std::string>& keys) {
    if (keys.size() >= 3 && keys[0] == m_WeaponKey &&
        keys[2] == WeaponUpgradeLoadout::PropName(static_cast<int>(m_WeaponProp)))
        SetUpgradePopup();
}
