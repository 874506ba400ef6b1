/*
 * Declares the effect's settings, which are read again for each rendered frame, except the shader:
 * that is read once in Awake, so replacing it later does not rebuild the material.
 */
#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"

/// Depth of field with a disc or hexagonal bokeh, focused on a world point.
class BokehDOF : public engine::Behaviour {
public:
    enum BokehType : int { Hexagonal = 0, Disc = 1 };

    engine::Vector3 focusPosition;
    // Divides both width and height, so doubling it quarters the pixels to blur.
    int downSample = 16;
    int blurIterations = 4;
    engine::Ref<engine::Shader> shader;
    BokehType bokehType = Hexagonal;

    void Awake() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
    engine::Material* material() const { return m_Material.get(); }

private:
    float depthCutOff = 1.0f;
    std::unique_ptr<engine::Material> m_Material;
};
