/*
 * Fills the cached parts on Awake and again on Start, while the accessors look up an empty entry
 * on demand, so they also work when a subclass overrides both hooks without calling the base.
 */
#include "core/foundations/BaseComponent.h"

namespace {

template <class T>
T* Cached(engine::Ref<T>& cache, const engine::Component& owner) {
    // A failed lookup leaves the cache empty, so a missing part costs a new search on each read.
    if (!cache) cache = owner.GetComponent<T>();
    return cache.get();
}

}  // namespace

engine::Transform* BaseComponent::transform() const {
    // The qualified call reaches the engine's accessor; unqualified, this method would call
    // itself.
    if (!_transform) _transform = engine::Behaviour::transform();
    return _transform.get();
}

engine::GameObject* BaseComponent::sceneObject() const {
    if (!_sceneObject) _sceneObject = gameObject();
    return _sceneObject.get();
}

engine::Renderer* BaseComponent::renderer() const {
    return Cached(_renderer, *this);
}
engine::Collider* BaseComponent::collider() const {
    return Cached(_collider, *this);
}
engine::Rigidbody* BaseComponent::rigidBody() const {
    return Cached(_rigidBody, *this);
}

void BaseComponent::AssignVars() {
    _transform = engine::Behaviour::transform();
    _sceneObject = gameObject();
    _renderer = GetComponent<engine::Renderer>();
    _collider = GetComponent<engine::Collider>();
    _rigidBody = GetComponent<engine::Rigidbody>();
}

void BaseComponent::Awake() {
    AssignVars();
}
void BaseComponent::Start() {
    AssignVars();
}

ENGINE_COMPONENT(BaseComponent) {}
