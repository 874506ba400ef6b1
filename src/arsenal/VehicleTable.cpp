/*
 * Searches progression rows in stored order, skipping null ones; with XP amounts 100 and 250, 100
 * XP gives the second row's level.
 */
#include "arsenal/VehicleTable.h"

int VehicleTable::GetLevel(int xp) const {
    for (const auto& row : m_vehicleProgressionTable)
        if (row && row->m_xpAmount > xp) return row->m_level;
    return 0;
}

float VehicleTable::GetHealthData(int level) const {
    for (const auto& row : m_vehicleProgressionTable)
        if (row && row->m_level == level) return row->m_healthValue;
    return 0.0f;
}
