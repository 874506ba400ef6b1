#include "missions/MissionObjectiveBase.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(MissionObjectiveBase) {
    type.Field("m_descriptionKey", &MissionObjectiveBase::m_descriptionKey)
        .Field("m_loseResultKey", &MissionObjectiveBase::m_loseResultKey);
}
