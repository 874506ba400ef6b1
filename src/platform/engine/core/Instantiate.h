#pragma once
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

/// Copies a template or a live object with its children into the active scene (or under `parent`); the copy's
/// name is the original's followed by "(Clone)". References inside the copied hierarchy point into the copy.
GameObject* Instantiate(const GameObject* original);
/// Under `parent`, keeping the original's local pose (or its world pose when worldPositionStays).
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays = false);
/// At a world position and rotation, optionally under `parent`.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace detail {
/// The component of the copy that stands where `c` stands on the original.
Component* Counterpart(const Component* c, GameObject* copy);
}  // namespace detail

template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original) {
    if (!original) return nullptr;
    return static_cast<T*>(detail::Counterpart(original, Instantiate(original->gameObject())));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays = false) {
    if (!original) return nullptr;
    return static_cast<T*>(
        detail::Counterpart(original, Instantiate(original->gameObject(), parent, worldPositionStays)));
}
template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    if (!original) return nullptr;
    return static_cast<T*>(
        detail::Counterpart(original, Instantiate(original->gameObject(), position, rotation, parent)));
}

}  // namespace engine
