#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/WheelCollider.h"

/// Damages a vehicle every second while it lies toppled with no wheel on the ground, or once it has fallen
/// out of the world.
class ToppleDamageScript : public engine::Behaviour {
public:
    float m_DamagePerSecond = 100.0f;
    /// Tilt limit: below this dot product of world up and the vehicle's up, the vehicle may be toppled.
    float m_ToppleThresh = 0.2f;
    engine::Ref<engine::Transform> m_Transform;
    std::vector<engine::Ref<engine::WheelCollider>> m_WheelColliders;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckToppleDamage();

private:
    bool IsToppled() const;
};
