#pragma once
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

/// The developer's frame-rate label, kept across scenes.
class FPSCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_TextBox;
    float frequency = 0.5f;
    int FramesPerSec = 0;
    engine::Color color = engine::Color::white();

    void Start() override;
    engine::Routine FPS();
    /// Green above 29, red from 11 to 29, yellow at 10 or below.
    static engine::Color ColorFor(int framesPerSecond);
};
