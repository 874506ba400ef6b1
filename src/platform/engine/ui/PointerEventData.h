#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"

namespace engine {

/// One pointer (a finger, or the mouse as -1) as the event system tracks it between events.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    /// Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    /// The object under the pointer (the hit graphic), the one that took the press and the one being dragged.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
