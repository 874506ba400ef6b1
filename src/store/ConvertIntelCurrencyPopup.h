#pragma once
#include "store/CurrencyConversionPopup.h"

/// The not-enough-intel popup: the missing intel and its premium price.
class ConvertIntelCurrencyPopup : public CurrencyConversionPopup {
protected:
    eCurrencyType Currency() const override { return eCurrencyType::INTEL; }
    std::string ValueText(int amount) const override;
    const char* ShortEntryName() const override { return "Insufficient_Intel_Popup"; }
};
