#pragma once
#include "core/shared/eCurrencyType.h"

/// An amount in one currency.
class CurrencyItem {
public:
    eCurrencyType type = eCurrencyType::PREMIUM;
    int value = 0;

    CurrencyItem() = default;
    CurrencyItem(eCurrencyType t, int v) : type(t), value(v) {}
};
