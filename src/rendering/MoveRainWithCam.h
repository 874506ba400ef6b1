#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"

/// Keeps the rain emitter in front of whichever camera shows the scene: the main camera, or the cinematic
/// one while the main camera is off.
class MoveRainWithCam : public engine::Behaviour {
public:
    engine::Vector3 m_vOffset;
    bool x = false;
    bool y = false;
    bool z = false;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<engine::GameObject> m_CinematicCamera;
};
