#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector2.h"
#include "menu/input/Swipe.h"

/// Classifies each finished touch or mouse stroke as a swipe and publishes it as the last remote gesture
/// of the in-level input handler, so that swipes act like remote-control gestures.
class SwipeManager : public engine::Behaviour {
public:
    /// Shorter strokes (screen pixels) are no swipe.
    float minSwipeLength = 5.0f;
    engine::Vector2 firstPressPos, secondPressPos;
    engine::Vector2 firstClickPos, secondClickPos;
    engine::Vector2 currentSwipe;
    /// The last classified swipe, shared by every instance.
    static inline Swipe swipeDirection = Swipe::None;

    void Update() override;

private:
    void Classify(bool mouse);
};
