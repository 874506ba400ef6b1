#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule around `center` along the local axis `direction` (0 X, 1 Y, 2 Z); `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return m_radius; }
    void SetRadius(float value);
    float height() const { return m_height; }
    void SetHeight(float value);
    int direction() const { return m_direction; }
    void SetDirection(int value);

    static void Register(TypeBuilder<CapsuleCollider>& type);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    void ShapeKey(std::vector<float>& key) const override;

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace engine
