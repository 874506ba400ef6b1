#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderState;

/// Base of every collider: a solid or trigger shape that follows its object's transform (parents and scale
/// included). A collider under a Rigidbody (on its object or a descendant) moves with that body.
class Collider : public SwitchableComponent {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool value);
    /// Centre of the shape in the object's local space.
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& value);
    /// The body this collider belongs to: the nearest Rigidbody on its object or an ancestor.
    Rigidbody* attachedRigidbody() const;
    /// World-space bounding box of the shape.
    Bounds bounds() const;

    static void Register(TypeBuilder<Collider>& type);

protected:
    void OnEnabledChanged(bool enabled) override;
    void OnRemoved() override;

    /// The shape at the given (absolute, world) scale, centred on its own origin; nullptr: none.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    /// The parameters the shape is built from; a change rebuilds it.
    virtual void ShapeKey(std::vector<float>& key) const = 0;
    /// Rotation of the shape in world space (controllers stay upright).
    virtual bool followsRotation() const { return true; }
    /// Wheels and controllers take no part in contacts as ordinary shapes.
    virtual bool isWheel() const { return false; }
    virtual bool isController() const { return false; }
    /// Tells physics that a shape parameter changed.
    void MarkShapeChanged();

    Vector3 m_center;
    bool m_isTrigger = false;

private:
    friend class PhysicsWorld;
    std::unique_ptr<ColliderState> m_state;
};

}  // namespace engine
