#pragma once
#include <string>

#include "engine/Engine.h"

/// While enabled, puts a named scene object (the loadout's 3D camera) at a preset pose.
class UpdateTransform : public engine::Behaviour {
public:
    std::string cameraObjectName = "Camera_3d_MiniLoadOut";
    bool restoreDefault = true;
    engine::Vector3 position;
    engine::Vector3 rotation;
    /// The pose found on the first enabling.
    engine::Vector3 defaultPosition;
    engine::Vector3 defalutRotation;
    engine::Ref<engine::GameObject> gObject;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_found = false;
};
