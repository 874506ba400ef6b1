#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// One level entry of a base part's upgrade ladder.
class BaseUpgradeLevels {
public:
    std::string m_key;
    int m_upgradeLevel = 0;
    int m_threatRating = 0;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_key", &BaseUpgradeLevels::m_key),
                               JsonField("m_upgradeLevel", &BaseUpgradeLevels::m_upgradeLevel),
                               JsonField("m_threatRating", &BaseUpgradeLevels::m_threatRating));
    }
};

class CarrierUpgradeLevels : public BaseUpgradeLevels {};
class ShieldUpgradeLevels : public BaseUpgradeLevels {};
class DestroyerUpgradeLevels : public BaseUpgradeLevels {};

/// An economy level: intel income, the most uncollected intel and the vault (most intel in the wallet).
class EconomyUpgradeLevels : public BaseUpgradeLevels {
public:
    float m_rateOfIntelGeneration = 0.0f;
    int m_intellLimit = 0;
    int m_vaultCapacity = 0;

    static auto JsonFields() {
        using E = EconomyUpgradeLevels;
        return std::tuple_cat(
            BaseUpgradeLevels::JsonFields(),
            std::make_tuple(JsonField("m_rateOfIntelGeneration", &E::m_rateOfIntelGeneration),
                            JsonField("m_intellLimit", &E::m_intellLimit),
                            JsonField("m_vaultCapacity", &E::m_vaultCapacity)));
    }
};
