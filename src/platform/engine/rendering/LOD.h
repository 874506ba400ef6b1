#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Renderer;

/// One level of a LODGroup: shown while the object covers at least this share of the screen height.
struct LOD {
    float screenRelativeTransitionHeight = 0.0f;
    std::vector<Ref<Renderer>> renderers;
};

}  // namespace engine
