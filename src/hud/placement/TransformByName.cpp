/*
 * Reduces both objects to their names and leaves the ordering to the localization manager's string
 * comparison.
 */
#include "hud/placement/TransformByName.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/localization/LocalizationManager.h"

namespace {

/// A component goes by its scene object's name.
std::string NameOf(const engine::Object* o) {
    // A null object gets an empty name instead of being dereferenced.
    if (!o) return {};
    if (auto* c = dynamic_cast<const engine::Component*>(o)) return c->name();
    return o->name();
}

}  // namespace

int TransformByName::Compare(const engine::Object* x, const engine::Object* y) const {
    return engine::LocalizationManager::CompareStrings(NameOf(x), NameOf(y));
}
