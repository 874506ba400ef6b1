#pragma once
#include <tuple>
#include <vector>

#include "core/persistence/CurrencyHolder.h"
#include "core/shared/TimerAndSkip.h"
#include "pvp/BaseUpgradeLevels.h"

/// One tier of the player base: the price and waiting time of levelling up into it, and its four ladders, one
/// row per level from 0 in ascending order.
class UpgradeTierData {
public:
    int m_tierIndex = 0;
    CurrencyHolder m_myCost;
    /// Its seconds are the waiting time of the level-up into this tier (0: immediate); the base never
    /// reads its skip cost.
    TimerAndSkip m_skipTimer;
    std::vector<CarrierProgressionData> m_carrierUpgradeData;
    std::vector<ShieldProgressionData> m_shieldUpgradeData;
    std::vector<DestroyerProgressionData> m_destroyerUpgradeData;
    std::vector<EconomyProgressionData> m_economyUpgradeData;

    int TierIndex() const { return m_tierIndex; }
    const CurrencyHolder& Cost() const { return m_myCost; }
    void SetCost(const CurrencyHolder& v) { m_myCost = v; }
    const TimerAndSkip& SkipTimer() const { return m_skipTimer; }
    void SetSkipTimer(const TimerAndSkip& v) { m_skipTimer = v; }
    const std::vector<CarrierProgressionData>& CarrierUpgradeLevels() const { return m_carrierUpgradeData; }
    const std::vector<ShieldProgressionData>& ShieldUpgradeLevels() const { return m_shieldUpgradeData; }
    const std::vector<DestroyerProgressionData>& DestroyerUpgradeLevels() const {
        return m_destroyerUpgradeData;
    }
    const std::vector<EconomyProgressionData>& EconomyUpgradeLevels() const { return m_economyUpgradeData; }

    static auto JsonFields() {
        using U = UpgradeTierData;
        return std::make_tuple(JsonField("m_tierIndex", &U::m_tierIndex), JsonField("m_myCost", &U::m_myCost),
                               JsonField("m_skipTimer", &U::m_skipTimer),
                               JsonField("m_carrierUpgradeData", &U::m_carrierUpgradeData),
                               JsonField("m_shieldUpgradeData", &U::m_shieldUpgradeData),
                               JsonField("m_destroyerUpgradeData", &U::m_destroyerUpgradeData),
                               JsonField("m_economyUpgradeData", &U::m_economyUpgradeData));
    }
};
