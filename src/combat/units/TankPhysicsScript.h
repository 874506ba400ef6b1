#pragma once
#include "combat/units/PhysicsMoverBase.h"
#include "engine/Engine.h"

class AITankPhysicsMoveScript;

/// Moves a unit by placing it along its ground-flattened forward and turning it towards the steering point.
class TankPhysicsScript : public engine::Behaviour, public PhysicsMoverBase {
public:
    float m_InitialUpdateTimer = 0.0f;
    float m_OnGroundTimer = 0.0f;
    float m_StuckTimer = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    /// The steering position is taken from the AI mover at each step instead.
    void SetSteerPos(const engine::Vector3& /*position*/) override {}

private:
    engine::Ref<AITankPhysicsMoveScript> m_Mover;  // looked up again only once it is gone
};
