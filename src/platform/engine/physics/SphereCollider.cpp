/*
 * Registers the sphere's radius, reports radius changes to the collider base and builds the
 * matching Bullet sphere.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/physics/BulletMath.h"

namespace engine {

ENGINE_COMPONENT(SphereCollider) {
    SphereCollider::Register(type);
}

void SphereCollider::Register(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float value) {
    m_radius = value;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    const float s = std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 with scale (1, 2, 3) gives 1.5. The lower bound keeps a zero radius or scale from
    // producing a degenerate sphere.
    return std::make_unique<btSphereShape>(std::max(std::fabs(m_radius) * s, 1e-4f));
}

void SphereCollider::ShapeKey(std::vector<float>& key) const {
    key.push_back(m_radius);
}

}  // namespace engine
