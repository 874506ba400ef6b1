#pragma once
#include "arsenal/eCurrencyType.h"

/// An amount in one currency.
class CurrencyItem {
public:
    eCurrencyType type = eCurrencyType::PREMIUM;
    int value = 0;
};
