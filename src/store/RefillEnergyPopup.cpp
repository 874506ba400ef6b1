/*
 * Shows the player's energy and stocked energy and moves units between purse, stock and energy
 * slots. Open activates the popup and SetInfo wires it to the energy system and to the popup's own
 * rewarder; from then on energy events and finished actions run UpdateInfo, which recomputes the
 * buttons, slots and stock text from the current numbers. A refill takes one unit from stock and
 * turns it into player energy, while purchases and rewarded videos raise the stock. Success and
 * failure handlers are subscribed just before the call that raises them and removed when they run.
 */
#include "store/RefillEnergyPopup.h"

#include <cmath>

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/StringOperations.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "plugins/foundation/Debug.h"
#include "store/CurrencyContainer.h"
#include "store/CurrencyPriority.h"
#include "store/VavaverOrizurUdaravOvuvuri.h"
#include "store/rewards/RewarderDelegate.h"

using Log = KVUtils::Diagnostics::Debug;

namespace {

void PlayRefillClick() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
}

// A button without a CurrencyPriority component, or no button at all, gets the order of a
// default-constructed CurrencyPriority, so callers have a list to work with either way.
std::vector<eCurrencyType> PriorityOf(engine::Button* button) {
    if (auto* p = button ? button->GetComponent<CurrencyPriority>() : nullptr) return p->LstCurrencyPriority;
    return CurrencyPriority().LstCurrencyPriority;
}

}  // namespace

ENGINE_COMPONENT(RefillEnergyPopup) {
    using P = RefillEnergyPopup;
    type.Base<PopUp>()
        .Field("unFilledtexture", &P::unFilledtexture)
        .Field("filledTexture", &P::filledTexture)
        .Field("m_buy_1_Energy_CurrencyContainer", &P::m_buy_1_Energy_CurrencyContainer)
        .Field("m_buy_3_Energy_CurrencyContainer", &P::m_buy_3_Energy_CurrencyContainer)
        .Field("energyFillObj", &P::energyFillObj)
        .Field("energyRefilltimertxt", &P::energyRefilltimertxt)
        .Field("playerEnergystoredcounttxt", &P::playerEnergystoredcounttxt)
        .Field("btnWatchAd", &P::btnWatchAd)
        .Field("btnBuy_1_Enegry", &P::btnBuy_1_Enegry)
        .Field("btnBuy_3_Energy", &P::btnBuy_3_Energy)
        .Field("btnRefill", &P::btnRefill)
        .Field("objWatchAd", &P::objWatchAd)
        .Field("objBuy_1_Enegry", &P::objBuy_1_Enegry)
        .Field("objBuy_3_Energy", &P::objBuy_3_Energy)
        .Field("objRefill", &P::objRefill)
        .Field("fadeoutdelay", &P::fadeoutdelay)
        .Method("ButtonClickReFill", &P::ButtonClickReFill)
        .Method("ButtonClickBUY_1_Energy", &P::ButtonClickBUY_1_Energy)
        .Method("ButtonClickBUY_3_Energy", &P::ButtonClickBUY_3_Energy)
        .Method("ButtonClickWatchAD", &P::ButtonClickWatchAD)
        .Method("OnVideoClick", &P::OnVideoClick)
        .Method("OnFreeEnergy", &P::OnFreeEnergy)
        .Method("ButtonClickDone", &P::ButtonClickDone)
        .Method("DeactivePopUp", &P::DeactivePopUp);
}

// Looked up anew on each call instead of being cached, and null when there is no GlobalManager;
// callers test the result before using it.
VavaverOrizurUdaravOvuvuri* RefillEnergyPopup::Energy() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->EnergySystem() : nullptr;
}

// Reaching the maximum exactly still fits. If the maximum were 10 and the stock 8, a count of 1
// gives 9 and fits, while a count of 3 gives 11 and does not. Without an energy system nothing
// fits, which leaves the buy buttons disabled.
bool RefillEnergyPopup::Fits(int count) {
    auto* energy = Energy();
    return energy && energy->StockedPlayerEnergy() + count <= VavaverOrizurUdaravOvuvuri::m_MaxStockedEnergy;
}

// Returns null when there is no popup controller, the template does not activate or it lacks this
// component. SetInfo has to run before the prices are shown or a purchase is made, because it
// resolves the two price widgets that SetPrice and Buy work on.
RefillEnergyPopup* RefillEnergyPopup::Open() {
    auto* service = PopupController::Instance();
    auto* popup = service ? service->ActivatePopup(kTemplate, nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    auto* refill = popup ? popup->GetComponent<RefillEnergyPopup>() : nullptr;
    if (refill) refill->SetInfo();
    return refill;
}

void RefillEnergyPopup::SetInfo() {
    if (auto* go = engine::GameObject::Find("UIManager")) m_uiManagerRef = go->GetComponent<UIManager>();
    if (m_buy_1_Energy_CurrencyContainer)
        buy_1_Energy_CurrContainer = m_buy_1_Energy_CurrencyContainer->GetComponent<CurrencyContainer>();
    if (m_buy_3_Energy_CurrencyContainer)
        buy_3_Energy_CurrContainer = m_buy_3_Energy_CurrencyContainer->GetComponent<CurrencyContainer>();
    // The flag keeps a second SetInfo from subscribing twice, which would run UpdateInfo twice for
    // each event. OnDisable clears it, so the next opening subscribes again.
    if (auto* energy = Energy(); energy && !m_listening) {
        energy->OnPlayerEnergyAdded.Subscribe(this, &RefillEnergyPopup::UpdateInfo);
        energy->OnTimerStopped.Subscribe(this, &RefillEnergyPopup::UpdateInfo);
        m_listening = true;
    }
    // The popup's own rewarder hands its deliverable energy rules to the video button.
    if (auto* rewarder = gameObject()->GetComponentInChildren<Rewarder>(true)) {
        // The listener holds a Ref and tests it before use, since the rewarder may deliver after
        // the popup is gone.
        engine::Ref<RefillEnergyPopup> self(this);
        rewarder->RewardDelivery.AddListener([self](RewardFilter rules) {
            if (self) self->OnEnergyReward(std::move(rules));
        });
        // Asked for only after the listener is attached, so that rules handed out during this call
        // reach OnEnergyReward.
        rewarder->ClaimAvaliablity();
    }
    Log::Log("CallBack Added");
    UpdateInfo();
}

void RefillEnergyPopup::Start() {
    ShowBuy_1_Energy_Currencies();
    ShowBuy_3_Energy_Currencies();
}

// Must mirror the subscriptions in SetInfo, or the energy system would go on calling a popup that
// is no longer shown.
void RefillEnergyPopup::OnDisable() {
    if (auto* energy = Energy(); energy && m_listening) {
        energy->OnPlayerEnergyAdded.Unsubscribe(this, &RefillEnergyPopup::UpdateInfo);
        energy->OnTimerStopped.Unsubscribe(this, &RefillEnergyPopup::UpdateInfo);
    }
    m_listening = false;
}

// Polled each frame because the countdown changes without an event. Once no time is left the text
// is blank instead of showing zero.
void RefillEnergyPopup::Update() {
    if (!m_uiManagerRef || !energyRefilltimertxt) return;
    auto* energy = Energy();
    const float left = energy ? energy->GetRemainingTimeInSeconds() : 0.0f;
    energyRefilltimertxt->SetText(left > 0.0f ? GeneralUtils::StringOperations::ConvertToTimeString(left, 0)
                                              : "");
}

// The price needs game data but the button state does not, so the button is set even when no price
// can be shown.
void RefillEnergyPopup::ShowBuy_1_Energy_Currencies() {
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_gameData) SetBuy_1_Energy_Currencies(gm->m_gameData->SingleEnergyCost());
    InteractingButtonState(objBuy_1_Enegry.get(), Fits(1));
}

// The pack counts as a whole: with room for only two more units its button is disabled, although
// the single purchase stays usable.
void RefillEnergyPopup::ShowBuy_3_Energy_Currencies() {
    auto* gm = GlobalManager::Get();
    if (gm && gm->m_gameData) SetBuy_3_Energy_Currencies(gm->m_gameData->PackEnergyCost());
    InteractingButtonState(objBuy_3_Energy.get(), Fits(3));
}

// Picks one currency item out of the cost by the button's priority list and stores it in the
// widget. Buy reads the item back from that same widget, so the amount charged is the amount on
// display.
void RefillEnergyPopup::SetPrice(CurrencyContainer* widget, engine::Button* button,
                                 const CurrencyHolder& cost) {
    const CurrencyItem price = UIManager::GetCurrencyItem(cost, PriorityOf(button));
    if (widget) widget->ShowCurrency(price.type, price.value, false);
}

void RefillEnergyPopup::SetBuy_1_Energy_Currencies(const CurrencyHolder& cost) {
    SetPrice(buy_1_Energy_CurrContainer.get(), btnBuy_1_Enegry.get(), cost);
}

void RefillEnergyPopup::SetBuy_3_Energy_Currencies(const CurrencyHolder& cost) {
    SetPrice(buy_3_Energy_CurrContainer.get(), btnBuy_3_Energy.get(), cost);
}

// Below the maximum the text is the count, such as "X 4"; at or above it the translated
// "key_maxed" replaces the number.
void RefillEnergyPopup::WriteStockText() {
    auto* energy = Energy();
    if (!playerEnergystoredcounttxt || !energy) return;
    const int stock = energy->StockedPlayerEnergy();
    playerEnergystoredcounttxt->SetText(stock < VavaverOrizurUdaravOvuvuri::m_MaxStockedEnergy
                                            ? "X " + std::to_string(stock)
                                            : LocalizationManager::GetTranslation("key_maxed"));
}

// The one place that derives the popup's state from the energy system; it may be called at any
// time and as often as needed. The video button needs a stock below the maximum, and the refill
// button needs both a free energy slot and something in stock: with full energy, or with a stock
// of 0, it is disabled.
void RefillEnergyPopup::UpdateInfo() {
    auto* energy = Energy();
    if (!energy) return;
    Log::Log("UpdateInfo " + std::to_string(energy->PlayerEnergy()));
    const int stock = energy->StockedPlayerEnergy();
    InteractingButtonState(objWatchAd.get(), stock < VavaverOrizurUdaravOvuvuri::m_MaxStockedEnergy);
    // A buy is usable only while all it buys fits under the maximum, so no purchase loses energy.
    InteractingButtonState(objBuy_1_Enegry.get(), Fits(1));
    InteractingButtonState(objBuy_3_Energy.get(), Fits(3));
    WriteStockText();
    InteractingButtonState(
        objRefill.get(), energy->PlayerEnergy() < VavaverOrizurUdaravOvuvuri::m_MaxPlayerEnergy && stock > 0);
    FilledEnergy(energy->PlayerEnergy());
}

// Both outcomes are subscribed before the unit is consumed, because the result may be raised
// inside the consume call and would otherwise be missed.
void RefillEnergyPopup::ButtonClickReFill() {
    auto* energy = Energy();
    if (!energy) return;
    energy->OnStockedEnergyConsumeSuccess.Subscribe(this, &RefillEnergyPopup::OnRefillSuccess);
    energy->OnStockedEnergyConsumeFailed.Subscribe(this, &RefillEnergyPopup::OnRefillFailed);
    energy->ConsumePlayerStockedEnergy(1);
    PlayRefillClick();
}

// The unit has already left the stock, so it is credited here as player energy. Both handlers are
// removed, not just this one: a leftover success handler would credit a second unit on the next
// refill, and a leftover failure handler would still be waiting for an unrelated result.
void RefillEnergyPopup::OnRefillSuccess() {
    auto* energy = Energy();
    if (!energy) return;
    energy->AddPlayerEnergy(1);
    energy->OnStockedEnergyConsumeSuccess.Unsubscribe(this, &RefillEnergyPopup::OnRefillSuccess);
    energy->OnStockedEnergyConsumeFailed.Unsubscribe(this, &RefillEnergyPopup::OnRefillFailed);
    UpdateInfo();
}

// Nothing was taken from the stock, so no energy is added; the pair of handlers is removed just as
// after a success.
void RefillEnergyPopup::OnRefillFailed() {
    auto* energy = Energy();
    if (!energy) return;
    energy->OnStockedEnergyConsumeSuccess.Unsubscribe(this, &RefillEnergyPopup::OnRefillSuccess);
    energy->OnStockedEnergyConsumeFailed.Unsubscribe(this, &RefillEnergyPopup::OnRefillFailed);
    UpdateInfo();
}

void RefillEnergyPopup::ButtonClickBUY_1_Energy() {
    Buy(1);
}

void RefillEnergyPopup::ButtonClickBUY_3_Energy() {
    Buy(3);
}

// Runs in the order fit, payment, delivery, analytics. A count of 1 uses the single-unit price
// widget and other counts the pack's, so only 1 and 3 are meaningful here.
void RefillEnergyPopup::Buy(int count) {
    auto* energy = Energy();
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    auto* widget = count == 1 ? buy_1_Energy_CurrContainer.get() : buy_3_Energy_CurrContainer.get();
    if (!energy || !profile || !widget) return;
    PlayRefillClick();
    // Checked again although the buttons already reflect it, because the stock can have changed
    // since they were drawn, for example while the currency popup was open. It comes before the
    // payment, so a refused purchase costs nothing.
    if (!Fits(count)) {
        Log::Log("RefillEnergyPopup: " + std::to_string(count) +
                 " stocked energy do not fit; nothing bought");
        UpdateInfo();
        return;
    }
    const CurrencyItem price = widget->GetCurrencyItem();
    if (profile->CanBuy(price)) {
        profile->OnSuccessfulPurchase(price);
        m_boughtCount = count;
        // Subscribed before the stock is added so that an event raised within the call is caught.
        energy->OnStockedEnergyAdded.Subscribe(this, &RefillEnergyPopup::OnStockBought);
        energy->AddPlayerStockedEnergy(count);
        SendKVA(count, price);
    } else if (auto* service = PopupController::Instance()) {
        // The follow-up action starts Buy over again instead of finishing the purchase, so room,
        // price and balance are all tested afresh. The Ref guards against this popup having been
        // destroyed in the meantime.
        engine::Ref<RefillEnergyPopup> self(this);
        service->ActivateInsufficientCurrencyPopup(
            price,
            [self, count] {
                if (self) self->Buy(count);
            },
            false);
    }
}

// UpdateInfo has the last word on the refill button: if the player's energy is already full, it
// disables the button again despite the new stock. The handler then removes itself, so it serves
// one purchase only.
void RefillEnergyPopup::OnStockBought() {
    InteractingButtonState(objRefill.get(), true);
    UpdateInfo();
    if (auto* energy = Energy())
        energy->OnStockedEnergyAdded.Unsubscribe(this, &RefillEnergyPopup::OnStockBought);
}

// Called after the payment, so the reported balance is what remains: 100 held and a price of 30
// reports 70.
void RefillEnergyPopup::SendKVA(int count, const CurrencyItem& price) {
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    auto wallet = profile ? profile->Wallet() : nullptr;
    KVAEvent e;
    e.EventName = "Energy_Refill";
    e.Param_0 = count == 1 ? "Energy_1" : "Energy_3";
    e.Param_1 = "PVP";
    if (profile) {
        e.FillLastPlayed(*profile);
    }
    e.Param_10 = "Sink";
    e.currencyAmount = std::to_string(price.value);
    e.currencyID = CurrencyByType::AnalyticsId(price.type);
    // A currency without an analytics id reports no balance; with an id but no wallet the balance
    // is "0".
    if (!e.currencyID.empty())
        e.accountBalance = std::to_string(wallet ? CurrencyByType::Balance(*wallet, price.type) : 0);
    e.SendEvent();
}

void RefillEnergyPopup::ButtonClickWatchAD() {
#ifndef NDEBUG
    if (auto* energy = Energy()) energy->AddPlayerStockedEnergy(1);
    UpdateInfo();
#else
    Log::Log("RefillEnergyPopup: stock without a video is a debug shortcut");
#endif
}

// Keeps the filter as well as its current rules, because Rules can be evaluated again later and
// may then return fewer.
void RefillEnergyPopup::OnEnergyReward(RewardFilter rules) {
    m_energyFilter = std::move(rules);
    energyRewards = m_energyFilter.Rules();
}

void RefillEnergyPopup::OnVideoClick() {
    // The rules handed out at opening may have used up their limit since: only those deliverable now pay.
    energyRewards = m_energyFilter.Rules();
    if (energyRewards.empty()) {
        Log::Log("RefillEnergyPopup: no free energy video left; none asked for");
        return;
    }
    engine::Ref<RefillEnergyPopup> self(this);
    // The callback only redraws the popup; crediting the reward is not done here.
    RewarderDelegate::PlayVideoFor(energyRewards, [self] {
        if (!self) return;
        self->WriteStockText();
        self->UpdateInfo();
    });
}

// Fractions are dropped, not rounded: 2.9 adds 2 units to the stock.
void RefillEnergyPopup::OnFreeEnergy(float amount) {
    Log::Log("Reward : Energy = " + std::to_string(amount));
    if (auto* energy = Energy()) energy->AddPlayerStockedEnergy(static_cast<int>(std::trunc(amount)));
    WriteStockText();
}

void RefillEnergyPopup::ButtonClickDone() {
    if (auto* service = PopupController::Instance()) service->DeactivatePopup();
}

void RefillEnergyPopup::DeactivePopUp() {
    if (auto* service = PopupController::Instance()) service->DeactivatePopup();
    PlayRefillClick();
}

// Slot i stands for energy i + 1. With an energy of 2 the first two slots are lit and the third is
// hidden, since 3 > 2. The loop stops at three slots or at the end of a shorter list, and empty
// entries are skipped.
void RefillEnergyPopup::FilledEnergy(int energy) {
    for (int i = 0; i < static_cast<int>(energyFillObj.size()) && i < 3; ++i) {
        auto* slot = energyFillObj[i].get();
        if (!slot) continue;
        if (i + 1 > energy)
            slot->SetActive(false);
        else
            SetEnergyIconAnimation(slot);
    }
}

// A slot that is already lit is left alone; otherwise each UpdateInfo would replay the animation
// on all lit slots. The scale is enlarged to 4 before activation so the icon first appears big,
// and only tweens with the id "scale" are started, as the slot may carry others.
void RefillEnergyPopup::SetEnergyIconAnimation(engine::GameObject* slot) {
    if (!slot || slot->activeSelf()) return;
    slot->transform()->SetLocalScale(engine::Vector3(4.0f, 4.0f, 4.0f));
    slot->SetActive(true);
    for (auto* tween : slot->GetComponents<engine::TweenAnimation>())
        if (tween->id == "scale") tween->Play();
}

// Switches the container's own button, then hands its descendants to the recursive pass; the
// container's own picture keeps its alpha.
void RefillEnergyPopup::InteractingButtonState(engine::GameObject* container, bool usable) {
    if (!container) return;
    if (auto* button = container->GetComponent<engine::Button>()) button->SetInteractable(usable);
    FadeinAnimation4AllChild(container->transform(), usable);
}

// Each child is treated as the first kind that matches: button, then image, then text. A child
// that is both button and image is therefore disabled without being dimmed here. The descent goes
// on below every child that exists, whatever its kind, so labels nested inside a button are still
// dimmed to half alpha.
void RefillEnergyPopup::FadeinAnimation4AllChild(engine::Transform* parent, bool usable) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (!child) continue;
        if (auto* button = child->GetComponent<engine::Button>()) {
            button->SetInteractable(usable);
        } else if (auto* image = child->GetComponent<engine::Image>()) {
            image->color.a = usable ? 1.0f : 0.5f;
        } else if (auto* text = child->GetComponent<engine::Text>()) {
            text->color.a = usable ? 1.0f : 0.5f;
        }
        FadeinAnimation4AllChild(child, usable);
    }
}

// Unlike the pass above, the two tests are independent, so an object with both an image and a text
// has both faded. Buttons are not disabled by this.
void RefillEnergyPopup::FadeAnimation4AllChild(engine::Transform* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (!child) continue;
        if (auto* image = child->GetComponent<engine::Image>()) engine::TweenFade(image, 0.0f, fadeoutdelay);
        if (auto* text = child->GetComponent<engine::Text>()) engine::TweenFade(text, 0.0f, fadeoutdelay);
        FadeAnimation4AllChild(child);
    }
}
