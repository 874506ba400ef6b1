/*
 * Groups a level number with one economy, shield, carrier and destroyer row, and lists these
 * members for the JSON layer. The rows are held by value, so a record owns its data and copying it
 * copies all four.
 */
#pragma once
#include <tuple>

#include "core/persistence/JsonRecord.h"
#include "pvp/BaseUpgradeLevels.h"

/// One level number with a row of each base part; a catalogue record that no code reads.
class BaseUpgradeLevel {
public:
    // Separate from the level inside each row; nothing here keeps the five numbers equal.
    int m_upgradeLevel = 0;
    EconomyProgressionData m_economyUpgrade;
    ShieldProgressionData m_shieldUpgrade;
    CarrierProgressionData m_carrierUpgrade;
    DestroyerProgressionData m_destroyerUpgrade;

    int UpgradeLevel() const { return m_upgradeLevel; }
    void SetUpgradeLevel(int v) { m_upgradeLevel = v; }
    // The row accessors hand out references that can be written through, valid only as long as
    // this record lives.
    EconomyProgressionData& EconomyUpgrade() { return m_economyUpgrade; }
    ShieldProgressionData& ShieldUpgrade() { return m_shieldUpgrade; }
    CarrierProgressionData& CarrierUpgrade() { return m_carrierUpgrade; }
    DestroyerProgressionData& DestroyerUpgrade() { return m_destroyerUpgrade; }

    // A member becomes part of the stored record only by being listed here under its JSON name.
    static auto JsonFields() {
        using B = BaseUpgradeLevel;
        return std::make_tuple(JsonField("m_upgradeLevel", &B::m_upgradeLevel),
                               JsonField("m_economyUpgrade", &B::m_economyUpgrade),
                               JsonField("m_shieldUpgrade", &B::m_shieldUpgrade),
                               JsonField("m_carrierUpgrade", &B::m_carrierUpgrade),
                               JsonField("m_destroyerUpgrade", &B::m_destroyerUpgrade));
    }
};
