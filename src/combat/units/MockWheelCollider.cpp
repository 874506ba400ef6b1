/*
 * Each frame turns the wheel to its steering angle about the world's up axis, then pushes the
 * truck along the wheel's forward direction and turns it the same way.
 */
#include "combat/units/MockWheelCollider.h"

#include "engine/physics/Rigidbody.h"

using engine::Quaternion;
using engine::Vector3;

void MockWheelCollider::Update() {
    const Quaternion turn = Quaternion::AngleAxis(steerAngle, Vector3::up());
    transform()->SetRotation(turn);
    if (!truck) return;
    // A wheel without a radius has no lever to push with.
    if (radius > 0.0f) truck->AddForce(transform()->forward() * (10.0f * motorTorque / radius));
    engine::Transform* body = truck->transform();
    // Closes a share of the remaining angle: at 0.02 seconds per frame, a fifth.
    body->SetRotation(Quaternion::Slerp(body->rotation(), turn, engine::Time::deltaTime() * 10.0f));
}

ENGINE_COMPONENT(MockWheelCollider) {
    type.Field("isGrounded", &MockWheelCollider::isGrounded)
        .Field("motorTorque", &MockWheelCollider::motorTorque)
        .Field("radius", &MockWheelCollider::radius)
        .Field("steerAngle", &MockWheelCollider::steerAngle)
        .Field("truck", &MockWheelCollider::truck);
}
