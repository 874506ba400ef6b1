#pragma once
#include <functional>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/tween/ArgTween.h"

/// A stored call of the named-argument tween facility that a panel runs later.
class TweenContainer {
public:
    using TweenFunction = std::function<void(engine::GameObject*, const engine::ArgTween::Args&)>;

    TweenFunction tweenFunction;
    engine::Ref<engine::GameObject> target;
    engine::ArgTween::Args args;

    TweenContainer() = default;
    /// From alternating argument names and values.
    TweenContainer(TweenFunction function, engine::GameObject* target,
                   std::initializer_list<engine::ArgTween::Value> namesAndValues);
    TweenContainer(TweenFunction function, engine::GameObject* target, const engine::ArgTween::Args& table);
    TweenContainer(const TweenContainer& other) = default;
    TweenContainer& operator=(const TweenContainer& other) = default;

    /// Starts the tween with the stored target and arguments; nothing without a function or target.
    void Run() const;
};
