/*
 * Turns each input call into an Input::Event and appends it to the queue that Input::BeginFrame
 * drains, so getters show no effect until then. Reset is the exception and acts at once.
 */
#include "engine/platform/InputDriver.h"

#include "engine/platform/Input.h"

namespace engine {
namespace {

using Kind = Input::EventKind;

// Name and value keep their defaults; SetButton and SetAxis fill them in afterwards.
Input::Event Make(Kind kind, int id = 0, Vector2 position = {}, bool down = false) {
    Input::Event e;
    e.kind = kind;
    e.id = id;
    e.position = position;
    e.down = down;
    return e;
}

}  // namespace

void InputDriver::TouchBegin(int fingerId, Vector2 position) {
    Input::Enqueue(Make(Kind::TouchBegin, fingerId, position));
}
void InputDriver::TouchMove(int fingerId, Vector2 position) {
    Input::Enqueue(Make(Kind::TouchMove, fingerId, position));
}
// No position is sent: the finger ends where its last applied begin or move left it.
void InputDriver::TouchEnd(int fingerId) {
    Input::Enqueue(Make(Kind::TouchEnd, fingerId));
}
void InputDriver::TouchCancel(int fingerId) {
    Input::Enqueue(Make(Kind::TouchCancel, fingerId));
}

void InputDriver::PressKey(KeyCode key) {
    Input::Enqueue(Make(Kind::Key, static_cast<int>(key), {}, true));
}
void InputDriver::ReleaseKey(KeyCode key) {
    Input::Enqueue(Make(Kind::Key, static_cast<int>(key), {}, false));
}

// If the key is already held, the press changes nothing, so the release lands in the same frame
// and only an up edge appears.
void InputDriver::TapKey(KeyCode key) {
    // The release touches the same key as the press, so it waits for the frame after.
    PressKey(key);
    ReleaseKey(key);
}

void InputDriver::SetButton(const std::string& name, bool pressed) {
    Input::Event e = Make(Kind::Button, 0, {}, pressed);
    e.name = name;
    Input::Enqueue(std::move(e));
}

void InputDriver::SetAxis(const std::string& name, float value) {
    Input::Event e = Make(Kind::Axis);
    e.name = name;
    e.value = value;
    Input::Enqueue(std::move(e));
}

void InputDriver::SetMouse(Vector2 position) {
    Input::Enqueue(Make(Kind::Mouse, 0, position));
}
void InputDriver::SetMouseButton(int button, bool pressed) {
    Input::Enqueue(Make(Kind::MouseButton, button, {}, pressed));
}

// Events still queued are dropped, never applied.
void InputDriver::Reset() {
    Input::Reset();
}

}  // namespace engine
