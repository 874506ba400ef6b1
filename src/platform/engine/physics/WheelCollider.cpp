/*
 * Registers the wheel's settings and supplies a Bullet sphere as its shape; only the radius takes
 * part in the shape and its key.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/physics/BulletMath.h"

namespace engine {

ENGINE_COMPONENT(WheelCollider) {
    WheelCollider::Register(type);
}

void WheelCollider::Register(TypeBuilder<WheelCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &WheelCollider::m_radius)
        .Field("suspensionDistance", &WheelCollider::m_suspensionDistance)
        .Field("mass", &WheelCollider::m_mass)
        .Field("motorTorque", &WheelCollider::m_motorTorque)
        .Field("brakeTorque", &WheelCollider::m_brakeTorque)
        .Field("steerAngle", &WheelCollider::m_steerAngle);
}

void WheelCollider::SetRadius(float value) {
    m_radius = value;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> WheelCollider::BuildShape(const Vector3& scale) const {
    // Only the vertical scale counts: radius 0.5 with scale (3, 2, 3) gives 1. The minimum keeps
    // the sphere from collapsing to nothing.
    return std::make_unique<btSphereShape>(std::max(std::fabs(m_radius) * scale.y, 1e-4f));
}

void WheelCollider::ShapeKey(std::vector<float>& key) const {
    // The suspension distance is left out because BuildShape does not use it.
    key.push_back(m_radius);
}

}  // namespace engine
