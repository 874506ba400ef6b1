#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"

/// A camera image pass that draws the frame through all passes of one shader; without a shader the frame
/// passes unchanged.
class ShaderImageEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Shader> shader;

    void Start() override;
    void OnDisable() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    engine::Material* material() const { return m_Material.get(); }

private:
    std::unique_ptr<engine::Material> m_Material;
};
