#pragma once
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/GuiStyle.h"

/// The developer's frame-time label drawn as an immediate-mode overlay.
class FPSDisplay : public engine::Behaviour {
public:
    float deltaTime = 0.0f;
    float fps = 0.0f;
    float msec = 0.0f;
    int w = 0;
    int h = 0;
    engine::Color color = engine::Color::white();
    engine::GuiStyle style;
    engine::Rect rect;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    /// Green at 30 and more, red above 10, yellow otherwise.
    static engine::Color ColorFor(float framesPerSecond);
    /// The label text: milliseconds, "ms, ", a line break, "fps = " and the rate.
    static std::string LabelText(float msec, float fps);
};
