#include "missions/TutorialMissionManager.h"

#include "combat/hovren/PlayerHovrenControllerScript.h"

ENGINE_COMPONENT(TutorialMissionManager) {
    type.Field("m_PlayerHovrenControllerScript", &TutorialMissionManager::m_PlayerHovrenControllerScript);
}
