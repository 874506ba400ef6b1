/*
 * Builds a Bullet capsule along a chosen local axis from a radius and a full height; the setters
 * store a value and mark the physics world dirty.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/physics/BulletMath.h"

namespace engine {

ENGINE_COMPONENT(CapsuleCollider) {
    CapsuleCollider::Register(type);
}

void CapsuleCollider::Register(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("direction", &CapsuleCollider::m_direction);
}

void CapsuleCollider::SetRadius(float value) {
    m_radius = value;
    MarkShapeChanged();
}
void CapsuleCollider::SetHeight(float value) {
    m_height = value;
    MarkShapeChanged();
}
void CapsuleCollider::SetDirection(int value) {
    m_direction = value;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    // Any other direction falls back to Y, which keeps the scale lookups in range.
    const int axis = (m_direction >= 0 && m_direction <= 2) ? m_direction : 1;
    // The two other axes, wrapped modulo 3: axis 2 gives 0 and 1. A capsule must stay round, so
    // the larger scale wins.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::max(std::fabs(m_radius) * across, 1e-4f);
    // Bullet's height leaves out the caps: radius 0.5 and height 2 at scale 1 give 1. Too small a
    // height gives 0, a sphere.
    const float cylinder = std::max(std::fabs(m_height) * scale[axis] - 2 * r, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

void CapsuleCollider::ShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {m_radius, m_height, static_cast<float>(m_direction)});
}

}  // namespace engine
