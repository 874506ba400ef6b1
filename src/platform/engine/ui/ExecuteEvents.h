#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

/// Delivers UI events to the components of an object that implement a handler interface.
class ExecuteEvents {
public:
    /// Whether `go` has a live component implementing H.
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (auto& c : go->components())
            if (ComponentAs<H>(c.get()) && c->IsRunning()) return true;
        return false;
    }

    /// Calls `fn(handler)` on every such component of `go`; whether any was called.
    template <class H, class Fn>
    static bool Execute(GameObject* go, Fn fn) {
        if (!go || !go->activeInHierarchy()) return false;
        std::vector<Ref<Component>> targets;
        for (Component* c : go->GetComponents<Component>())
            if (ComponentAs<H>(c)) targets.emplace_back(c);
        bool any = false;
        for (auto& r : targets) {
            Component* c = r.get();
            if (!c || !c->IsRunning()) continue;
            fn(*ComponentAs<H>(c));
            any = true;
        }
        return any;
    }

    /// The first object from `go` upwards that handles H, or nullptr.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    /// Executes on the first handler from `go` upwards; returns the object that handled it.
    template <class H, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn fn) {
        GameObject* handler = GetEventHandler<H>(go);
        if (handler) Execute<H>(handler, fn);
        return handler;
    }
};

}  // namespace engine
