/*
 * Builds a convex hull from the stored points, or a box from the size when there are too few. The
 * point and size setters mark the physics world dirty after storing.
 */
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/physics/BulletMath.h"

namespace engine {

ENGINE_COMPONENT(MeshCollider) {
    MeshCollider::Register(type);
}

void MeshCollider::Register(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>()
        .Field("points", &MeshCollider::m_points)
        .Field("size", &MeshCollider::m_size)
        .Field("convex", &MeshCollider::m_convex);
}

void MeshCollider::SetPoints(std::vector<Vector3> value) {
    m_points = std::move(value);
    MarkShapeChanged();
}

void MeshCollider::SetSize(const Vector3& value) {
    m_size = value;
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    // Four points are the fewest that can enclose a volume.
    if (m_points.size() >= 4) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips the bounds update for each point; recalcLocalAabb then does it once,
        // and without it the hull's bounds would be out of date.
        for (const Vector3& p : m_points) hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
        hull->recalcLocalAabb();
        hull->setMargin(btScalar(0.01));
        return hull;
    }
    const btVector3 half(std::max(std::fabs(m_size.x) * scale.x * 0.5f, 1e-4f),
                         std::max(std::fabs(m_size.y) * scale.y * 0.5f, 1e-4f),
                         std::max(std::fabs(m_size.z) * scale.z * 0.5f, 1e-4f));
    auto box = std::make_unique<btBoxShape>(half);
    // At most half the thinnest half extent: 0.02 gives a margin of 0.01, not 0.04.
    box->setMargin(std::min<btScalar>(btScalar(0.04), half[half.minAxis()] * btScalar(0.5)));
    return box;
}

void MeshCollider::ShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {m_size.x, m_size.y, m_size.z, static_cast<float>(m_points.size())});
    // The coordinates go in too, so moving one point changes the key though the count stays the
    // same.
    for (const Vector3& p : m_points) key.insert(key.end(), {p.x, p.y, p.z});
}

}  // namespace engine
