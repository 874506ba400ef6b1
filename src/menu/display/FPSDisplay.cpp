/*
 * Smooths the frame time in Update and draws it as milliseconds and a rate in OnGUI. Start fixes
 * the label's size from the screen height at that moment.
 */
#include "menu/display/FPSDisplay.h"

#include <sstream>

#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"

ENGINE_COMPONENT(FPSDisplay) {}

void FPSDisplay::Start() {
    color = engine::Color::white();
    style = engine::GuiStyle();
    style.alignment = engine::TextAnchor::UpperLeft;
    w = engine::Screen::width();
    h = engine::Screen::height();
    // Two percent of the height in whole pixels: 1080 * 2 / 100 gives 21.
    rect = engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h * 2 / 100));
    style.fontSize = h * 2 / 100;
}

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021.
    deltaTime += (engine::Time::deltaTime() - deltaTime) * 0.1f;
}

engine::Color FPSDisplay::ColorFor(float framesPerSecond) {
    if (framesPerSecond >= 30.0f) return engine::Color::green();
    if (framesPerSecond > 10.0f) return engine::Color::red();
    return engine::Color::yellow();
}

std::string FPSDisplay::LabelText(float ms, float rate) {
    std::ostringstream out;
    out << ms << "ms, \nfps = " << rate;
    return out.str();
}

void FPSDisplay::OnGUI() {
    // deltaTime starts at zero, so this avoids a division by zero before the first measured frame.
    if (deltaTime <= 0.0f) return;
    fps = 1.0f / deltaTime;
    msec = deltaTime * 1000.0f;
    color = ColorFor(fps);
    style.textColor = color;
    engine::ImmediateGui::Label(rect, LabelText(msec, fps), style);
}
