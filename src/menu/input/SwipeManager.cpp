/*
 * Records where a stroke starts and ends, then lets Classify turn the difference into a direction,
 * stored in swipeDirection and published to the input handler. Touches take precedence: while
 * there is one, the mouse code is not reached. A result is short-lived, as the next frame without
 * a touch or a new mouse press resets it to None.
 */
#include "menu/input/SwipeManager.h"

#include "combat/hovren/InputManagerScript.h"
#include "engine/platform/Input.h"

ENGINE_COMPONENT(SwipeManager) {
    type.Field("minSwipeLength", &SwipeManager::minSwipeLength);
}

namespace {
using Gesture = InputInterfaceHandler::tvOSGesture;

void Publish(Gesture gesture) {
    auto* input = InputManagerScript::Get();
    if (input && input->m_inputInterface) input->m_inputInterface->m_lastPressedBtn = gesture;
}

engine::Vector2 MousePosition() {
    const auto p = engine::Input::mousePosition();
    return {p.x, p.y};
}
}  // namespace

void SwipeManager::Update() {
    if (engine::Input::touchCount() > 0) {
        const auto touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began) firstPressPos = touch.position;
        // The stroke is judged only when the finger lifts; until then the previous result stays in
        // place.
        if (touch.phase != engine::TouchPhase::Ended) return;
        secondPressPos = touch.position;
        currentSwipe = secondPressPos - firstPressPos;
        Classify(false);
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        firstClickPos = MousePosition();
    } else {
        // This reset also runs on the frame the button is released, so it must come before the
        // release check below, which then writes the new result over it.
        swipeDirection = Swipe::None;
        Publish(Gesture::None);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        secondClickPos = MousePosition();
        currentSwipe = secondClickPos - firstClickPos;
        Classify(true);
    }
}

void SwipeManager::Classify(bool mouse) {
    // Length is tested before normalizing, since afterwards it would always be 1 and short strokes
    // could not be told apart.
    if (currentSwipe.magnitude() < minSwipeLength) {
        swipeDirection = Swipe::None;
        Publish(Gesture::None);
        return;
    }
    currentSwipe = currentSwipe.normalized();
    const float x = currentSwipe.x, y = currentSwipe.y;
    // On a unit vector, a component below 0.5 in size means the stroke lies within 30 degrees of
    // the other axis. A stroke of (10, 40) becomes about (0.24, 0.97) and is Up; (30, 40) becomes
    // (0.6, 0.8) and matches no direction.
    const bool narrowX = x > -0.5f && x<0.5f, narrowY = y> - 0.5f && y < 0.5f;
    if (y > 0 && narrowX) {
        swipeDirection = Swipe::Up;
        Publish(Gesture::SwipeUp);
    } else if (y < 0 && narrowX) {
        swipeDirection = Swipe::Down;
        Publish(Gesture::SwipeDown);
    } else if (narrowY && x < 0) {
        swipeDirection = Swipe::Left;
        Publish(Gesture::SwipeLeft);
        if (mouse) engine::Debug::Log("Left");
    } else if (narrowY && x > 0) {
        swipeDirection = Swipe::Right;
        Publish(Gesture::SwipeRight);
        if (mouse) engine::Debug::Log("right");
    }
    // A diagonal stroke leaves the last swipe as it was.
}
