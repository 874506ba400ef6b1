#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    // The project's layers; team membership is the layer, shots take their team's "...Proj" twin.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Ground";
        n[9] = "Trigger";
        n[10] = "TriggerProj";
        n[11] = "CounterProj";
        n[12] = "SAMProj";
        n[13] = "TeamHovren";
        n[14] = "TeamHovrenProj";
        n[15] = "TeamAlly";
        n[16] = "TeamEnemy";
        n[17] = "TeamAllyProj";
        n[18] = "TeamEnemyProj";
        n[19] = "SAMProjCountered";
        n[20] = "APS_Trigger";
        n[26] = "Building";
        return n;
    }();
    return names;
}
}  // namespace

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
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

}  // namespace engine
