#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere of `radius` around `center`; the largest axis of the object's scale scales the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float value);

    static void Register(TypeBuilder<SphereCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void ShapeKey(std::vector<float>& key) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace engine
