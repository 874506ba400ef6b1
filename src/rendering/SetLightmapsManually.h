#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/Texture2D.h"

/// Sets, reads back or replaces lightmap values on request: each request flag is served once and cleared.
class SetLightmapsManually : public engine::Behaviour {
public:
    int m_lightmapIndex = 255;
    float m_lightmapTilingX = 1.0f, m_lightmapTilingY = 1.0f;
    float m_lightmapOffsetX = 0.0f, m_lightmapOffsetY = 0.0f;
    bool m_getLightmapValues = false;
    bool m_setLightmapValues = false;
    bool m_setLightmapArray = false;
    bool m_bSetOnStart = false;
    std::vector<engine::Ref<engine::Texture2D>> m_lightmapArray;

    void Awake() override;
    void Update() override;
};
