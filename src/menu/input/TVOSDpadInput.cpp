/*
 * Turns the two platform axes into direction flags held by a single shared instance. Update
 * compares each axis with its value from the frame before and sets a flag on a change; it does not
 * clear any, so a reader calls Reset once it has handled a press. The instance is created on first
 * use or registers itself in Start, and it persists across scene loads.
 */
#include "menu/input/TVOSDpadInput.h"

#include "engine/platform/Input.h"

ENGINE_COMPONENT(TVOSDpadInput) {
    type.Field("deadZone", &TVOSDpadInput::deadZone);
}

TVOSDpadInput* TVOSDpadInput::Instance() {
    if (!s_instance) s_instance = engine::GameObject::Create("_tvosDpadInput")->AddComponent<TVOSDpadInput>();
    return s_instance.get();
}

void TVOSDpadInput::Start() {
    // A second instance only switches itself off, so its Update does not run and the registered
    // one stays in charge.
    if (s_instance && s_instance.get() != this) {
        SetEnabled(false);
        return;
    }
    s_instance = this;
    if (transform()->parent())
        engine::Debug::LogError("This script should be attached to root game object to function properly.");
    DontDestroyOnLoad(gameObject());
}

void TVOSDpadInput::OnDestroy() {
    // Only the registered instance clears the pointer; a duplicate being destroyed must leave it
    // alone.
    if (s_instance.get() == this) s_instance = nullptr;
}

void TVOSDpadInput::Update() {
    // The old values have to be saved before the axes are read, or the comparisons below would
    // find no change.
    lastleft = left;
    lastright = right;
    lastup = up;
    lastdown = down;
    lastHorizontal = horizontal;
    lastVertical = vertical;
    // The axis is reduced to 0 or 1, so small wobbles do not count as changes: with a dead zone of
    // 0.2, a reading of 0.2 gives 1 and 0.19 gives 0.
    horizontal = engine::Input::GetAxis("Horizontal") >= deadZone ? 1.0f : 0.0f;
    vertical = engine::Input::GetAxis("Vertical") >= deadZone ? 1.0f : 0.0f;
    if (horizontal < lastHorizontal) left = true;
    if (horizontal > lastHorizontal) right = true;
    if (vertical > lastVertical) up = true;
    if (vertical < lastVertical) down = true;
}

bool TVOSDpadInput::GetButton(DpadButton button) const {
    switch (button) {
        case DpadButton::LEFT:
            return left;
        case DpadButton::RIGHT:
            return right;
        case DpadButton::UP:
            return up;
        case DpadButton::DOWN:
            return down;
    }
    return false;
}

bool TVOSDpadInput::GetButtonUp(DpadButton button) const {
    switch (button) {
        case DpadButton::LEFT:
            return lastleft && !left;
        case DpadButton::RIGHT:
            return lastright && !right;
        case DpadButton::UP:
            return lastup && !up;
        case DpadButton::DOWN:
            return lastdown && !down;
    }
    return false;
}

void TVOSDpadInput::Reset() {
    left = right = up = down = false;
    lastleft = lastright = lastup = lastdown = false;
    // Clearing the axis values too means that an axis still held past the dead zone counts as a
    // new rise on the next Update and sets its flag again.
    lastHorizontal = lastVertical = horizontal = vertical = 0;
}
