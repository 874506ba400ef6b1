#pragma once
#include "engine/Engine.h"

/// Copying components: the copied members are the content fields that the component's own type
/// registers (not those of its base types).
class SceneObjectExtension {
public:
    /// Copies `other`'s fields onto `comp` when both are of exactly the same type; empty otherwise.
    template <class T>
    static T* GetCopyOf(engine::Component* comp, const engine::Component* other) {
        if (!comp || !other || &comp->typeInfo() != &other->typeInfo()) return nullptr;
        for (const auto& f : comp->typeInfo().fields)
            if (f.copy) f.copy(*comp, *other);
        return dynamic_cast<T*>(comp);
    }
    /// A new component of `toAdd`'s type on `go`, with `toAdd`'s fields.
    template <class T = engine::Component>
    static T* AddComponent(engine::GameObject* go, const engine::Component* toAdd) {
        if (!go || !toAdd) return nullptr;
        return GetCopyOf<T>(go->AddComponent(toAdd->typeInfo()), toAdd);
    }
};
