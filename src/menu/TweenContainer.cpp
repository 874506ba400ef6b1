/*
 * Builds the tween's argument table once at construction, so that Run can start the same tween
 * later and more than once.
 */
#include "menu/TweenContainer.h"

TweenContainer::TweenContainer(TweenFunction function, engine::GameObject* target,
                               std::initializer_list<engine::ArgTween::Value> namesAndValues)
    : m_function(function), m_target(target), m_args(engine::ArgTween::Hash(namesAndValues)) {}

void TweenContainer::Run() const {
    if (m_function && m_target) m_function(m_target.get(), m_args);
}
