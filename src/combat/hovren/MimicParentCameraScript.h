#pragma once
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"

/// Keeps its camera's field of view on the parent object's camera.
class MimicParentCameraScript : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Camera> m_ParentCamera;

    void LateUpdate() override;
};
