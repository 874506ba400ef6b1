#pragma once
#include "engine/Engine.h"

/// A touch area that must be pressed for its carousel to start dragging.
class F_CarouselCollider : public engine::Behaviour {
public:
    bool isDown = false;

    void OnPress() { isDown = true; }
    void OnRelease(bool) { isDown = false; }
    void OnDisable() override { isDown = false; }
};
