#pragma once
#include "combat/units/PhysicsMoverBase.h"
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}

/// The kinematic mover of a vehicle: after every frame it drives the object forward by gas and speed,
/// turns it towards the steer point and keeps it on the ground below, or at its height when it flies.
class SimpleTransformScript : public engine::Behaviour, public PhysicsMoverBase {
public:
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    float m_MaxTurnSpeed = 50.0f;
    bool m_CanFly = false;
    /// A flying vehicle keeps its height; steering points are taken at the unit's own height (read by the
    /// AI mover).
    bool m_freezeHeight = true;
    float m_DefaultHeight = 0.0f;
    float m_ColliderHeight = 0.0f;
    engine::Ref<engine::Transform> m_Transform;
    int m_TraceMask = 0;
    /// While set the whole movement step is skipped (a rotor is lifting the unit).
    bool m_isFlightDelayed = false;
    bool touchedGround = false;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    /// The ground hit below the vehicle, or false.
    bool FindGround(const engine::Vector3& position, float& groundHeight) const;
    bool m_hasCollider = false;
    bool m_flightWasDelayed = false;
};
