#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

/// True for a component that runs in a loaded scene (templates held as assets never simulate).
inline bool RunsInLoadedScene(const Component* c) {
    if (!IsPresent(c) || !c->gameObject()) return false;
    const SceneData* s = c->gameObject()->scene();
    return s && !s->isAssets && c->IsRunning();
}

}  // namespace engine
