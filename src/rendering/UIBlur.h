/*
 * Declares the menu blur pass, its settings and the shader pass numbers it draws with.
 */
#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"

/// The blurred, tinted background behind a menu: an image pass of its camera.
class UIBlur : public engine::Behaviour {
public:
    engine::Ref<engine::Shader> blurShader;
    float m_fBlurSize = 4.0f;
    // Divides both screen sides, so a larger value means a smaller and coarser image to blur.
    float m_fDownscaleFactor = 5.0f;
    int m_iBloomIterations = 2;
    // Chooses what the composite gets as "_Bloom": the blurred result when on, the plain source
    // when off.
    bool m_iBlur = false;
    engine::Color m_cBgColor = engine::Color::blue();

    // These three numbers must match the order of the passes in blurShader.
    static constexpr int m_iPass_Composite = 0;
    static constexpr int m_iPass_Downsample = 1;
    static constexpr int m_iPass_Blur = 2;

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    engine::Material* material() const { return m_Material.get(); }

private:
    std::unique_ptr<engine::Material> m_Material;
};
