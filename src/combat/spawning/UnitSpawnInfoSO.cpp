/*
 * Registers the list of template and spawn point pairs as content.
 */
#include "combat/spawning/UnitSpawnInfoSO.h"

ENGINE_COMPONENT(UnitSpawnInfoSO) {
    type.Field("m_SpawnUnitInfo", &UnitSpawnInfoSO::m_SpawnUnitInfo);
}
