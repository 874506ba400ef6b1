#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Renderer.h"

/// Scrolls its renderer's main texture, wrapping each axis from -1 back to 0.
class TilingOffsetter : public engine::Behaviour {
public:
    engine::Vector2 m_Offset;
    float m_Speed = 0.0f;
    void Start() override;
    void Update() override;
    engine::Vector2 offset() const { return m_Offsetter; }

private:
    engine::Vector2 m_Offsetter;
    engine::Ref<engine::Renderer> m_Renderer;
};
