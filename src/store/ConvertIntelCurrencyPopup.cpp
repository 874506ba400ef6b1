/*
 * Binds the intel version of the conversion popup to its content names, with m_txtIntelValue
 * filling the shared m_txtValue, and formats the missing amount.
 */
#include "store/ConvertIntelCurrencyPopup.h"

#include "core/foundations/Extensions.h"
#include "store/CurrencyContainer.h"

ENGINE_COMPONENT(ConvertIntelCurrencyPopup) {
    type.Base<PopUp>()
        .Field("m_txtCloseMsg", &ConvertIntelCurrencyPopup::m_txtCloseMsg)
        .Field("m_txtPopupHeader", &ConvertIntelCurrencyPopup::m_txtPopupHeader)
        .Field("m_txtItemDesc", &ConvertIntelCurrencyPopup::m_txtItemDesc)
        .Field("m_txtIntelValue", &ConvertIntelCurrencyPopup::m_txtValue)
        .Field("m_GetCurrContainer", &ConvertIntelCurrencyPopup::m_GetCurrContainer)
        .Method("GetCurrencyClicked", &ConvertIntelCurrencyPopup::GetCurrencyClicked)
        .Method("CloseCurrentPopup", &ConvertIntelCurrencyPopup::CloseCurrentPopup);
}

// Formatting affects the label alone; the amount credited comes from m_RemainingCurrency, which
// keeps the full number.
std::string ConvertIntelCurrencyPopup::ValueText(int amount) const {
    return Extensions::ToUnit(amount, 2);
}
