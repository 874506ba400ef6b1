#include "combat/hovren/PlayerHovrenControllerScript.h"

ENGINE_COMPONENT(PlayerHovrenControllerScript) {
    type.Field("AntiRadar", &PlayerHovrenControllerScript::AntiRadar)
        .Field("AntiInfrared", &PlayerHovrenControllerScript::AntiInfrared)
        .Field("AntiVisual", &PlayerHovrenControllerScript::AntiVisual)
        .Field("AntiJammer", &PlayerHovrenControllerScript::AntiJammer)
        .Field("m_CameraConstraintRadius", &PlayerHovrenControllerScript::m_CameraConstraintRadius);
}
