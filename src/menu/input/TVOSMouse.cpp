/*
 * Forwards pointer reads, writes and the per-frame update to the attached source; without one,
 * reads use the platform pointer and writes are dropped.
 */
#include "menu/input/TVOSMouse.h"

#include "engine/platform/Input.h"

ENGINE_COMPONENT(TVOSMouse) {}

engine::Vector2 TVOSMouse::mousePosition() const {
    if (currentinputMouse) return currentinputMouse->mousePosition();
    const auto p = engine::Input::mousePosition();
    return {p.x, p.y};
}

void TVOSMouse::SetMousePosition(engine::Vector2 p) {
    if (currentinputMouse) currentinputMouse->SetMousePosition(p);
}

void TVOSMouse::Update() {
    if (currentinputMouse) currentinputMouse->OnUpdate();
}
