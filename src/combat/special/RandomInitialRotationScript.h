#pragma once
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}

/// Points its object, and its velocity, in a random direction each time it is enabled.
class RandomInitialRotationScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Rigidbody> m_Rigidbody;

    void Awake() override;
    void OnEnable() override;
};
