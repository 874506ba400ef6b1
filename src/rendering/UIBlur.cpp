/*
 * Builds a menu background from the camera image: shrink it in two steps, blur the small copy back
 * and forth between two temporaries, then composite the source with the background color into the
 * destination. All steps share one material and pass their settings through its properties, so
 * each property must be set before the blit that reads it.
 */
#include "rendering/UIBlur.h"

#include <vector>

#include "engine/platform/Screen.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/RenderTexture.h"

using engine::Graphics;
using engine::RenderTexture;
using engine::Vector4;

void UIBlur::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    if (!m_Material && blurShader) {
        m_Material = std::make_unique<engine::Material>(blurShader.get());
        m_Material->SetHideFlags(engine::HideFlags::DontSave);
    }
    // With no material to draw with, the frame is copied unchanged and the component turns itself
    // off, so this is not tried again every frame.
    if (!m_Material) {
        Graphics::Blit(source, destination);
        SetEnabled(false);
        return;
    }
    engine::Material* m = m_Material.get();
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    std::vector<RenderTexture*> taken;
    // Records every temporary it takes, so that the loop at the end can release them all.
    const auto take = [&](int tw, int th) {
        taken.push_back(RenderTexture::GetTemporary(tw, th, 0, engine::RenderTextureFormat::Default));
        return taken.back();
    };
    RenderTexture* half = take(w / 2, h / 2);
    // At 1920 x 1080 with a factor of 5 the small target is 384 x 216, while the half target is
    // 960 x 540.
    const int sw = static_cast<int>(static_cast<float>(w) / m_fDownscaleFactor);
    const int sh = static_cast<int>(static_cast<float>(h) / m_fDownscaleFactor);
    RenderTexture* small = take(sw, sh);
    Graphics::Blit(source, half, m, m_iPass_Downsample);
    Graphics::Blit(half, small, m, m_iPass_Downsample);
    if (m_iBloomIterations >= 1) {
        const float aspect = static_cast<float>(w) / static_cast<float>(h);
        m->SetVector("_BloomParams", Vector4(1.0f / (aspect * 512.0f), 1.0f / 512.0f, 1.0f, 0.0f));
        RenderTexture* result = take(sw, sh);
        RenderTexture* scratch = take(sw, sh);
        for (int i = 0; i < m_iBloomIterations; ++i) {
            m->SetVector("_Offsets", Vector4(0.0f, m_fBlurSize, 0.0f, 0.0f));
            // One round blurs vertically into scratch, then horizontally into result. Only the
            // first round reads the small copy; later ones build on the result before them.
            Graphics::Blit(i == 0 ? small : result, scratch, m, m_iPass_Blur);
            m->SetVector("_Offsets", Vector4(m_fBlurSize, 0.0f, 0.0f, 0.0f));
            Graphics::Blit(scratch, result, m, m_iPass_Blur);
        }
        m->SetTexture("_Bloom", m_iBlur ? static_cast<engine::Texture*>(result) : source);
    }
    m->SetColor("_BgColor", m_cBgColor);
    Graphics::Blit(source, destination, m, m_iPass_Composite);
    // Released only after the composite, because the material may still refer to the blurred
    // result until then.
    for (auto* t : taken) RenderTexture::ReleaseTemporary(t);
}

ENGINE_COMPONENT(UIBlur) {
    type.Field("blurShader", &UIBlur::blurShader)
        .Field("m_fBlurSize", &UIBlur::m_fBlurSize)
        .Field("m_fDownscaleFactor", &UIBlur::m_fDownscaleFactor)
        .Field("m_iBloomIterations", &UIBlur::m_iBloomIterations)
        .Field("m_iBlur", &UIBlur::m_iBlur)
        .Field("m_cBgColor", &UIBlur::m_cBgColor);
}
