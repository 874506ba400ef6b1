/*
 * Measures the frame rate in an endless coroutine that Start launches, and writes it with its
 * colour to a text box. Each pass notes the frame count and clock, waits, and divides the frames
 * gained by the real time gone by.
 */
#include "menu/display/FPSCounter.h"

#include <cmath>

ENGINE_COMPONENT(FPSCounter) {
    type.Field("m_TextBox", &FPSCounter::m_TextBox);
    type.Field("frequency", &FPSCounter::frequency);
}

engine::Color FPSCounter::ColorFor(int fps) {
    if (fps > 29) return engine::Color(0, 1, 0, 1);
    if (fps > 10) return engine::Color(1, 0, 0, 1);
    return engine::Color(1, 0.92f, 0.016f, 1);
}

void FPSCounter::Start() {
    DontDestroyOnLoad(gameObject());
    color = engine::Color::white();
    if (m_TextBox) m_TextBox->color = color;
    StartCoroutine(FPS());
}

engine::Routine FPSCounter::FPS() {
    for (;;) {
        const int frames = engine::Time::frameCount();
        const double since = engine::Time::realtimeSinceStartupAsDouble();
        co_await engine::WaitForSeconds(frequency);  // game time: a paused game keeps its reading
        // Measured and not taken from frequency, because the wait runs on game time and ends on a
        // frame, so its real length varies.
        const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - since;
        // With no time gone by the last rate stays. 15 frames in 0.5 s give 30, which ColorFor
        // makes green.
        if (elapsed > 0)
            FramesPerSec = static_cast<int>(std::nearbyint((engine::Time::frameCount() - frames) / elapsed));
        color = ColorFor(FramesPerSec);
        if (m_TextBox) {
            m_TextBox->color = color;
            m_TextBox->SetText(std::to_string(FramesPerSec) + " fps");
        }
    }
}
