#pragma once
#include "engine/Engine.h"

/// Keeps the first object that carries it across scene loads; later copies remove their whole object.
class SingletonEnforcer : public engine::Behaviour {
public:
    void Awake() override;
    /// The scene object of the registered enforcer (nullptr when none).
    static engine::GameObject* getCurrent();

    static inline engine::Ref<SingletonEnforcer> s_this;
};
