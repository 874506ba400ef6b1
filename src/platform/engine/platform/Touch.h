#pragma once
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// One finger on the screen as seen in the current frame (screen pixels, origin bottom left).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;   ///< movement since the last frame
    float deltaTime = 0.0f;  ///< seconds since the touch last changed (0 when it began)
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    float pressure = 1.0f;  ///< 1 where the device measures no pressure
    float maximumPossiblePressure = 1.0f;
};

}  // namespace engine
