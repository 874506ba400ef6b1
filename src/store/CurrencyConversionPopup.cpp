/*
 * Offers to cover a shortage of grind or intel with premium. SetPopupInfo must come first: it
 * works out the missing amount and the premium price and keeps the callback. GetCurrencyClicked
 * then charges the premium, credits the missing amount and runs the callback, or passes on to the
 * popup for missing premium. The subclasses supply the currency, the text format and the entry
 * name.
 */
#include "store/CurrencyConversionPopup.h"

#include "audio/AudioController.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/ColorManager.h"
#include "store/CurrencyContainer.h"
#include "store/DedidaZeridov.h"

namespace {

// Without a profile or wallet the balance is 0, which makes the whole price count as missing.
int Balance(eCurrencyType type) {
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    if (!wallet) return 0;
    return CurrencyByType::Balance(*wallet, type);
}

}  // namespace

void SendKVAForCurrencyConversion(const CurrencyItem& item, const char* flow) {
    KVAEvent e;
    e.EventName = "Currency_Conversion";
    e.currencyID = CurrencyByType::AnalyticsId(item.type);
    if (!e.currencyID.empty()) e.Param_0 = CurrencyName(item.type);
    e.Param_1 = std::to_string(item.value);
    e.Param_10 = flow;
    if (!e.currencyID.empty()) {
        e.currencyAmount = std::to_string(item.value);
        e.accountBalance = std::to_string(Balance(item.type));
    }
    e.SendEvent();
}

void CurrencyConversionPopup::Start() {
    PopUp::Start();
    if (m_txtValue) m_txtValue->color = engine::Color::white();
    if (m_txtItemDesc) m_txtItemDesc->color = engine::Color::white();
    if (m_txtPopupHeader) m_txtPopupHeader->color = ColorManager::OrangeColor();
}

void CurrencyConversionPopup::SetPopupInfo(const CurrencyItem& price, std::function<void()> callback) {
    OnSuccesPurchase = std::move(callback);
    // With a price of 500 and a balance of 320 the missing amount is 180, and exactly that is
    // credited later.
    m_missingAmount = price.value - Balance(Currency());
    m_RemainingCurrency = CurrencyItem(Currency(), m_missingAmount);
    if (m_txtValue) m_txtValue->SetText(ValueText(m_missingAmount));
    if (auto* service = PopupController::Instance()) m_premiumPrice = service->AlgoCurrencyConversion(price);
    if (m_GetCurrContainer)
        m_GetCurrContainer->ShowCurrency(m_premiumPrice.type, m_premiumPrice.value, false);
}

void CurrencyConversionPopup::GetCurrencyClicked() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("purchased", false);
    // The price on display is the one charged; the stored price serves when the container is
    // absent.
    const CurrencyItem cost = m_GetCurrContainer ? m_GetCurrContainer->GetCurrencyItem() : m_premiumPrice;
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    if (profile && profile->CanBuy(cost)) {
        profile->OnSuccessfulPurchase(cost);
        SendKVAForCurrencyConversion(cost, "Sink");
        if (m_RemainingCurrency.type == eCurrencyType::INTEL)
            gm->AddIntelCurrecny(m_RemainingCurrency);
        else
            gm->AddCurrencyItem(m_RemainingCurrency);
        SendKVAForCurrencyConversion(m_RemainingCurrency, "Source");
        // Run from a copy, because the retry may lead to code that replaces or clears
        // OnSuccesPurchase while it is still executing.
        auto retry = OnSuccesPurchase;
        if (retry) retry();
        CloseCurrentPopup();
        return;
    }
#ifndef NDEBUG
    engine::Debug::LogWarning("Insuffiecient Premium Funds");
#endif
    // Closing has to come first: it acts on the top popup, which would otherwise be the one opened
    // next.
    CloseCurrentPopup();
    if (auto* service = PopupController::Instance())
        service->ActivateInsufficientCurrencyPopup(cost, nullptr, true);
    DedidaZeridov::UvovADARORUzoro(ShortEntryName());
}

void CurrencyConversionPopup::CloseCurrentPopup() {
    // Also releases whatever the callback captured, such as a reference to the store screen.
    OnSuccesPurchase = nullptr;
    if (auto* service = PopupController::Instance()) service->DeactivatePopup();
}
