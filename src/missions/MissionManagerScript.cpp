#include "missions/MissionManagerScript.h"

bool MissionManagerScript::IsHovren(const engine::GameObject* gob) {
    return engine::IsPresent(gob) && gob->layer() == 13;
}

ENGINE_COMPONENT(MissionManagerScript) {}
