/*
 * Looks up the pointer facade once in Start and, on each GUI pass, draws a label built from its
 * current position, or a fixed message when the lookup found none.
 */
#include "menu/input/TouchpadInputDemo.h"

#include <cstdio>

#include "engine/ui/ImmediateGui.h"
#include "menu/input/TVOSMouse.h"

ENGINE_COMPONENT(TouchpadInputDemo) {}

void TouchpadInputDemo::Start() {
    m_mouse = engine::FindObjectOfType<TVOSMouse>();
}

std::string TouchpadInputDemo::Text() const {
    if (!m_mouse) return "Input script is missing";
    const auto p = m_mouse->mousePosition();
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "Mouse Pos (%.1f, %.1f)", static_cast<double>(p.x),
                  static_cast<double>(p.y));
    return buffer;
}

void TouchpadInputDemo::OnGUI() {
    engine::ImmediateGui::Label(engine::Rect(10, 10, 400, 20), Text());
}
