/*
 * Holds the most recent remote gesture and controller button as plain values that other code
 * writes and reads. There is no logic here, so a value stays until something overwrites it.
 */
#pragma once
#include "engine/Engine.h"

/// Keeps the last gesture and controller button of a TV remote for the menus' TV adapters.
class InputInterfaceHandler : public engine::Behaviour {
public:
    // Zero is a real input in each of these enums, so "nothing pressed" needs its own value, None.
    // A zeroed field would read as MenuBtn here and as LeftTrigger below.
    enum class tvOSGesture : int {
        MenuBtn = 0,
        PauseBtn = 1,
        TouchTap = 2,
        TouchDoubleTap = 3,
        PressTap = 4,
        SwipeLeft = 5,
        SwipeRight = 6,
        SwipeUp = 7,
        SwipeDown = 8,
        Shake = 9,
        None = 999,
    };
    enum class tvOSController : int {
        LeftTrigger = 0,
        RightTrigger = 1,
        LeftShoulderBtn = 2,
        RightShoulderBtn = 3,
        DpadDown = 4,
        DpadUp = 5,
        MenuBtn = 6,
        ABtn = 7,
        BBtn = 8,
        XBtn = 9,
        YBtn = 10,
        None = 999,
    };
    enum class InGameActions : int {
        Fire = 0,
        StopFiring = 1,
        Pause = 2,
        SwitchWeapons = 3,
        SwitchConsumable = 4,
        UseConsumable = 5,
        UseFlare = 6,
        ToggleFLIR = 7,
        Panning = 8,
        None = 999,
    };

    tvOSGesture m_lastPressedBtn = tvOSGesture::None;
    tvOSController m_lasPressedControllerBtn = tvOSController::None;
};
