#include "menu/animation/TweenContainer.h"

#include <utility>

TweenContainer::TweenContainer(TweenFunction function, engine::GameObject* t,
                               std::initializer_list<engine::ArgTween::Value> namesAndValues)
    : tweenFunction(std::move(function)), target(t), args(engine::ArgTween::Hash(namesAndValues)) {}

TweenContainer::TweenContainer(TweenFunction function, engine::GameObject* t,
                               const engine::ArgTween::Args& table)
    : tweenFunction(std::move(function)), target(t), args(table) {}

void TweenContainer::Run() const {
    // A target destroyed since the call was stored has nothing left to move.
    if (tweenFunction && target) tweenFunction(target.get(), args);
}
