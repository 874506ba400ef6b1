#pragma once
#include "core/foundations/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/rendering/Camera.h"

/// The level's two cameras, for modules that need to reach them.
class CameraHandler : public SingletonManager<CameraHandler> {
public:
    engine::Ref<engine::Camera> GameCamera;
    engine::Ref<engine::Camera> CinematicCamera;
};
