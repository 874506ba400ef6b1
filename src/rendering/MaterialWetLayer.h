#pragma once
#include "engine/Engine.h"
#include "engine/rendering/Texture.h"

/// Switches on the wet-surface layer of the level's shaders, with its maps when set.
class MaterialWetLayer : public engine::Behaviour {
public:
    engine::Ref<engine::Texture> m_WetMatBaseNormalMap;
    float m_fWetMatBaseNormalTiling = 1.0f;
    engine::Ref<engine::Texture> m_WetMatBaseMaskMap;
    float m_fWetMatBaseMaskTiling = 1.0f;

    void Start() override;
};
