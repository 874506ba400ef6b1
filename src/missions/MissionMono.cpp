/*
 * Registers the mission name and category as scene-settable fields.
 */
#include "missions/MissionMono.h"

ENGINE_COMPONENT(MissionMono) {
    type.Field("m_missionName", &MissionMono::m_missionName)
        .Field("m_myCategory", &MissionMono::m_myCategory);
}
