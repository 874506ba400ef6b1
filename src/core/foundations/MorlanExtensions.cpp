/*
 * Finds a transform by its object's name, testing the target before its children in index order;
 * the first match ends the recursion.
 */
#include "core/foundations/MorlanExtensions.h"

#include "engine/core/GameObject.h"

namespace MorlanExtensions {

engine::Transform* Extensions::Search(engine::Transform* target, const std::string& name) {
    if (!target) return nullptr;
    if (target->gameObject()->name() == name) return target;
    for (int i = 0; i < target->childCount(); ++i)
        if (auto* found = Search(target->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace MorlanExtensions
