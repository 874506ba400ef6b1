#include "arsenal/HovrenAssemblyScript.h"

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/units/StatManagerScript.h"

void HovrenAssemblyScript::JarvisWakeUp(PlayerHovrenControllerScript* controller) {
    m_HovrenController = controller;
    if (auto* stats = StatManagerScript::Instance()) stats->ClearStats();
}

ENGINE_COMPONENT(HovrenAssemblyScript) {}
