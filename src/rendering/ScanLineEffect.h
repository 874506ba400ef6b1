/*
 * Declares a camera image pass that owns the material it draws with and builds it on demand from
 * the assigned shader.
 */
#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Texture.h"

/// The scan-line image effect on the Hovren camera; `scratch` marks the static of a damaged feed.
class ScanLineEffect : public engine::Behaviour {
public:
    // Read again for every image, unlike the shader, which is read only when the material is
    // built.
    bool monochrome = true;
    bool scratch = false;
    float scanlineSize = 1.0f;
    float scanlineIntensity = 0.1f;
    engine::Ref<engine::Texture> scanlineTexture;
    engine::Ref<engine::Texture> staticTexture;
    float staticSize = 5.0f;
    float staticIntensityMin = 0.05f;
    float staticIntensityMax = 0.25f;
    engine::Ref<engine::Shader> shaderRGB;
    engine::Ref<engine::Shader> shaderYUV;

    void Start() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    // Null before the first image and again after OnDisable; the component keeps ownership.
    engine::Material* material() const { return m_Material.get(); }

private:
    std::unique_ptr<engine::Material> m_Material;
};
