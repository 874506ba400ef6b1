#pragma once
#include "store/CurrencyConversionPopup.h"

/// The not-enough-grind popup: the missing grind and its premium price.
class ConvertGrindCurrencyPopup : public CurrencyConversionPopup {
protected:
    eCurrencyType Currency() const override { return eCurrencyType::GRIND; }
    std::string ValueText(int amount) const override;
    const char* ShortEntryName() const override { return "Insufficient_Cash_Popup"; }
};
