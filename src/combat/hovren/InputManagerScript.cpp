/*
 * Reads touches or the mouse each frame and reports them as touch, hold and drag events. A press
 * first goes to a marked HUD button if there is one; otherwise the finger becomes the action
 * finger and, if no drag is running, the drag finger too. Three finger ids carry that ownership
 * from frame to frame, with -1 meaning none for drag and action. Every end handler clears its
 * state before sending its event, so a listener that calls back in sees the finger as already
 * released.
 */
#include "combat/hovren/InputManagerScript.h"

#include "core/events/MessageManagerScript.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "menu/input/TVOSGlobalConfig.h"

namespace {

using MM = MessageManagerScript;

engine::Vector3 ScreenPoint(const engine::Vector2& p) {
    return engine::Vector3(p.x, p.y, 0.0f);
}

}  // namespace

void InputManagerScript::Awake() {
    SingletonManager<InputManagerScript>::Awake();
    MM::InputDragWaitOverrideEventList.Subscribe(this, &InputManagerScript::OnInputDragWaitOverride);
    MM::UnPauseGameEventList.Subscribe(this, &InputManagerScript::OnUnPauseGame);
}

void InputManagerScript::OnDestroy() {
    MM::InputDragWaitOverrideEventList.Unsubscribe(this, &InputManagerScript::OnInputDragWaitOverride);
    MM::UnPauseGameEventList.Unsubscribe(this, &InputManagerScript::OnUnPauseGame);
}

void InputManagerScript::Update() {
    using engine::RuntimePlatform;
    const RuntimePlatform platform = engine::Application::platform();
    if (platform == RuntimePlatform::tvOS) {
        TouchInput(true);
    } else if (platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::Android) {
        TouchInput(false);
    } else {
        DesktopInput();
    }
}

void InputManagerScript::SetClickedSceneObject(engine::GameObject* button) {
    m_inGameButtonClicked = button;
}

void InputManagerScript::OnInputDragWaitOverride(bool cancelDrag) {
    // Cancelling ends the drag but leaves m_ActionFingerId alone. The same finger, if it is still
    // the action finger, then falls through to the hold branch of TouchHeld, which is how a drag
    // turns into target painting.
    if (cancelDrag) {
        if (m_Dragging) EndDrag(engine::Vector3::zero());
        m_DragFingerId = -1;
    } else if (m_DragFingerId != -1) {
        // Restarts the drag from the current pointer position, so the distance covered before the
        // override is not applied as one jump.
        StartDrag(m_DragFingerId, engine::Input::mousePosition());
    }
}

void InputManagerScript::OnUnPauseGame() {
    // Ends whatever was in progress across the pause. The zero position is a placeholder, not a
    // place on the screen that was touched.
    if (m_Dragging) EndDrag(engine::Vector3::zero());
    if (m_ActionFingerId != -1) EndAction(engine::Vector3::zero());
}

void InputManagerScript::TouchInput(bool tvRemote) {
    for (const engine::Touch& touch : engine::Input::touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                TouchBegan(touch, tvRemote);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                TouchHeld(touch, tvRemote);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                TouchEnded(touch);
                break;
        }
    }
}

void InputManagerScript::TouchBegan(const engine::Touch& touch, bool tvRemote) {
    const engine::Vector3 pos = ScreenPoint(touch.position);
    // A button already held by another finger is not taken over; this finger then acts on the
    // battlefield as usual.
    if (m_inGameButtonClicked && !m_UIButton) {
        HoldButton(touch.fingerId);
        return;
    }
    // The newest finger always becomes the action finger, while the drag stays with the finger
    // that started it.
    m_ActionFingerId = touch.fingerId;
    MM::InputTouchEvent(touch.fingerId, pos);
    if (!m_Dragging && m_DragFingerId == -1) {
        if (tvRemote) touchStart = touch.position;
        StartDrag(touch.fingerId, pos);
    }
}

void InputManagerScript::TouchHeld(const engine::Touch& touch, bool tvRemote) {
    if (HoldsButton(touch.fingerId)) {
        // The finger stays tied to its button until it lifts. If the HUD clears or moves the mark
        // meanwhile, the button gets releases instead of presses.
        if (m_UIButton.get() == m_inGameButtonClicked.get()) {
            m_UIButton->SendMessage("OnPress");
        } else {
            m_UIButton->SendMessage("OnRelease", true);
        }
    } else if (m_Dragging && touch.fingerId == m_DragFingerId) {
        engine::Vector2 pos = touch.position;
        // Scales the travel since the start, not the position itself. With a start of 100, a
        // finger at 150 and a sensitivity of 2, the reported position is 200.
        if (tvRemote) pos = touchStart + (pos - touchStart) * TVOSGlobalConfig::IngameDragSensitivity;
        MM::InputDragEvent(m_DragFingerId, ScreenPoint(pos));
    } else if (touch.fingerId == m_ActionFingerId) {
        MM::InputTouchHoldEvent(touch.fingerId, ScreenPoint(touch.position));
    }
}

void InputManagerScript::TouchEnded(const engine::Touch& touch) {
    if (HoldsButton(touch.fingerId)) {
        // Returning here keeps a button press from also sending drag-end or touch-end events.
        ReleaseButton();
        return;
    }
    const engine::Vector3 pos = ScreenPoint(touch.position);
    // One finger can own both roles, so both checks run and the drag ends before the touch does.
    if (touch.fingerId == m_DragFingerId && m_Dragging) EndDrag(pos);
    if (touch.fingerId == m_ActionFingerId) EndAction(pos);
}

void InputManagerScript::DesktopInput() {
    // The start event repeats every frame while the key is down; the end event is sent once, on
    // release.
    if (engine::Input::GetButton("Jump")) {
        MM::NamedEvent("OnPlayerFireModeStart", "");
    } else if (engine::Input::GetButtonUp("Jump")) {
        MM::NamedEvent("OnPlayerFireModeEnd", "");
    }

    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetButtonDown("Fire1")) {
        if (m_inGameButtonClicked) {
            HoldButton(0);
            return;
        }
        // The mouse is always finger 0. Clearing the drag id first drops any stale owner before a
        // new drag starts.
        m_DragFingerId = -1;
        m_ActionFingerId = 0;
        MM::InputTouchEvent(0, pointer);
        if (!m_Dragging) StartDrag(0, pointer);
    } else if (engine::Input::GetButton("Fire1")) {
        if (m_UIButton) {
            m_UIButton->SendMessage("OnPress");
        } else if (m_Dragging) {
            MM::InputDragEvent(m_DragFingerId, pointer);
        } else if (m_ActionFingerId != -1) {
            MM::InputTouchHoldEvent(m_ActionFingerId, pointer);
        }
    } else {
        // This branch runs on every frame with the mouse button up, so each check makes its event
        // go out once per press.
        if (m_UIButton) ReleaseButton();
        if (m_Dragging) {
            m_Dragging = false;
            m_DragFingerId = -1;
            MM::InputDragEndEvent(0, pointer);
        }
        if (m_ActionFingerId != -1) EndAction(pointer);
    }
}

void InputManagerScript::HoldButton(int fingerId) {
    m_UIButton = m_inGameButtonClicked;
    m_UIButtonFingerId = fingerId;
    m_UIButton->SendMessage("OnPress");
}

void InputManagerScript::ReleaseButton() {
    // The pointer is copied because the reference is cleared before the button is told.
    engine::GameObject* button = m_UIButton.get();
    m_UIButton.reset();
    m_UIButtonFingerId = -1;
    if (button) button->SendMessage("OnRelease", true);
}

void InputManagerScript::StartDrag(int fingerId, const engine::Vector3& pos) {
    m_DragFingerId = fingerId;
    m_Dragging = true;
    MM::InputDragStartEvent(fingerId, pos);
}

void InputManagerScript::EndDrag(const engine::Vector3& pos) {
    const int finger = m_DragFingerId;
    m_Dragging = false;
    m_DragFingerId = -1;
    MM::InputDragEndEvent(finger, pos);
}

void InputManagerScript::EndAction(const engine::Vector3& pos) {
    const int finger = m_ActionFingerId;
    m_ActionFingerId = -1;
    MM::InputTouchEndEvent(finger, pos);
}

ENGINE_COMPONENT(InputManagerScript) {
    type.Field("m_inputInterface", &InputManagerScript::m_inputInterface)
        .Method("SetClickedSceneObject", &InputManagerScript::SetClickedSceneObject)
        .Method("Update", &InputManagerScript::Update);
}
