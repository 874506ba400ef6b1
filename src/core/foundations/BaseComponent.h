#pragma once
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Renderer.h"

/// A component that caches the engine parts of its own object, filled when created and again on its first
/// frame; a part that is missing or destroyed is looked up again when read.
class BaseComponent : public engine::Behaviour {
public:
    engine::Transform* transform() const;
    engine::GameObject* sceneObject() const;
    engine::Renderer* renderer() const;
    engine::Collider* collider() const;
    engine::Rigidbody* rigidBody() const;

    /// Looks up all five parts, overwriting the cache.
    void AssignVars();

    void Awake() override;
    void Start() override;

protected:
    mutable engine::Ref<engine::Transform> _transform;
    mutable engine::Ref<engine::GameObject> _sceneObject;
    mutable engine::Ref<engine::Renderer> _renderer;
    mutable engine::Ref<engine::Collider> _collider;
    mutable engine::Ref<engine::Rigidbody> _rigidBody;
};
