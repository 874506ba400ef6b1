/*
 * Draws each camera image through the assigned shader, using a material made on the first image
 * that finds one. Disabling drops the material, so a different shader is picked up after the next
 * enable.
 */
#include "rendering/ShaderImageEffect.h"

#include "engine/rendering/Graphics.h"
#include "engine/rendering/SystemInfo.h"

void ShaderImageEffect::Start() {
    if (!engine::SystemInfo::supportsImageEffects()) SetEnabled(false);
}

void ShaderImageEffect::OnDisable() {
    m_Material.reset();
}

void ShaderImageEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    // The destination must still be filled when no shader is set, hence the plain copy.
    if (!shader) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    if (!m_Material) {
        m_Material = std::make_unique<engine::Material>(shader.get());
        m_Material->SetHideFlags(engine::HideFlags::HideAndDontSave);
    }
    engine::Graphics::Blit(source, destination, m_Material.get(), -1);
}

ENGINE_COMPONENT(ShaderImageEffect) {
    type.Field("shader", &ShaderImageEffect::shader);
}
