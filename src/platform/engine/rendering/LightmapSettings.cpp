/*
 * Keeps the lightmap list and mode in one state shared by the accessors, which a world reset puts
 * back to no maps and NonDirectional.
 */
#include "engine/rendering/LightmapSettings.h"

#include "engine/Engine.h"

namespace engine {
namespace {

struct State {
    std::vector<LightmapData> maps;
    LightmapsMode mode = LightmapsMode::NonDirectional;
};

State& S() {
    static State s;
    static const WorldHook hook(World::Phase::Reset, [] { S() = State{}; });
    return s;
}

}  // namespace

const std::vector<LightmapData>& LightmapSettings::lightmaps() {
    // The reference follows later SetLightmaps calls and resets; references to its elements may
    // not survive them.
    return S().maps;
}
void LightmapSettings::SetLightmaps(const std::vector<LightmapData>& maps) {
    S().maps = maps;
}
LightmapsMode LightmapSettings::lightmapsMode() {
    return S().mode;
}
void LightmapSettings::SetLightmapsMode(LightmapsMode mode) {
    S().mode = mode;
}

}  // namespace engine
