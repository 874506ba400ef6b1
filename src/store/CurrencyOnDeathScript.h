#pragma once
#include "engine/Engine.h"

/// On units that give currency when killed: which currency and how much.
class CurrencyOnDeathScript : public engine::Behaviour {
public:
    enum class CurrencyType : int { Standard = 0, Premium = 1 };

    CurrencyType m_CurrencyType = CurrencyType::Standard;
    int m_CurrencyAmount = 0;
};
