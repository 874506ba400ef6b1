/*
 * Draws each camera image through a material built from shaderRGB. The material is made when the
 * first image arrives and dropped on disable, so a changed shaderRGB takes effect only after the
 * component has been disabled and enabled again. Start turns the component off where image effects
 * are not supported.
 */
#include "rendering/ScanLineEffect.h"

#include "engine/rendering/Graphics.h"
#include "engine/rendering/SystemInfo.h"

void ScanLineEffect::Start() {
    if (!engine::SystemInfo::supportsImageEffects()) SetEnabled(false);
}

void ScanLineEffect::OnDisable() {
    m_Material.reset();
}

void ScanLineEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    if (!m_Material) {
        m_Material = std::make_unique<engine::Material>(shaderRGB.get());
        m_Material->SetHideFlags(engine::HideFlags::HideAndDontSave);
    }
    // Set on every image, so switching monochrome at run time shows in the next one: 0 when on, -1
    // when off.
    m_Material->SetFloat("_RampOffset", monochrome ? 0.0f : -1.0f);
    engine::Graphics::Blit(source, destination, m_Material.get(), -1);
}

ENGINE_COMPONENT(ScanLineEffect) {
    type.Field("monochrome", &ScanLineEffect::monochrome)
        .Field("scratch", &ScanLineEffect::scratch)
        .Field("scanlineSize", &ScanLineEffect::scanlineSize)
        .Field("scanlineIntensity", &ScanLineEffect::scanlineIntensity)
        .Field("scanlineTexture", &ScanLineEffect::scanlineTexture)
        .Field("staticTexture", &ScanLineEffect::staticTexture)
        .Field("staticSize", &ScanLineEffect::staticSize)
        .Field("staticIntensityMin", &ScanLineEffect::staticIntensityMin)
        .Field("staticIntensityMax", &ScanLineEffect::staticIntensityMax)
        .Field("shaderRGB", &ScanLineEffect::shaderRGB)
        .Field("shaderYUV", &ScanLineEffect::shaderYUV);
}
