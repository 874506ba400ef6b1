/*
 * Draws ripples into a height texture through two passes of one material: pass 1 steps the water
 * each frame, pass 0 stamps a drop on request. OnEnable has to run first, because it records the
 * size and format that the other methods use and creates the previous buffer. Start then clears
 * both buffers to the same grey. Without a current buffer or a material, stepping and stamping do
 * nothing.
 */
#include "rendering/RippleGenerator.h"

#include "engine/rendering/GL.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/Shader.h"

using engine::RenderTexture;

namespace {
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

// The active target is put back afterwards; otherwise later drawing would land in the ripple
// texture.
void ClearTarget(RenderTexture* target) {
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(target);
    engine::GL::Clear(true, true, kGrey);
    RenderTexture::SetActive(previous);
}
}  // namespace

void RippleGenerator::OnEnable() {
    if (!m_bufferCurrent) return;
    m_iWaterSizeWidth = m_bufferCurrent->width();
    m_iWaterSizeHeight = m_bufferCurrent->height();
    m_format = m_bufferCurrent->format();
    // Matches the current buffer in size, format and filter, with no depth. Assigning a new one on
    // a later enable frees the one before it.
    m_bufferPrev = std::make_unique<RenderTexture>(m_iWaterSizeWidth, m_iWaterSizeHeight, 0, m_format,
                                                   engine::RenderTextureReadWrite::Linear);
    m_bufferPrev->SetFilterMode(m_bufferCurrent->filterMode());
    engine::Shader::SetGlobalTexture("_RippleTex", m_bufferCurrent.get());
}

void RippleGenerator::Start() {
    if (m_bufferCurrent) ClearTarget(m_bufferCurrent.get());
    if (m_bufferPrev) ClearTarget(m_bufferPrev.get());
}

void RippleGenerator::Update() {
    UpdateWater();
}

void RippleGenerator::UpdateWater() {
    if (!m_bufferCurrent || !m_bufferPrev || !rippleMaterial) return;
    engine::Graphics::Blit(m_bufferPrev.get(), m_bufferCurrent.get(), rippleMaterial.get(), 1);
}

void RippleGenerator::GenerateRipple(const engine::Vector2& position, float size) {
    if (!m_bufferCurrent || !rippleMaterial) return;
    engine::Material* m = rippleMaterial.get();
    m->SetVector("_MousePos", engine::Vector4(position.x, position.y, 0.0f, 0.0f));
    // The size comes from the caller, while the damping is this component's own field.
    m->SetFloat("_DropSize", size);
    m->SetFloat("_Damping", damping);
    // A blit can't read and write the same texture, so the drop goes through a temporary: current
    // to temp, then temp back to current, with pass 0 both ways.
    RenderTexture* temp =
        RenderTexture::GetTemporary(m_iWaterSizeWidth, m_iWaterSizeHeight, 0, m_format,
                                    engine::RenderTextureReadWrite::Linear, m_bufferCurrent->filterMode());
    ClearTarget(temp);
    engine::Graphics::Blit(m_bufferCurrent.get(), temp, m, 0);
    engine::Graphics::Blit(temp, m_bufferCurrent.get(), m, 0);
    RenderTexture::ReleaseTemporary(temp);
}

ENGINE_COMPONENT(RippleGenerator) {
    type.Field("damping", &RippleGenerator::damping)
        .Field("m_bufferCurrent", &RippleGenerator::m_bufferCurrent)
        .Field("rippleMaterial", &RippleGenerator::rippleMaterial)
        .Field("dropSize", &RippleGenerator::dropSize)
        .Field("waterCollider", &RippleGenerator::waterCollider);
}
