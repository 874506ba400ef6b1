#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/platform/KeyCode.h"
#include "engine/platform/Touch.h"

namespace engine {

/// The read side of input: the state of the current frame. Changes queued through InputDriver take
/// effect at the next BeginFrame, and the down/up edges they make hold for that whole frame, so every
/// reader in the frame sees a key's release. Main thread only.
class Input {
public:
    static int touchCount();
    /// The i-th touch of this frame (in the order the fingers went down); a default touch when out of range.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();
    /// When off, only the first finger is reported.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool touchSupported();  ///< default true
    static void SetTouchSupported(bool supported);
    static bool mousePresent();  ///< default false
    static void SetMousePresent(bool present);

    static Vector3 mousePosition();
    /// Button 0 left, 1 right, 2 middle (up to 6).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Named virtual buttons ("Fire1", "Submit", "Cancel", ...); an unknown name reads as not pressed.
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    /// Named axes as last set by the driver (no smoothing, so GetAxis and GetAxisRaw agree); 0 when unset.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);

    /// Keys; Mouse0..Mouse6 read the mouse buttons.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Some key or mouse button is held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    /// How often the player has given input since input was last reset (a run's start): each touch begun,
    /// key, mouse or virtual button pressed, pointer put down and control pressed or typed into. 0 while
    /// nothing but the game itself has acted.
    static std::uint64_t playerInputCount();
    /// Counts one input that reaches a control without passing the device queue (a control pressed or
    /// typed into directly).
    static void NotePlayerInput();

    /// Called by the frame loop at the start of every frame with the frame's unscaled delta.
    static void BeginFrame(float unscaledDelta);

    /// A queued change; InputDriver makes these.
    enum class EventKind {
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        Key,
        Button,
        Axis,
        Mouse,
        MouseButton
    };
    struct Event {
        EventKind kind = EventKind::TouchBegin;
        int id = 0;  // finger, key code or mouse button
        std::string name;
        Vector2 position;
        float value = 0.0f;
        bool down = false;
    };

private:
    friend class InputDriver;
    static void Enqueue(Event event);
    static void Reset();
};

}  // namespace engine
