#pragma once
#include "engine/Engine.h"

namespace engine {
class Rigidbody;
}

/// A stand-in wheel for templates: turns itself by its steering angle and pushes the body it drives.
class MockWheelCollider : public engine::Behaviour {
public:
    bool isGrounded = true;
    float motorTorque = 0.0f;
    float radius = 0.5f;
    float steerAngle = 0.0f;
    engine::Ref<engine::Rigidbody> truck;

    void Update() override;
};
