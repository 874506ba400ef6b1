#pragma once
#include <functional>

#include "arsenal/CurrencyItem.h"
#include "menu/PopUp.h"

/// The not-enough-grind popup: the missing amount and its premium price; the callback runs after a
/// conversion.
class ConvertGrindCurrencyPopup : public PopUp {
public:
    CurrencyItem m_price;
    int m_missingAmount = 0;
    CurrencyItem m_premiumPrice;
    std::function<void()> m_callback;

    void SetPopupInfo(const CurrencyItem& price, std::function<void()> callback);
};
