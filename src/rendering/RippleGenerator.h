#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"

/// Keeps the ripple height texture the water shader reads ("_RippleTex"), stepping it each frame and
/// stamping drops into it.
class RippleGenerator : public engine::Behaviour {
public:
    float damping = 1.0f;
    engine::Ref<engine::RenderTexture> m_bufferCurrent;
    engine::Ref<engine::Material> rippleMaterial;
    float dropSize = 1.0f;
    engine::Ref<engine::GameObject> waterCollider;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void UpdateWater();
    void GenerateRipple(const engine::Vector2& position, float size);

    engine::RenderTexture* previousBuffer() const { return m_bufferPrev.get(); }

private:
    int m_iWaterSizeWidth = 0;
    int m_iWaterSizeHeight = 0;
    engine::RenderTextureFormat m_format = engine::RenderTextureFormat::Default;
    std::unique_ptr<engine::RenderTexture> m_bufferPrev;
};
