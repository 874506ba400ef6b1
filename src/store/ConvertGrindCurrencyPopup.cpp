/*
 * Binds the grind version of the conversion popup to its content names and prints the missing
 * amount as plain digits; pricing, payment and retry run in CurrencyConversionPopup.
 */
#include "store/ConvertGrindCurrencyPopup.h"

#include "store/CurrencyContainer.h"

ENGINE_COMPONENT(ConvertGrindCurrencyPopup) {
    // PopUp is named as the base, so the fields declared in CurrencyConversionPopup are listed
    // here; m_txtGrindValue fills the shared m_txtValue.
    type.Base<PopUp>()
        .Field("m_txtCloseMsg", &ConvertGrindCurrencyPopup::m_txtCloseMsg)
        .Field("m_txtPopupHeader", &ConvertGrindCurrencyPopup::m_txtPopupHeader)
        .Field("m_txtItemDesc", &ConvertGrindCurrencyPopup::m_txtItemDesc)
        .Field("m_txtGrindValue", &ConvertGrindCurrencyPopup::m_txtValue)
        .Field("m_GetCurrContainer", &ConvertGrindCurrencyPopup::m_GetCurrContainer)
        .Method("GetCurrencyClicked", &ConvertGrindCurrencyPopup::GetCurrencyClicked)
        .Method("CloseCurrentPopup", &ConvertGrindCurrencyPopup::CloseCurrentPopup);
}

std::string ConvertGrindCurrencyPopup::ValueText(int amount) const {
    return std::to_string(amount);
}
