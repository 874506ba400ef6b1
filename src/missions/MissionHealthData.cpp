/*
 * Registers the mission key and both unit health lists by name with the engine.
 */
#include "missions/MissionHealthData.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(MissionHealthData) {
    type.Field("m_key", &MissionHealthData::m_key)
        .Field("m_allyHealthData", &MissionHealthData::m_allyHealthData)
        .Field("m_enemyHealthData", &MissionHealthData::m_enemyHealthData);
}
