#pragma once
#include "engine/core/Ref.h"
#include "engine/rendering/Texture2D.h"

namespace engine {

/// One lightmap of the scene: its colour and directional textures.
struct LightmapData {
    Ref<Texture2D> lightmapColor;
    Ref<Texture2D> lightmapDir;
};

}  // namespace engine
