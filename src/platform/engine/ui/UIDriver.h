#pragma once
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

/// Drives the canvas UI by object path ("Canvas/Menu/PlayButton") for tests and the executable's driver.
/// Pointer actions go through the event system at once (hit-testing included), as a finger would.
class UIDriver {
public:
    /// The screen point at the centre of an object's rect, when the object is active and has one.
    static std::optional<Vector2> ScreenCenter(const std::string& path);
    /// Taps the centre of the object; true when the tap landed on it (or on something inside it).
    static bool Click(const std::string& path);
    static void ClickAt(const Vector2& position);
    /// Presses the object's button (or flips its toggle) directly, no hit test; false when it has neither.
    static bool Press(const std::string& path);
    /// Presses at `from`, moves by `delta` in `steps` equal moves, releases.
    static void DragAt(const Vector2& from, const Vector2& delta, int steps = 4);
    static bool Drag(const std::string& path, const Vector2& delta, int steps = 4);
    static bool Scroll(const std::string& path, const Vector2& scrollDelta);
    /// The text of the object's label (its own or the first below it); nullopt when none.
    static std::optional<std::string> ReadText(const std::string& path);
    /// Types into the object's input field; false when there is none.
    static bool Type(const std::string& path, const std::string& characters);

    static inline int pointerId = 0;

private:
    static GameObject* Find(const std::string& path);
};

}  // namespace engine
