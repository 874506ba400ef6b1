#pragma once
#include "engine/Engine.h"

/// Moves an object made at the scene root under the "MiddleCenter" anchor of "HUDMainMenuPanel".
class ParentToHudScript : public engine::Behaviour {
public:
    static inline engine::Ref<engine::GameObject> hudPanelGob;
    static inline engine::Ref<engine::Transform> centerAnchor;

    void FixedUpdate() override;
};
