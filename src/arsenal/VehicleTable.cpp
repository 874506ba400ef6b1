#include "arsenal/VehicleTable.h"

int VehicleTable::GetLevel(int xp) const {
    for (const auto& row : m_rows)
        if (row && row->m_xpAmount > xp) return row->m_level;
    return 0;
}
