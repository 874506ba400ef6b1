/*
 * Turns a box's size into a Bullet box shape. SetSize stores the value and marks the physics world
 * dirty, BuildShape makes the shape from it, and ShapeKey lists the values that shape depends on.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/physics/BulletMath.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider) {
    BoxCollider::Register(type);
}

// Being a static member, this may name the private m_size.
void BoxCollider::Register(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::m_size);
}

void BoxCollider::SetSize(const Vector3& value) {
    m_size = value;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    // Bullet takes half extents: size 2 at scale 3 gives 3. The floor of 1e-4 keeps a zero side
    // from making a box without thickness.
    const btVector3 half(std::max(std::fabs(m_size.x) * scale.x * 0.5f, 1e-4f),
                         std::max(std::fabs(m_size.y) * scale.y * 0.5f, 1e-4f),
                         std::max(std::fabs(m_size.z) * scale.z * 0.5f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet keeps its margin inside the box; thin boxes need a thinner one.
    box->setMargin(std::min<btScalar>(btScalar(0.04), half[half.minAxis()] * btScalar(0.5)));
    return box;
}

void BoxCollider::ShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {m_size.x, m_size.y, m_size.z});
}

}  // namespace engine
