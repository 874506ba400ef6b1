#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A mesh stood in for by a simpler shape from content: the convex hull of `points` (local space) when
/// given, else a box of `size` around `center` (the mesh's bounds).
class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& points() const { return m_points; }
    void SetPoints(std::vector<Vector3> value);
    const Vector3& size() const { return m_size; }
    void SetSize(const Vector3& value);
    bool convex() const { return m_convex; }
    void SetConvex(bool value) { m_convex = value; }

    static void Register(TypeBuilder<MeshCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void ShapeKey(std::vector<float>& key) const override;

private:
    std::vector<Vector3> m_points;
    Vector3 m_size = Vector3::one();
    bool m_convex = false;  // read from content; the stand-in shape is convex either way
};

}  // namespace engine
