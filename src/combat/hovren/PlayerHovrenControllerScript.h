#pragma once
#include "engine/Engine.h"

/// The player's aircraft controller. So far only what the enemy units read: the camera circle and the
/// counter-detection and anti-jam flags set by vehicle mods.
class PlayerHovrenControllerScript : public engine::MonoBehaviour {
public:
    bool AntiRadar = false;
    bool AntiInfrared = false;
    bool AntiVisual = false;
    bool AntiJammer = false;
    float m_CameraConstraintRadius = 500.0f;
};
