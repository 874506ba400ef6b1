#include "missions/MissionIndicatorScript.h"

ENGINE_COMPONENT(MissionIndicatorScript) {
    type.Field("detectionRadius", &MissionIndicatorScript::detectionRadius);
}
