#pragma once
#include "engine/platform/Input.h"

namespace missions {

/// The primary pointer (the first touch, else the left mouse button) went down in this frame.
inline bool PrimaryPointerDown() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return engine::Input::GetMouseButtonDown(0);
}

}  // namespace missions
