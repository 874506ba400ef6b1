#pragma once
#include <vector>

#include "engine/rendering/LightmapData.h"

namespace engine {

enum class LightmapsMode { NonDirectional = 0, CombinedDirectional = 1 };

/// The scene's lightmaps, indexed by Renderer::lightmapIndex. Cleared by World::Reset.
class LightmapSettings {
public:
    static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(const std::vector<LightmapData>& maps);
    static LightmapsMode lightmapsMode();
    static void SetLightmapsMode(LightmapsMode mode);
};

}  // namespace engine
