/*
 * Averages the frame rate over intervals of frequency seconds and draws it in a small window.
 * Update adds one sample per frame, the endless FPS coroutine turns the samples into text and
 * colour and then clears them, and OnGUI draws the current text. With showHealth set, Start leaves
 * the coroutine out, so nothing overwrites what SetText stores.
 */
#include "hud/status/HUDFPS.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/ImmediateGui.h"

void HUDFPS::Start() {
    if (!showHealth) StartCoroutine(FPS());
}

void HUDFPS::Update() {
    // Delta time is scaled, so multiplying by the time scale restores the real rate: at half
    // speed, 0.5 / 0.01 gives 50.
    accum += engine::Time::timeScale() / engine::Time::deltaTime();
    ++frames;
}

engine::Routine HUDFPS::FPS() {
    for (;;) {
        // An interval without frames reads 0 instead of dividing by zero.
        const float fps = frames > 0 ? accum / static_cast<float>(frames) : 0.0f;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(nbDecimal, 0, 10), static_cast<double>(fps));
        sFPS = buffer;
        // Exactly 30 is green and exactly 10 is red.
        color = fps >= 30.0f  ? engine::Color(0, 1, 0, 1)
                : fps > 10.0f ? engine::Color(1, 0.92f, 0.016f, 1)
                              : engine::Color(1, 0, 0, 1);
        accum = 0.0f;
        frames = 0;
        co_await engine::WaitForSeconds(frequency);
    }
}

void HUDFPS::OnGUI() {
    using engine::ImmediateGui;
    if (!style) {
        style = engine::GuiStyle::label();
        style->textColor = engine::Color::white();
        style->alignment = engine::TextAnchor::MiddleCenter;
    }
    ImmediateGui::SetColor(updateColor ? color : engine::Color::white());
    startRect = ImmediateGui::Window(
        0, startRect,
        [this](int) {
            ImmediateGui::Label(engine::Rect(0, 0, startRect.width, startRect.height), sFPS + " FPS", *style);
            if (allowDrag) ImmediateGui::DragWindow(engine::Rect(0, 0, 10000, 10000));
        },
        "");
}

void HUDFPS::SetText(const std::string* text) {
    if (text) sFPS = *text;
}

ENGINE_COMPONENT(HUDFPS) {
    type.Field("updateColor", &HUDFPS::updateColor)
        .Field("allowDrag", &HUDFPS::allowDrag)
        .Field("frequency", &HUDFPS::frequency)
        .Field("nbDecimal", &HUDFPS::nbDecimal)
        .Field("showHealth", &HUDFPS::showHealth);
}
