#include "store/ConvertGrindCurrencyPopup.h"

#include "core/state/GlobalManager.h"
#include "menu/PopupController.h"

ENGINE_COMPONENT(ConvertGrindCurrencyPopup) {
    type.Base<PopUp>();
}

void ConvertGrindCurrencyPopup::SetPopupInfo(const CurrencyItem& price, std::function<void()> callback) {
    m_price = price;
    m_callback = std::move(callback);
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    const int held = !wallet                              ? 0
                     : price.type == eCurrencyType::INTEL ? wallet->IntelCurrency()
                                                          : wallet->GrindCurrency();
    m_missingAmount = price.value - held;
    if (auto* service = PopupController::Instance()) m_premiumPrice = service->AlgoCurrencyConversion(price);
}
