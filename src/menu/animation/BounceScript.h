#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector3.h"

/// Swings its object between its rest position and rest + `BounceAmount`.
class BounceScript : public engine::Behaviour {
public:
    engine::Vector3 BounceAmount;
    /// Radians per second.
    float BounceSpeed = 0.0f;
    engine::Vector3 localOffset;
    float timer = 0.0f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> m_transform;
};
