/*
 * Sells the next step of the selected base part, or the tier level-up, and shows the wait that
 * follows. SetInfo binds the tier state and picks the view, ShowPrices fills the price containers,
 * and a click pays the item its container shows through Pay. After payment the step is either
 * applied at once, ending in UpgradeCompleted, or registered as a timer whose key is kept in
 * m_RegtimerKey. While a countdown is on, Update redraws it every frame. The tier state is locked
 * anew for use, because the popup does not keep it alive.
 */
#include "pvp_screens/PlayerBaseUpgradePopup.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/TimerManager.h"
#include "engagement/KVAEvent.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/Util.h"
#include "pvp/BaseTimerKey.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/BaseMenuServices.h"
#include "pvp_screens/PlayerBaseUIController.h"
#include "pvp_screens/PlayerPVPUpgradeData.h"
#include "pvp_screens/UserCurrentTierData.h"
#include "store/CurrencyContainer.h"
#include "store/CurrencyPriority.h"

// The quoted names are the registered ones and are separate from the C++ members, so renaming a
// member here does not rename its entry.
ENGINE_COMPONENT(PlayerBaseUpgradePopup) {
    type.Base<PopUp>()
        .Field("upgradeContainer", &PlayerBaseUpgradePopup::upgradeContainer)
        .Field("gatedContainer", &PlayerBaseUpgradePopup::gatedContainer)
        .Field("maxedContainer", &PlayerBaseUpgradePopup::maxedContainer)
        .Field("m_SkipCont", &PlayerBaseUpgradePopup::m_SkipCont)
        .Field("m_UpleftBtn", &PlayerBaseUpgradePopup::m_UpleftBtn)
        .Field("m_UprightBtn", &PlayerBaseUpgradePopup::m_UprightBtn)
        .Field("m_UpleftBtnCurrencyContainer", &PlayerBaseUpgradePopup::m_UpleftBtnCurrencyContainer)
        .Field("m_UprightBtnCurrencyContainer", &PlayerBaseUpgradePopup::m_UprightBtnCurrencyContainer)
        .Field("m_SkipBtnCurrencyContainer", &PlayerBaseUpgradePopup::m_SkipBtnCurrencyContainer)
        .Field("m_SkipSlider", &PlayerBaseUpgradePopup::m_SkipSlider)
        .Field("m_txtSkipTimerValue", &PlayerBaseUpgradePopup::m_txtSkipTimerValue)
        .Field("popupDisplaygroup", &PlayerBaseUpgradePopup::popupDisplaygroup)
        .Field("basePowertxt", &PlayerBaseUpgradePopup::basePowertxt)
        .Field("basepowerTxtAnimation", &PlayerBaseUpgradePopup::basepowerTxtAnimation);
    // SkipToNextUpgrade is left out on purpose: a control reaching it would hand out steps for free.
    type.Method("UpContLeftBtnclicked", &PlayerBaseUpgradePopup::UpContLeftBtnclicked)
        .Method("UpContRightBtnclicked", &PlayerBaseUpgradePopup::UpContRightBtnclicked)
        .Method("SkipTimerBtnclicked", &PlayerBaseUpgradePopup::SkipTimerBtnclicked)
        .Method("CloseCurrentPopup", &PlayerBaseUpgradePopup::CloseCurrentPopup);
}

namespace {

// The result can be null. RefreshCountdown then shows 0 seconds left, and the skip handler has no
// timer to remove.
std::shared_ptr<TimerManager> UpgradeTimers() {
    return AsyncController::Instance().m_timeManager;
}

// The order of currencies comes from the button's own component. A missing button or component
// falls back on the list of a default-built CurrencyPriority, so a price can still be picked.
std::vector<eCurrencyType> UpgradePriority(const engine::Ref<engine::Button>& button) {
    if (auto* b = button.get())
        if (auto* p = b->GetComponent<CurrencyPriority>()) return p->LstCurrencyPriority;
    return CurrencyPriority().LstCurrencyPriority;
}

// Null for an unset holder or one without a container. The setters then show no price and the
// click handlers return before paying.
CurrencyContainer* FindContainer(const engine::Ref<engine::Transform>& holder) {
    auto* t = holder.get();
    return t ? t->GetComponentInChildren<CurrencyContainer>(true) : nullptr;
}

using controls::Show;

/// The base timer key's full length: field 4 of the whole key split on ",".
int KeyLength(const std::string& key) {
    return BaseTimerKey::Seconds(key);
}

}  // namespace

void PlayerBaseUpgradePopup::Awake() {
    UpLeftCurrContainer = FindContainer(m_UpleftBtnCurrencyContainer);
    UpRightCurrContainer = FindContainer(m_UprightBtnCurrencyContainer);
    SkipRightCurrContainer = FindContainer(m_SkipBtnCurrencyContainer);
    // Looked up by object name first and by type second. If both find nothing, the reference stays
    // empty and SkipCost uses BaseMenuServices instead.
    if (auto* o = engine::GameObject::Find("UIManager")) m_uiManagerRef = o->GetComponent<UIManager>();
    if (!m_uiManagerRef) m_uiManagerRef = engine::FindObjectOfType<UIManager>();
}

void PlayerBaseUpgradePopup::OnEnable() {
    auto& e = MessageManagerScript::PVPUpgradeCompletePopupEvent;
    // Removing the handler first keeps a single subscription however often the popup is enabled,
    // so one event refreshes the popup once.
    e.Unsubscribe(this, &PlayerBaseUpgradePopup::OnUpgradeCompleteEvent);
    e.Subscribe(this, &PlayerBaseUpgradePopup::OnUpgradeCompleteEvent);
}

void PlayerBaseUpgradePopup::Update() {
    if (m_TimerActivated) RefreshCountdown();
}

void PlayerBaseUpgradePopup::OnDisable() {
    MessageManagerScript::PVPUpgradeCompletePopupEvent.Unsubscribe(
        this, &PlayerBaseUpgradePopup::OnUpgradeCompleteEvent);
    // Raised on every disable, whether or not anything was bought.
    MessageManagerScript::RefreshPlayerProfileEvent();
}

void PlayerBaseUpgradePopup::OnDestroy() {
    MessageManagerScript::PVPUpgradeCompletePopupEvent.Unsubscribe(
        this, &PlayerBaseUpgradePopup::OnUpgradeCompleteEvent);
    // Set before the callbacks run, so IsShown already answers false to code called from them.
    m_closing = true;
    // Each callback is read at its turn: a deferred tier build run by one may clear the later ones.
    auto take = [](Callback& slot) {
        // The callback is moved out and the slot emptied before the call, so each runs at most
        // once even if it leads back here.
        Callback cb = std::move(slot);
        slot = nullptr;
        if (cb) cb();
    };
    // With a countdown key still held, CloseEvent is not run. The other three run either way.
    if (m_RegtimerKey.empty()) take(CloseEvent);
    take(AfterCloseLevelUpEvent);
    take(levelMaxedCallback);
    take(CloseEventAnimation);
}

bool PlayerBaseUpgradePopup::IsShown() const {
    return !m_closing && isActiveAndEnabled();
}

// NONE when the tier state is gone, so callers get a view value without testing the pointer
// themselves.
BASECURRENTUPGRADE PlayerBaseUpgradePopup::SelectedView() const {
    auto data = TierData();
    return data ? data->CurrentUpgradeType() : BASECURRENTUPGRADE::NONE;
}

void PlayerBaseUpgradePopup::SetInfo(std::shared_ptr<UserCurrentTierData> data,
                                     const std::string& isexistingUpgrade, Callback closeCallback,
                                     Callback levelmaxedcallback, Callback closeAnimationCallback) {
    // The callbacks are stored before the null test, so they still run on destruction when no tier
    // state was given.
    CloseEvent = std::move(closeCallback);
    levelMaxedCallback = std::move(levelmaxedcallback);
    CloseEventAnimation = std::move(closeAnimationCallback);
    currentPVPTierdata = data;
    if (!data) {
        engine::Debug::LogError("PlayerBaseUpgradePopup: no tier state");
        return;
    }
    // A raw pointer into the tier state, to be used only while that state can still be locked.
    // ShowPrices and HasSomethingToBuy lock it before they look at the part.
    currentPVPUpgradetypedata = data->GetPVPSelectedUpgradeObject();
    if (isexistingUpgrade.empty()) {
        UpdatePopup(data, false);
    } else {
        // The total wait is read back from the key, so a reopened popup shows the true progress. A
        // key with 600 s in total and 150 s left puts the slider at 1 - 150 / 600 = 0.75. Length
        // and key must both be set before SetCountdownActive, which draws at once.
        m_SkipTimeInseconds = KeyLength(isexistingUpgrade);
        m_RegtimerKey = isexistingUpgrade;
        UpdatePopup(data, true);
        SetCountdownActive(true);
    }
    if (auto* t = basePowertxt.get()) t->SetText(std::to_string(data->totalTierplayerthreatrating));
    ShowPrices();
}

// Maps the view to a container number. An offered level-up or a part with a next row gives 1, or 4
// while its countdown runs. A part without a next row gives 2, and a maxed base or a level-up that
// is not offered gives 3, even when isupgrading is true.
void PlayerBaseUpgradePopup::UpdatePopup(const std::shared_ptr<UserCurrentTierData>& data, bool isupgrading) {
    if (!data) return;
    const auto view = data->CurrentUpgradeType();
    if (view == BASECURRENTUPGRADE::LEVELUP) {
        const bool offered = popupDisplaygroup.SetPopUpLevelUp(data->playerTierindex, data->totalTiercount);
        SetPopupContainer(offered ? (isupgrading ? 4 : 1) : 3);
    } else if (view == BASECURRENTUPGRADE::LEVELMAXED) {
        popupDisplaygroup.SetPopUpLevelMaxed(data->playerTierindex);
        SetPopupContainer(3);
    } else {
        const bool hasNext = popupDisplaygroup.UpdatePopUp(currentPVPUpgradetypedata, nullptr);
        SetPopupContainer(hasNext ? (isupgrading ? 4 : 1) : 2);
    }
    ShowPrices();
}

// One value sets all four views, so showing one hides the others, and a number outside 1 to 4
// hides them all. Value 4 only reveals the countdown view; the per-frame refresh starts with
// SetCountdownActive.
void PlayerBaseUpgradePopup::SetPopupContainer(int value) {
    Show(upgradeContainer, value == 1);
    Show(gatedContainer, value == 2);
    Show(maxedContainer, value == 3);
    if (auto* t = m_SkipCont.get()) t->gameObject()->SetActive(value == 4);
}

void PlayerBaseUpgradePopup::SetCountdownActive(bool on) {
    m_TimerActivated = on;
    if (auto* t = m_SkipCont.get()) t->gameObject()->SetActive(on);
    // Drawn right away so the view does not show old text, slider or price until the next Update.
    if (on) RefreshCountdown();
}

void PlayerBaseUpgradePopup::ShowPrices() {
    auto data = TierData();
    // The part counts only while the tier state is locked, since the state owns it.
    const auto* part = data ? currentPVPUpgradetypedata : nullptr;
    if (part && part->nextBasePVPupgradedata) {
        const CurrencyHolder cost = part->nextBasePVPupgradedata->Cost();
        SetUpgradeLeftBuyCurrencies(cost);
        // If neither a next row nor a next tier cost exists, the containers keep their last item.
        // That is why the buy handlers ask HasSomethingToBuy before they charge.
        SetUpgradeRightBuyCurrencies(cost);
    } else if (data && data->nextTierCost) {
        SetUpgradeLeftBuyCurrencies(*data->nextTierCost);
        SetUpgradeRightBuyCurrencies(*data->nextTierCost);
    }
}

void PlayerBaseUpgradePopup::SetUpgradeLeftBuyCurrencies(const CurrencyHolder& upgradeCost) {
    // Each button picks from the same cost by its own priority list, so the two can ask for
    // different currencies. The container remembers the item shown, and that same item is charged
    // on a click.
    const auto item = UIManager::GetCurrencyItem(upgradeCost, UpgradePriority(m_UpleftBtn));
    if (UpLeftCurrContainer) UpLeftCurrContainer->ShowCurrency(item.type, item.value, true);
}

void PlayerBaseUpgradePopup::SetUpgradeRightBuyCurrencies(const CurrencyHolder& upgradeCost) {
    const auto item = UIManager::GetCurrencyItem(upgradeCost, UpgradePriority(m_UprightBtn));
    if (UpRightCurrContainer) UpRightCurrContainer->ShowCurrency(item.type, item.value, true);
}

bool PlayerBaseUpgradePopup::HasSomethingToBuy() const {
    auto data = TierData();
    if (!data) return false;
    // With a part bound, its next row alone decides. The level-up conditions below matter only
    // when no part is selected.
    if (currentPVPUpgradetypedata) return currentPVPUpgradetypedata->nextBasePVPupgradedata != nullptr;
    // The level-up needs the LEVELUP view, a current tier that is maxed, and a further level to
    // reach. A true result also means the tier state was alive and, for a part, that the next row
    // exists; the buy handlers rely on both.
    return SelectedView() == BASECURRENTUPGRADE::LEVELUP && data->IsCurrentTierMaxed() &&
           !data->CheckLevelMaxed();
}

// Charges the profile before any step is applied. On false nothing was charged, and the caller
// must stop.
bool PlayerBaseUpgradePopup::Pay(const CurrencyItem& item, void (PlayerBaseUpgradePopup::*retry)()) {
    auto profile = CurrentProfile::Get();
    if (!profile) {
        engine::Debug::LogError("PlayerBaseUpgradePopup: no player profile to pay from");
        return false;
    }
    if (!profile->CanBuy(item)) {
        // The retry may run long after this call, so it holds a reference and tests it instead of
        // capturing the bare popup pointer. It calls the whole click handler again, which repeats
        // the checks and reads the item anew.
        engine::Ref<PlayerBaseUpgradePopup> self(this);
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                item,
                [self, retry] {
                    if (auto* p = self.get()) (p->*retry)();
                },
                false);
        return false;
    }
    profile->OnSuccessfulPurchase(item);
    return true;
}

void PlayerBaseUpgradePopup::UpContLeftBtnclicked() {
    AudioController::PlayInterfaceSound("popup");
    if (!UpLeftCurrContainer) return;
    // Only a step that exists is paid for: a part at its top or a view without an offered level-up costs
    // nothing.
    if (!HasSomethingToBuy()) return;
    const CurrencyItem item = UpLeftCurrContainer->GetCurrencyItem();
    if (!Pay(item, &PlayerBaseUpgradePopup::UpContLeftBtnclicked)) return;
    auto data = TierData();
    // Read before the step is applied, so UpgradeCompleted is told which view was paid for even if
    // the selection moves on.
    const auto view = SelectedView();
    if (auto* part = currentPVPUpgradetypedata) {
        // Not null here, because HasSomethingToBuy has just confirmed it.
        const auto* next = part->nextBasePVPupgradedata;
        m_SkipTimeInseconds = next->UpgradeSeconds();
        // A row of 0 s is applied at once and registers no timer. A row of 1 s already takes the
        // countdown path.
        if (m_SkipTimeInseconds < 1) {
            data->UpgradeNextUpgradeLevel();
            UpgradeCompleted(static_cast<int>(view));
            SendKVAAssetWeaponUpgrade(true, &item);
            return;
        }
        // The total seconds are written into the key, which is how SetInfo can restore the slider
        // later from the key alone.
        m_RegtimerKey = BaseTimerKey::Make(data->playerTierindex, static_cast<int>(view),
                                           next->UpgradeLevel(), next->Key(), m_SkipTimeInseconds);
        part->SetPendingUpgradeTimer(m_RegtimerKey, m_SkipTimeInseconds,
                                     PlayerBaseUIController::CompleteFromTimers);
        engine::Debug::Log(std::string("player base: ") + BaseUpgradeName(view) + " upgrade to level " +
                           std::to_string(next->UpgradeLevel()) + " bought, " +
                           std::to_string(m_SkipTimeInseconds) + " s to wait");
    } else {
        if (data->nextTimeSkip) m_SkipTimeInseconds = data->nextTimeSkip->m_timeInSeconds;
        if (m_SkipTimeInseconds < 1) {
            data->UpgradeNextUpgradeLevel();
            UpgradeCompleted(static_cast<int>(view));
            SendKVAAssetWeaponUpgrade(true, &item);
            return;
        }
        // The level-up has no part row, so its key uses the next possible tier, the LEVELUP type,
        // level 0 and a fixed row key.
        m_RegtimerKey =
            BaseTimerKey::Make(data->NextPossibleTierIndex(), static_cast<int>(BASECURRENTUPGRADE::LEVELUP),
                               0, BaseTimerKey::LevelUpRowKey, m_SkipTimeInseconds);
        data->SetLevelUpgradePendingTimer(m_RegtimerKey, PlayerBaseUIController::CompleteFromTimers);
    }
    // Runs once m_RegtimerKey and the total are set and the timer is registered, because the
    // refresh asks the timers for the time left under that key.
    UpdatePopup(data, true);
    if (auto* t = basePowertxt.get()) t->SetText(std::to_string(data->totalTierplayerthreatrating));
    SetCountdownActive(true);
    SendKVAAssetWeaponUpgrade(true, &item);
}

void PlayerBaseUpgradePopup::UpContRightBtnclicked() {
    AudioController::PlayInterfaceSound("purchased");
    if (!UpRightCurrContainer) return;
    if (!HasSomethingToBuy()) return;
    const CurrencyItem item = UpRightCurrContainer->GetCurrencyItem();
    if (!Pay(item, &PlayerBaseUpgradePopup::UpContRightBtnclicked)) return;
    const auto view = SelectedView();
    // The pointer needs no test of its own, since HasSomethingToBuy returns false once the tier
    // state is gone.
    TierData()->UpgradeNextUpgradeLevel();
    UpgradeCompleted(static_cast<int>(view));
    SendKVAAssetWeaponUpgrade(false, &item);
}

void PlayerBaseUpgradePopup::SkipTimerBtnclicked() {
    AudioController::PlayInterfaceSound("button_click");
    // Nothing to skip: no countdown is shown.
    auto data = TierData();
    if (!SkipRightCurrContainer || !data || m_RegtimerKey.empty()) return;
    // Brings the price up to this moment before it is read, so the player pays for the time now
    // left and not for that of the last frame.
    RefreshCountdown();
    const CurrencyItem item = SkipRightCurrContainer->GetCurrencyItem();
    if (!Pay(item, &PlayerBaseUpgradePopup::SkipTimerBtnclicked)) return;
    // The timer is removed before the step is applied, so a countdown that has been paid off does
    // not also run out later.
    if (auto timers = UpgradeTimers()) timers->RemoveTimerForKey(m_RegtimerKey);
    const auto view = SelectedView();
    data->UpgradeNextUpgradeLevel();
    UpgradeCompleted(static_cast<int>(view));
    // An empty key means no countdown: another click on skip returns early, and OnDestroy may run
    // CloseEvent.
    m_RegtimerKey.clear();
    SendKVAAssetWeaponUpgrade(false, &item);
}

void PlayerBaseUpgradePopup::SkipToNextUpgrade() {
    AudioController::PlayInterfaceSound("button_click");
    auto data = TierData();
    if (!data) return;
    const auto view = SelectedView();
    data->UpgradeNextUpgradeLevel();
    UpgradeCompleted(static_cast<int>(view));
}

// `type` is a BASECURRENTUPGRADE value as an int. The countdown is switched off first, even when
// the tier state is gone, so Update stops redrawing it.
void PlayerBaseUpgradePopup::UpgradeCompleted(int type) {
    SetCountdownActive(false);
    auto data = TierData();
    if (!data) return;
    const auto view = static_cast<BASECURRENTUPGRADE>(type);
    if (view == BASECURRENTUPGRADE::LEVELUP) {
        // With no part bound, ShowPrices and HasSomethingToBuy turn to the tier level-up.
        currentPVPUpgradetypedata = nullptr;
        // This overload's result goes straight on as the container number, unlike the one in
        // UpdatePopup, whose result is a yes or no.
        SetPopupContainer(popupDisplaygroup.SetPopUpLevelUp(*data));
    } else if (view == BASECURRENTUPGRADE::LEVELMAXED) {
        currentPVPUpgradetypedata = nullptr;
        popupDisplaygroup.SetPopUpLevelMaxed(data->playerTierindex);
        SetPopupContainer(3);
    } else {
        // Looked up by the completed type, since the hub event can name another part than the one
        // bound so far.
        currentPVPUpgradetypedata = data->GetPVPUpgradeObject(view);
        engine::Ref<PlayerBaseUpgradePopup> self(this);
        // Only this path hands over the power animation; UpdatePopup passes null, so opening the
        // popup does not start it.
        const bool hasNext = popupDisplaygroup.UpdatePopUp(currentPVPUpgradetypedata, [self] {
            if (auto* p = self.get()) p->BasePowerValueChange();
        });
        SetPopupContainer(hasNext ? 1 : 2);
    }
    ShowPrices();
}

void PlayerBaseUpgradePopup::BasePowerValueChange() {
    auto* text = basePowertxt.get();
    auto* tween = basepowerTxtAnimation.get();
    auto data = TierData();
    const int power = data ? data->totalTierplayerthreatrating : 0;
    if (!text) return;
    // Counting up needs a number to start from. When the text does not parse as one, the tween
    // just plays and the new value is set directly.
    if (const auto shown = KVPlugins::Utilities::Util::TryConvertStringTo<int>(text->text())) {
        if (tween) tween->Rewind();
        engine::Ref<engine::TweenAnimation> t(tween);
        StartCoroutine(NumberAnimation(
            text, power, 3.0f,
            [t] {
                if (auto* tw = t.get()) tw->PlayForward();
            },
            *shown));
    } else if (tween) {
        tween->Play();
    }
    text->SetText(std::to_string(power));
}

// Counts from `value` up to `amount`. With amount 1200, duration 3 s and frames of 0.02 s, there
// are 150 frames and each adds 8, so a start at 900 takes 38 steps. The step is a share of the
// whole amount, not of the gap, so a small gap closes sooner than `duration`.
engine::Routine PlayerBaseUpgradePopup::NumberAnimation(engine::Text* textcomp, int amount, float duration,
                                                        Callback completeCallback, int value) {
    engine::Ref<engine::Text> text(textcomp);
    while (value < amount) {
        const float dt = engine::Time::deltaTime();
        // A frame time of zero counts as one frame, which avoids dividing by zero and reaches the
        // amount in one step.
        long frames = dt > 0.0f ? std::lround(duration / dt) : 1;
        if (frames < 1) frames = 1;
        // At least 1 is added, or the loop would not end when the share rounds down to 0, as with
        // 100 / 150.
        value += std::max(1, static_cast<int>(amount / frames));
        if (auto* t = text.get()) t->SetText(std::to_string(value));
        co_await engine::NextFrame();
    }
    // Sets the exact amount, since the last step can overshoot it. It also covers a start at or
    // above the amount, where the loop is skipped.
    if (auto* t = text.get()) t->SetText(std::to_string(amount));
    if (completeCallback) completeCallback();
}

void PlayerBaseUpgradePopup::RefreshCountdown() {
    auto timers = UpgradeTimers();
    const float remaining = timers ? timers->GetTimeRemainingInSeconds(m_RegtimerKey) : 0.0f;
    if (auto* t = m_txtSkipTimerValue.get()) t->SetText(UIManager::GetFormatedTime(remaining));
    // Fills from 0 to 1 as the wait runs down. Without a known total it shows full instead of
    // dividing by zero.
    if (auto* s = m_SkipSlider.get())
        s->SetValue(m_SkipTimeInseconds > 0 ? 1.0f - remaining / static_cast<float>(m_SkipTimeInseconds)
                                            : 1.0f);
    // The price follows the time left, and the container remembers it for SkipTimerBtnclicked.
    if (SkipRightCurrContainer)
        SkipRightCurrContainer->ShowCurrency(eCurrencyType::PREMIUM, SkipCost(remaining), true);
}

int PlayerBaseUpgradePopup::SkipCost(float remaining) const {
    if (auto* ui = m_uiManagerRef.get()) return ui->GetSkipTimerCost(remaining);
    return BaseMenuServices().GetSkipTimerCost(remaining);
}

void PlayerBaseUpgradePopup::CloseCurrentPopup() {
    AudioController::PlayInterfaceSound("close");
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void PlayerBaseUpgradePopup::SendKVAAssetWeaponUpgrade(bool skiptimer, const CurrencyItem* item) {
    auto profile = CurrentProfile::Get();
    const auto view = SelectedView();
    const bool tierView = view == BASECURRENTUPGRADE::LEVELUP || view == BASECURRENTUPGRADE::LEVELMAXED;
    auto data = TierData();
    KVAEvent e;
    e.EventName = "Asset_Upgrade";
    e.Param_0 = "Base";
    e.Param_1 = BaseUpgradeName(view);
    if (data)
        e.Param_2 =
            "Base_" + std::to_string(tierView ? data->NextPossibleTierIndex() : data->playerTierindex);
    if (currentPVPUpgradetypedata) e.Param_3 = std::to_string(currentPVPUpgradetypedata->playerUpgradelevel);
    e.Param_4 = skiptimer ? "SkipTimer" : "null";
    e.Param_5 = std::to_string(data ? data->totalTierplayerthreatrating : 0);
    if (profile) {
        if (auto pd = profile->PlayerData()) e.Param_6 = std::to_string(pd->Level());
        e.Param_7 = profile->LastPlayedBoss();
        e.Param_8 = profile->LastPlayedWinMission();
    }
    e.Param_9 = "Base";
    e.Param_10 = "Sink";
    // The wallet is read after Pay has run for this purchase. A currency without an analytics id
    // sends no balance, but the amount is still sent.
    if (item && profile && profile->Wallet()) {
        const CurrencyHolder& wallet = *profile->Wallet();
        e.currencyID = CurrencyByType::AnalyticsId(item->type);
        if (!e.currencyID.empty())
            e.accountBalance = std::to_string(CurrencyByType::Balance(wallet, item->type));
        e.currencyAmount = std::to_string(item->value);
    }
    e.SendEvent();
}
