/*
 * Copies lightmap index, tiling and offset between this component's fields and the renderer on the
 * same object, and can replace the scene's lightmap list. Requests are flags that Update checks
 * each frame and clears once handled, so to repeat one the flag must be raised again.
 */
#include "rendering/SetLightmapsManually.h"

#include "engine/rendering/LightmapSettings.h"
#include "engine/rendering/Renderer.h"

void SetLightmapsManually::Awake() {
    // Only raises the request; the values reach the renderer in the first Update.
    if (m_bSetOnStart) m_setLightmapValues = true;
}

void SetLightmapsManually::Update() {
    auto* r = GetComponent<engine::Renderer>();
    if (!r) {
        // Without a renderer all three requests are dropped, so none is left waiting for one to be
        // added later.
        m_getLightmapValues = m_setLightmapValues = m_setLightmapArray = false;
        return;
    }
    // Setting comes before getting: with both flags up, the fields are written first and then read
    // back unchanged.
    if (m_setLightmapValues) {
        r->m_lightmapIndex = m_lightmapIndex;
        r->SetLightmapScaleOffset(
            engine::Vector4(m_lightmapTilingX, m_lightmapTilingY, m_lightmapOffsetX, m_lightmapOffsetY));
        m_setLightmapValues = false;
    }
    if (m_getLightmapValues) {
        m_lightmapIndex = r->m_lightmapIndex;
        const engine::Vector4 so = r->lightmapScaleOffset();
        m_lightmapTilingX = so.x, m_lightmapTilingY = so.y, m_lightmapOffsetX = so.z,
        m_lightmapOffsetY = so.w;
        m_getLightmapValues = false;
    }
    if (m_setLightmapArray) {
        // An empty array leaves the current lightmaps in place, but the request still counts as
        // served.
        if (!m_lightmapArray.empty()) {
            std::vector<engine::LightmapData> maps;
            for (const auto& t : m_lightmapArray) maps.push_back({t, nullptr});
            engine::LightmapSettings::SetLightmaps(maps);
        }
        m_setLightmapArray = false;
    }
}

ENGINE_COMPONENT(SetLightmapsManually) {
    type.Field("m_lightmapIndex", &SetLightmapsManually::m_lightmapIndex)
        .Field("m_lightmapTilingX", &SetLightmapsManually::m_lightmapTilingX)
        .Field("m_lightmapTilingY", &SetLightmapsManually::m_lightmapTilingY)
        .Field("m_lightmapOffsetX", &SetLightmapsManually::m_lightmapOffsetX)
        .Field("m_lightmapOffsetY", &SetLightmapsManually::m_lightmapOffsetY)
        .Field("m_getLightmapValues", &SetLightmapsManually::m_getLightmapValues)
        .Field("m_setLightmapValues", &SetLightmapsManually::m_setLightmapValues)
        .Field("m_setLightmapArray", &SetLightmapsManually::m_setLightmapArray)
        .Field("m_bSetOnStart", &SetLightmapsManually::m_bSetOnStart)
        .Field("m_lightmapArray", &SetLightmapsManually::m_lightmapArray);
}
