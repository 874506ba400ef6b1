/*
 * Sets global shader state once at start, so the wet layer applies to all materials whose shaders
 * read it, not just to this object.
 */
#include "rendering/MaterialWetLayer.h"

#include "engine/rendering/Shader.h"

void MaterialWetLayer::Start() {
    using engine::Shader;
    // The normal map decides for both maps: a mask map set without it is not sent, and the globals
    // keep their earlier values.
    if (m_WetMatBaseNormalMap) {
        Shader::SetGlobalTexture("_WetMatBaseNormalMap", m_WetMatBaseNormalMap.get());
        Shader::SetGlobalFloat("_WetMatBaseNormalTiling", m_fWetMatBaseNormalTiling);
        Shader::SetGlobalTexture("_WetMatBaseMaskMap", m_WetMatBaseMaskMap.get());
        Shader::SetGlobalFloat("_WetMatBaseMaskTiling", m_fWetMatBaseMaskTiling);
    }
    // The two keywords are a pair, so OFF is cleared before ON is set to keep them from being
    // enabled together.
    Shader::DisableKeyword("WET_LAYER_OFF");
    Shader::EnableKeyword("WET_LAYER_ON");
}

ENGINE_COMPONENT(MaterialWetLayer) {
    type.Field("m_WetMatBaseNormalMap", &MaterialWetLayer::m_WetMatBaseNormalMap)
        .Field("m_fWetMatBaseNormalTiling", &MaterialWetLayer::m_fWetMatBaseNormalTiling)
        .Field("m_WetMatBaseMaskMap", &MaterialWetLayer::m_WetMatBaseMaskMap)
        .Field("m_fWetMatBaseMaskTiling", &MaterialWetLayer::m_fWetMatBaseMaskTiling);
}
