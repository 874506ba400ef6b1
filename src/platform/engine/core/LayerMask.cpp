/*
 * Translates between layer numbers and names, and builds masks from names, all through one table
 * that `SetLayerName` changes in place.
 */
#include "engine/core/LayerMask.h"

#include "engine/content/ProjectSettings.h"

namespace engine {
namespace {
ProjectSettings::LayerNames& Names() {
    // The settings document's table, read on first use; ProjectSettings::LoadLayers replaces it.
    static ProjectSettings::LayerNames names = ProjectSettings::ReadLayers(ProjectSettings::DefaultFile())
                                                   .value_or(ProjectSettings::BuiltInLayers());
    return names;
}
}  // namespace

// Unnamed layers are skipped, so an empty name gives -1 and not the first free slot.
int LayerMask::NameToLayer(std::string_view name) {
    auto& n = Names();
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? Names()[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int l = NameToLayer(name);
        // Names at layers 3 and 5 give 8 | 32 = 40. Unknown names add no bit.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

}  // namespace engine
