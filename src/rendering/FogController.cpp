/*
 * Pushes the fog, shadow, tint and lightmap settings to global shader values in Start, then
 * refreshes just the vehicle colour and the two fog distances in Update. With FogDelay on, Update
 * runs its own clock and eases the distances toward the first matching window, or back to FogStart
 * and FogEnd when none matches. With it off, the configured distances apply directly.
 */
#include "rendering/FogController.h"

#include "engine/math/Mathf.h"
#include "engine/rendering/Shader.h"

using engine::Shader;

void FogController::Start() {
    // Shader keywords are global and outlive this object, so the opposite one is switched off
    // explicitly; otherwise both could be enabled at once.
    Shader::EnableKeyword(InWorldSpace ? "WORLD_SPACE" : "VIEW_SPACE");
    Shader::DisableKeyword(InWorldSpace ? "VIEW_SPACE" : "WORLD_SPACE");
    // Without an anchor the shaders get the world origin.
    const engine::Vector3 anchor = m_HovrenAnchor ? m_HovrenAnchor->position() : engine::Vector3();
    Shader::SetGlobalVector("_HovrenAnchor", engine::Vector4(anchor.x, anchor.y, anchor.z, 0.0f));
    // Taken once, so the matrix sent below does not follow this object if it moves later.
    m_matView = transform()->worldToLocalMatrix();
    m_matProj = engine::Matrix4x4::Perspective(60.0f, 1.0f, 1.0f, 1000.0f).transpose();
    Shader::SetGlobalMatrix("_ProjMatrix", m_matProj * m_matView);
    Shader::SetGlobalTexture("_FogNoise", VolFogTexture.get());
    Shader::SetGlobalFloat("_WindSpeed", WindSpeed);
    // Seeds the running distances so that the first blend starts from the configured fog, not from
    // the header's initial 1 and 0.
    m_fFogStartCurrValue = FogStart;
    m_fFogEndCurrValue = FogEnd;
    Shader::SetGlobalFloat("FogStart", FogStart);
    Shader::SetGlobalFloat("FogEnd", FogEnd);
    Shader::SetGlobalFloat("FogHeightStart", FogHeightStart);
    Shader::SetGlobalFloat("FogHeightEnd", FogHeightEnd);
    Shader::SetGlobalColor("FogColor", FogColor);
    Shader::SetGlobalFloat("_GlowMult", m_fGlowMult);
    Shader::SetGlobalColor("_ShipColor", m_ShipColor);
    Shader::SetGlobalFloat("fPlaneLocY", m_fShadowPlaneHeight);
    Shader::SetGlobalFloat("_ShadowOpacity", m_fShadowOpacity);
    Shader::SetGlobalColor("_VehicleColor", m_fVehicleColor);
    Shader::SetGlobalColor("_VehicleColor1", m_fPlayerVehicleColor);
    Shader::SetGlobalFloat("_GlobalLightmapMult", m_fLightMapMult);
    Shader::SetGlobalFloat("_GlobalLightmapAdd", m_fLightMapAdd);
    Shader::SetGlobalFloat("_FogMult", 1.0f);
}

void FogController::Update() {
    // Sent each frame so that a change to the field shows during play; the player's own colour is
    // sent in Start alone.
    Shader::SetGlobalColor("_VehicleColor", m_fVehicleColor);
    if (FogDelay) {
        const float dt = engine::Time::deltaTime();
        m_fCurrTime += dt;
        const FogVaues* active = nullptr;
        // The first match wins, so list order settles overlaps. Both ends are exclusive: a window
        // from 5 to 10 is not active at exactly 5 or 10.
        for (const auto& window : fogValues)
            if (window.fStartTime < m_fCurrTime && m_fCurrTime < window.fEndTime) {
                active = &window;
                break;
            }
        if (active) {
            // Blending from the current value slows down as it nears the target. From 1000 toward
            // 200 with dt 0.02 and speed 0.5, the factor is 0.01: the first step is 8, to 992, and
            // the next 7.92.
            m_fFogEndCurrValue =
                engine::Mathf::Lerp(m_fFogEndCurrValue, active->fFogEndValue, dt * FogFadeInSpeed);
            m_fFogStartCurrValue =
                engine::Mathf::Lerp(m_fFogStartCurrValue, active->fFogStartValue, dt * FogFadeInSpeed);
        } else {
            // The same easing leads back to the configured distances, also in gaps between
            // windows, at its own speed.
            m_fFogEndCurrValue = engine::Mathf::Lerp(m_fFogEndCurrValue, FogEnd, dt * FogFadeOutSpeed);
            m_fFogStartCurrValue = engine::Mathf::Lerp(m_fFogStartCurrValue, FogStart, dt * FogFadeOutSpeed);
        }
    } else {
        // With the delay off, any blend in progress is dropped at once and edits to FogStart and
        // FogEnd show on the next frame.
        m_fFogStartCurrValue = FogStart;
        m_fFogEndCurrValue = FogEnd;
    }
    Shader::SetGlobalFloat("FogEnd", m_fFogEndCurrValue);
    Shader::SetGlobalFloat("FogStart", m_fFogStartCurrValue);
}

ENGINE_COMPONENT(FogController) {
    type.Field("FogStart", &FogController::FogStart)
        .Field("FogEnd", &FogController::FogEnd)
        .Field("InWorldSpace", &FogController::InWorldSpace)
        .Field("FogHeightStart", &FogController::FogHeightStart)
        .Field("FogHeightEnd", &FogController::FogHeightEnd)
        .Field("FogColor", &FogController::FogColor)
        .Field("VolFogTexture", &FogController::VolFogTexture)
        .Field("WindSpeed", &FogController::WindSpeed)
        .Field("m_fGlowMult", &FogController::m_fGlowMult)
        .Field("m_ShipColor", &FogController::m_ShipColor)
        .Field("m_fShadowPlaneHeight", &FogController::m_fShadowPlaneHeight)
        .Field("m_fShadowOpacity", &FogController::m_fShadowOpacity)
        .Field("FogDelay", &FogController::FogDelay)
        .Field("FogFadeInSpeed", &FogController::FogFadeInSpeed)
        .Field("FogFadeOutSpeed", &FogController::FogFadeOutSpeed)
        .Field("m_HovrenAnchor", &FogController::m_HovrenAnchor)
        .Field("fogValues", &FogController::fogValues)
        .Field("m_fVehicleColor", &FogController::m_fVehicleColor)
        .Field("m_fPlayerVehicleColor", &FogController::m_fPlayerVehicleColor)
        .Field("m_fLightMapMult", &FogController::m_fLightMapMult)
        .Field("m_fLightMapAdd", &FogController::m_fLightMapAdd);
}
