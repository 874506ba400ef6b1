#pragma once
#include "engine/Engine.h"

namespace engine {
class CharacterController;
}

/// A simple unit mover on the engine's capsule mover: drives along its forward at gas x maximum speed and
/// turns by the steering while on the ground, falls while not.
class TankCharacterControllerScript : public engine::Behaviour {
public:
    engine::Ref<engine::CharacterController> m_Controller;
    bool m_OnGround = false;
    float m_Gas = 0.0f;
    float m_Steering = 0.0f;
    float m_MaxSpeed = 7.5f;
    /// Degrees per second at full steering.
    float m_MaxTurnSpeed = 50.0f;

    void Awake() override;
    void FixedUpdate() override;
    void OnSetGas(float gas) { m_Gas = gas; }
    void OnSetSteering(float steering) { m_Steering = steering; }
};
