#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` around `center`, scaled with its object.
class BoxCollider : public Collider {
public:
    const Vector3& size() const { return m_size; }
    void SetSize(const Vector3& value);

    static void Register(TypeBuilder<BoxCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void ShapeKey(std::vector<float>& key) const override;

private:
    Vector3 m_size = Vector3::one();
};

}  // namespace engine
