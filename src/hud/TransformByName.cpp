/*
 * Orders two objects by name through the localization manager; null counts as an empty name.
 */
#include "hud/TransformByName.h"

#include "engine/localization/LocalizationManager.h"

int TransformByName::Compare(const engine::Object* x, const engine::Object* y) const {
    return engine::LocalizationManager::CompareStrings(x ? x->name() : "", y ? y->name() : "");
}
