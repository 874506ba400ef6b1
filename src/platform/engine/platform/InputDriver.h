#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/platform/KeyCode.h"

namespace engine {

/// The write side of input, for tests and the executable's scripted driver: every call queues a change
/// that Input applies at the start of the next frame, in call order. A change that would undo one
/// already queued for the same finger, key or button waits for the frame after, so a press and its
/// release never cancel out unseen, and a touch is seen as Began before it moves or ends.
class InputDriver {
public:
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId);
    static void TouchCancel(int fingerId);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    /// Down in the next frame, up in the one after.
    static void TapKey(KeyCode key);
    static void SetButton(const std::string& name, bool pressed);
    static void SetAxis(const std::string& name, float value);
    static void SetMouse(Vector2 position);
    static void SetMouseButton(int button, bool pressed);
    /// Forgets queued changes and all input state (touches, keys, buttons, axes, mouse, switches).
    static void Reset();
};

}  // namespace engine
