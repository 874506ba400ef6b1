#pragma once
#include <initializer_list>

#include "engine/Engine.h"
#include "engine/tween/ArgTween.h"

/// A deferred call of the by-argument tween facility: the tween function, the scene object it moves and
/// the argument table built from alternating names and values.
class TweenContainer {
public:
    using TweenFunction = void (*)(engine::GameObject*, const engine::ArgTween::Args&);

    TweenContainer() = default;
    TweenContainer(TweenFunction function, engine::GameObject* target,
                   std::initializer_list<engine::ArgTween::Value> namesAndValues);

    /// Starts the tween with the stored target and arguments; nothing without a function or target.
    void Run() const;

    TweenFunction m_function = nullptr;
    engine::Ref<engine::GameObject> m_target;
    engine::ArgTween::Args m_args;
};
