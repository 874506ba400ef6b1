/*
 * Takes a confirmed payment and reports it. The opener calls SetPopupInfo with the price and a
 * callback; pressing the price charges the profile, runs the callback, sends the analytics event
 * and closes the popup, while cancelling drops the callback and charges nothing.
 */
#include "store/RepairPaymentPopup.h"

#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "menu/popups/PopupController.h"
#include "missions/MissionCategoryName.h"
#include "missions/MissionData.h"
#include "store/CurrencyContainer.h"

ENGINE_COMPONENT(RepairPaymentPopup) {
    using P = RepairPaymentPopup;
    type.Base<PopUp>();
    type.Field("m_txtCloseMsg", &P::m_txtCloseMsg)
        .Field("m_txtPopupHeader", &P::m_txtPopupHeader)
        .Field("m_txtItemDesc", &P::m_txtItemDesc)
        .Field("m_CurrContainer", &P::m_CurrContainer)
        .Method("CurrencyClicked", &P::CurrencyClicked)
        .Method("CloseCurrentPopup", &P::CloseCurrentPopup)
        .Method("ClosePop", &P::ClosePop);
}

// The price lives only in the currency widget, from which CurrencyClicked reads it back; without
// that widget a default CurrencyItem is charged.
void RepairPaymentPopup::SetPopupInfo(eCurrencyType type, int amount, std::function<void()> callback) {
    OnSuccessPurchase = std::move(callback);
    if (m_CurrContainer) m_CurrContainer->ShowCurrency(type, amount, false);
}

void RepairPaymentPopup::CurrencyClicked() {
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    const CurrencyItem cost = m_CurrContainer ? m_CurrContainer->GetCurrencyItem() : CurrencyItem();
    if (profile) profile->OnSuccessfulPurchase(cost);
    // Works on a copy, so the running function survives even if the callback replaces or clears
    // OnSuccessPurchase.
    if (auto callback = OnSuccessPurchase) callback();
    KVAEvent e;
    e.EventName = "Regeneration";
    if (auto mission = gm ? gm->m_CurrentSelectedMission : nullptr)
        e.Param_0 = MissionCategoryName(mission->m_missionCategory) + "." + mission->m_key;
    if (profile) {
        e.FillLastPlayed(*profile);
    }
    e.Param_10 = "Sink";
    // Read after the payment, so the balance sent is the one left over. It is omitted when there
    // is no wallet or the currency has no analytics id.
    auto wallet = profile ? profile->Wallet() : nullptr;
    e.currencyID = CurrencyByType::AnalyticsId(cost.type);
    if (wallet && !e.currencyID.empty())
        e.accountBalance = std::to_string(CurrencyByType::Balance(*wallet, cost.type));
    e.currencyAmount = std::to_string(cost.value);
    e.SendEvent();
    // Cleared before the popup is taken down, so that closing after a payment finds no close
    // handler to run.
    OnClosed = nullptr;
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void RepairPaymentPopup::CloseCurrentPopup() {
    OnSuccessPurchase = nullptr;
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
