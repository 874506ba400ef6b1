/*
 * Binds the size and sampling members to their content names directly, not through the virtual
 * size setters.
 */
#include "engine/rendering/Texture.h"

#include "engine/Engine.h"

namespace engine {

ENGINE_COMPONENT(Texture) {
    type.Base<DataAsset>()
        .Field("width", &Texture::m_width)
        .Field("height", &Texture::m_height)
        .Field("filterMode", &Texture::m_filterMode)
        .Field("wrapMode", &Texture::m_wrapMode)
        .Field("anisoLevel", &Texture::m_anisoLevel);
}

}  // namespace engine
