/*
 * Copies an object hierarchy and gives the copy its name, parent and pose before releasing it from
 * staging. The public overloads differ only in what they pass to `Copy`; the component overloads
 * then use `Counterpart` to find the matching component on the new object.
 */
#include "engine/core/Instantiate.h"

#include "engine/Debug.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// `pos` and `rot` go together: `rot` is dereferenced whenever `pos` is set. A given pose takes
// precedence over `keepWorld`.
GameObject* Copy(const GameObject* original, Transform* parent, bool keepWorld, const Vector3* pos,
                 const Quaternion* rot) {
    if (!IsPresent(original)) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    World& w = World::Get();
    SceneData* scene = parent ? parent->gameObject()->scene() : w.activeScene();
    const Vector3 worldPos = original->transform()->position();
    const Quaternion worldRot = original->transform()->rotation();
    GameObject* copy = w.CloneHierarchy(original, scene);
    copy->SetName(original->name() + "(Clone)");
    Transform* t = copy->transform();
    if (parent) t->SetParent(parent, false);
    if (pos) {
        t->SetPosition(*pos);
        t->SetRotation(*rot);
    } else if (keepWorld) {
        t->SetPosition(worldPos);
        t->SetRotation(worldRot);
    }
    // Comes last because a staged object gets no callbacks: they then see the final name, parent
    // and pose.
    w.Unstage(copy);
    return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject* original) {
    return Copy(original, nullptr, false, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return Copy(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Copy(original, parent, false, &position, &rotation);
}

namespace detail {
// Matches by position: the component at index 2 of the original gives index 2 of the copy. Null
// when the copy failed or its list is too short.
Component* Counterpart(const Component* c, GameObject* copy) {
    if (!copy) return nullptr;
    const auto& src = c->gameObject()->components();
    const auto& dst = copy->components();
    for (size_t i = 0; i < src.size() && i < dst.size(); ++i)
        if (src[i].get() == c) return dst[i].get();
    return nullptr;
}
}  // namespace detail

}  // namespace engine
