/*
 * Runs one row of the consumable picker, from its creation to the purchase of a pack. SpawnRow
 * copies the template and sets m_myType, on which the pack lookup, the count and the purchase
 * depend. ToggleActive flips m_currentlySelected and drives the tick and the ripple from it.
 * SetUpBuyButton must run before OnBuy can sell anything, because it stores the pack in
 * m_consumableData. With m_animText set, a purchase holds the buy button until IncCounter shows
 * the new count.
 */
#include "arsenal/ConsumableSelectController.h"

#include <cmath>
#include <cstdio>

#include "arsenal/ConsumableData.h"
#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "menu/animation/UIToggleActive.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "store/ButtonController.h"
#include "store/OffertagHandler.h"
#include "store/pricing/PricingPlugin.h"

ENGINE_COMPONENT(ConsumableSelectController) {
    using C = ConsumableSelectController;
    type.Field("m_imageBG", &C::m_imageBG);
    type.Field("m_outerImg", &C::m_outerImg);
    type.Field("m_consumableImage", &C::m_consumableImage);
    type.Field("m_count", &C::m_count);
    type.Field("m_InfiniteCount", &C::m_InfiniteCount);
    type.Field("m_name", &C::m_name);
    type.Field("m_consumableDesc", &C::m_consumableDesc);
    type.Field("m_animText", &C::m_animText);
    type.Field("m_activeRing", &C::m_activeRing);
    type.Field("m_tick", &C::m_tick);
    type.Field("m_rippleAnimGO", &C::m_rippleAnimGO);
    type.Field("m_ringAnimation", &C::m_ringAnimation);
    type.Field("m_tickAnimation", &C::m_tickAnimation);
    type.Field("m_buyBtn", &C::m_buyBtn);
    type.Field("m_offerTag", &C::m_offerTag);
    type.Field("m_getText", &C::m_getText);
    // Both are registered by name. With m_animText set, OnBuy does not call IncCounter itself, so
    // the call has to come from the end of the "+N" animation.
    type.Method("OnBuy", &C::OnBuy);
    type.Method("IncCounter", &C::IncCounter);
}

namespace {

using Type = TypeInfoScript::ConsumableType;

using Global::Profile;

void RestartTweensIn(engine::GameObject* go) {
    if (!go) return;
    for (auto* tween : go->GetComponentsInChildren<engine::TweenAnimation>(true)) tween->Restart();
}

}  // namespace

// The text serves as the row's object name, the tail of its translation key, the stem of its pack
// key and an event parameter, so a change here reaches all four.
std::string ConsumableSelectController::TypeName(Type type) {
    switch (type) {
        case Type::LA_ROCKETDAMAGE:
            return "LA_ROCKETDAMAGE";
        case Type::LA_MGDAMAGE:
            return "LA_MGDAMAGE";
        case Type::LA_MISSILESTRIKE:
            return "LA_MISSILESTRIKE";
        case Type::HA_MISSILEDAMAGE:
            return "HA_MISSILEDAMAGE";
        case Type::HA_RAPIDCANNON:
            return "HA_RAPIDCANNON";
        case Type::HA_AIRSTRIKE:
            return "HA_AIRSTRIKE";
        default:
            return "NONE";
    }
}

// LA_MGDAMAGE gives "LA_MGDAMAGE_4". The result must equal a pack's m_key exactly, since
// GetConsumableData compares whole strings.
std::string ConsumableSelectController::PackKey(Type type) {
    return TypeName(type) + "_4";
}

// Returns null without a template, a grid or a row component on the copy, so the caller must test
// the result. Pictures and texts that the row lacks are skipped one by one and do not stop the
// set-up.
ConsumableSelectController* ConsumableSelectController::SpawnRow(engine::GameObject* rowTemplate,
                                                                 engine::GameObject* grid, Type type,
                                                                 int owned) {
    if (!rowTemplate || !grid) return nullptr;
    auto* go = engine::Instantiate(rowTemplate, grid->transform());
    go->SetName(TypeName(type));  // rows are told apart by their type
    go->SetActive(true);
    auto* row = go->GetComponent<ConsumableSelectController>();
    if (!row) return nullptr;
    const std::string name = TypeName(type);
    if (auto* ui = engine::FindObjectOfType<UIManager>(); ui && row->m_consumableImage)
        row->m_consumableImage->sprite = ui->GetConsumableImage(type);
    if (row->m_imageBG) row->m_imageBG->color = ColorManager::GetColorForConusmableType(type);
    for (auto* ring : {row->m_outerImg.get(), row->m_activeRing.get()})
        if (ring) ring->color = ColorManager::GetColorForActiveConusmableType(type);
    if (row->m_name) row->m_name->SetText(LocalizationManager::GetTranslation("key_consumable_" + name));
    if (row->m_consumableDesc)
        row->m_consumableDesc->SetText(
            LocalizationManager::GetTranslation(TypeInfoScript::ConsumableDescriptionKey(type)));
    if (row->m_count) row->m_count->SetText(std::to_string(owned));
    row->m_myType = type;
    return row;
}

// One refusal is enough to block. Empty entries are skipped, because calling an empty
// std::function throws, and a row with no tests may be activated.
bool ConsumableSelectController::CanActivate() const {
    for (const auto& test : m_canActivateDel)
        if (test && !test()) return false;
    return true;
}

void ConsumableSelectController::SetSelectable() {
    if (!m_rippleAnimGO) return;
    m_rippleAnimGO->SetActive(true);
    RestartTweensIn(m_rippleAnimGO.get());
}

void ConsumableSelectController::SetToNonSelectable() {
    if (m_rippleAnimGO) m_rippleAnimGO->SetActive(false);
}

// The state flips first, because the code below and the delayed OnAnimTickOver read the new value.
// CanActivate is not asked here, so the caller has to test capacity before a selection. Without
// m_tickAnimation a deselected row hides its tick at once.
void ConsumableSelectController::ToggleActive() {
    m_currentlySelected = !m_currentlySelected;
    if (m_currentlySelected) {
        if (m_tick) m_tick->SetActive(true);
        if (m_tickAnimation) m_tickAnimation->Restart();
    } else if (m_tickAnimation) {
        // The row and the tween go into the coroutine as parameters, not as captures: parameters
        // are copied into its frame, while captures live in the temporary lambda and would be gone
        // after the first suspension.
        m_tickAnimation->PlayBackwards();
        // The tick shrinks away before it is hidden; a new selection meanwhile keeps it.
        StartCoroutine([](engine::Ref<ConsumableSelectController> self,
                          engine::Ref<engine::TweenAnimation> tick) -> engine::Routine {
            while (self && tick && tick->tween && tick->tween->IsPlaying()) co_await engine::NextFrame{};
            if (self) self->OnAnimTickOver();
        }(engine::Ref<ConsumableSelectController>(this), m_tickAnimation));
    } else {
        OnAnimTickOver();
    }
    if (m_rippleAnimGO) {
        m_rippleAnimGO->SetActive(!m_currentlySelected);
        if (!m_currentlySelected) RestartTweensIn(m_rippleAnimGO.get());
    }
    if (m_activeRing) m_activeRing->gameObject()->SetActive(false);
}

void ConsumableSelectController::OnAnimTickOver() {
    if (m_tick && !m_currentlySelected) m_tick->SetActive(false);
}

std::shared_ptr<ConsumableData> ConsumableSelectController::GetConsumableData(const std::string& key,
                                                                              Type type) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_dataWarehouse) return nullptr;
    for (const auto& pack :
         gm->m_dataWarehouse->m_consumableDataManager.GetAllConsumablePacksForType(type, false))
        if (pack && pack->m_key == key) return pack;
    return nullptr;
}

// Without a pricing item the pack's own non-zero currency is charged. With one, the price is in
// PREMIUM and starts from the pack's premium cost; the discount comes off only when the pack is
// marked as discounted and the offer has started. The button and OnBuy both take their price from
// here.
CurrencyItem ConsumableSelectController::GetBuyCurrencyForItem(const ConsumableData& item) {
    auto pricing = KVPlugins::Pricing::PricingPlugin::Instance().GetItem(item.m_key);
    if (!pricing) return item.Cost().GetNonZeroCurrency();
    struct OfferView {
        std::string Extra_4;
        bool isDiscounted = false;
    } view{pricing->Extra_4(), pricing->IsOnDiscount()};
    const int premium = item.Cost().PremiumCurrecny();
    // The discount is truncated before it is taken off: a premium cost of 50 at 25 percent gives
    // 12.5, cut to 12, so the price is 38.
    if (item.IsItemOnDiscount() && GeneralUtils::UtilityClass::HasOfferStarted(&view))
        return {eCurrencyType::PREMIUM,
                premium - static_cast<int>(std::trunc(item.GetDiscountForItem() * 0.01 * premium))};
    return {eCurrencyType::PREMIUM, premium};
}

// When no pack is found, m_consumableData stays null, which hides the button again and also makes
// OnBuy do nothing.
void ConsumableSelectController::SetUpBuyButton() {
    if (!m_buyBtn) return;
    m_buyBtn->gameObject()->SetActive(true);
    m_consumableData = GetConsumableData(PackKey(m_myType), m_myType);
    if (!m_consumableData) {
        engine::Debug::LogError("ConsumableSelectController: no pack " + PackKey(m_myType) + " to sell");
        m_buyBtn->gameObject()->SetActive(false);
        return;
    }
    if (m_getText)
        m_getText->SetText(LocalizationManager::GetTranslation("key_GET") +
                           std::to_string(m_consumableData->m_contentCount));
    m_buyBtn->SetButton(GetBuyCurrencyForItem(*m_consumableData));
    ShowOfferTag();
}

void ConsumableSelectController::ShowOfferTag() {
    if (!m_offerTag || !m_consumableData) return;
    auto pricing = KVPlugins::Pricing::PricingPlugin::Instance().GetItem(m_consumableData->m_key);
    bool shown = false;
    if (pricing) {
        struct OfferView {
            std::string Extra_2, Extra_3, Extra_4;
            bool isDiscounted = false;
        } view{pricing->Extra_2(), pricing->Extra_3(), pricing->Extra_4(), pricing->IsOnDiscount()};
        if (GeneralUtils::UtilityClass::HasOfferStarted(&view)) {
            char percent[32];
            // The %g format drops trailing zeros: 25.0 becomes "25% OFF" and 12.5 becomes "12.5%
            // OFF". This is finished text, hence the false; the other branch passes a localisation
            // key with true.
            std::snprintf(percent, sizeof percent, "%g",
                          static_cast<double>(m_consumableData->GetDiscountForItem()));
            m_offerTag->SetOffer(std::string(percent) + "% OFF", false);
            shown = true;
        } else if (auto text = GeneralUtils::UtilityClass::GetItemText(view, true)) {
            m_offerTag->SetOffer(*text, true);
            shown = true;
        }
    }
    // Without a pricing item or an offer text the flag is still false, so a tag left over from an
    // earlier call is hidden.
    m_offerTag->gameObject()->SetActive(shown);
}

void ConsumableSelectController::HideBuyButton() {
    if (m_buyBtn) m_buyBtn->gameObject()->SetActive(false);
    if (m_offerTag) m_offerTag->gameObject()->SetActive(false);
    if (m_getText) m_getText->gameObject()->SetActive(false);
}

// When the funds fall short, the popup gets a callback that runs this whole method again, so price
// and funds are checked afresh. The callback tests its reference first, because the row may be
// gone by then.
void ConsumableSelectController::OnBuy() {
    auto profile = Profile();
    if (!profile || !m_consumableData) return;
    const CurrencyItem price = GetBuyCurrencyForItem(*m_consumableData);
    if (!profile->CanBuy(price)) {
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                price,
                [self = engine::Ref<ConsumableSelectController>(this)] {
                    if (self) self->OnBuy();
                },
                false);
        return;
    }
    profile->AddConsumables(m_myType, m_consumableData->m_contentCount);
    profile->OnSuccessfulPurchase(price);
    // Sent after OnSuccessfulPurchase, so the balance in the event is read once the purchase is
    // booked.
    SendKVAOnAssetBuy(price);
    if (CanActivate() && !(m_tick && m_tick->activeSelf())) SetSelectable();
    if (m_animText) {
        m_animText->SetText("+" + std::to_string(m_consumableData->m_contentCount));
        m_animText->gameObject()->SetActive(true);
        if (auto* tween = m_animText->GetComponent<engine::TweenAnimation>()) tween->RestartById("ScaleIn");
        // Keeps a second tap from buying again while the "+N" plays; IncCounter frees the button.
        SetBuyButtonActive(false);
    } else {
        IncCounter();
    }
}

void ConsumableSelectController::IncCounter() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("counter", false);
    if (auto profile = Profile(); profile && m_count)
        m_count->SetText(std::to_string(profile->GetConsumableCount(m_myType)));
    SetBuyButtonActive(true);
}

void ConsumableSelectController::SetBuyButtonActive(bool active) {
    if (!m_buyBtn) return;
    if (auto* button = m_buyBtn->GetComponent<engine::Button>()) button->SetInteractable(active);
    if (auto* look = m_buyBtn->GetComponent<UIToggleActive>()) look->ToggleActive(active);
    if (auto* tween = m_buyBtn->GetComponentInChildren<engine::TweenAnimation>(true)) {
        if (active) {
            tween->Restart();
        } else {
            tween->Rewind();
            tween->Pause();
        }
    }
}

// Also works without a profile: the balance is then sent as 0 and the last-played fields are not
// filled. The amount is the price passed in, discount included.
void ConsumableSelectController::SendKVAOnAssetBuy(const CurrencyItem& price) const {
    auto profile = Profile();
    KVAEvent e;
    e.EventName = "Asset_Buy";
    e.Param_0 = "Consumable";
    e.Param_1 = TypeName(m_consumableData ? m_consumableData->m_myType : m_myType);
    if (profile) {
        e.FillLastPlayed(*profile);
    }
    e.Param_9 = "Consumable";
    e.Param_10 = "Sink";
    e.currencyID = "3";
    e.currencyAmount = std::to_string(price.value);
    e.accountBalance =
        std::to_string(profile && profile->Wallet() ? profile->Wallet()->PremiumCurrecny() : 0);
    e.SendEvent();
}
