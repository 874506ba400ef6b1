#pragma once
#include <vector>

#include "core/shared/eCurrencyType.h"
#include "engine/Engine.h"

/// On a buy button: the order in which its price's currencies are tried.
class CurrencyPriority : public engine::Behaviour {
public:
    std::vector<eCurrencyType> LstCurrencyPriority{eCurrencyType::PREMIUM, eCurrencyType::INTEL,
                                                   eCurrencyType::GRIND};
};
