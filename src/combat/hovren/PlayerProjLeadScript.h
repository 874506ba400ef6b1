#pragma once
#include "engine/Engine.h"

/// On the Hovren: where enemy homing missiles aim, a point ahead of it along the camera's view, so that they
/// close in from in front of the camera.
class PlayerProjLeadScript : public engine::Behaviour {
public:
    float m_TargetDistance = 0.0f;  ///< nearest lead distance

    void Start() override;
    /// A fixed per-missile offset within ±15 % of the collider's half-sizes across the view.
    engine::Vector3 GetRandomLeadOffset() const;
    /// Own position + camera forward × max(0.8 × distance to the missile, m_TargetDistance).
    engine::Vector3 GetTrackPosition(const engine::Vector3& projectilePosition) const;

private:
    engine::Vector3 ColliderExtents() const;
};
