#pragma once
#include "combat/units/PhysicsMoverBase.h"
#include "engine/Engine.h"

/// A unit mover without physics: after every frame it moves the unit along its forward by the gas it was
/// handed and, for a unit that cannot fly, keeps it on the ground below.
class SimpleTransformScript : public engine::Behaviour, public PhysicsMoverBase {
public:
    bool m_CanFly = false;
    /// Steering points are taken at the unit's own height (read by the AI mover).
    bool m_freezeHeight = true;
    /// While set the whole movement step is skipped (a rotor is lifting the unit).
    bool m_isFlightDelayed = false;

    void Awake() override;
    void LateUpdate() override;

private:
    void KeepOnGround();
    /// What the unit stands on; looked up once, as the per-frame ground ray needs it every frame.
    int m_GroundMask = 0;
};
