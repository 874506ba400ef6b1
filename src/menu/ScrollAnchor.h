#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector2.h"

/// Drag-scrolling of a panel's contents along one axis, held inside [min, max] when released.
class ScrollAnchor : public engine::Behaviour {
public:
    enum class Direction : int { Horizontal = 0, Vertical = 1 };

    Direction dir = Direction::Horizontal;
    float min = 0.0f;
    float max = 0.0f;

    /// Remembers where the pointer went down, on the axis.
    void OnPress(const engine::Vector2& pointer);
    /// Moves the object by a fifth of the pointer's movement since the last event (x, or z for vertical).
    void OnDragged(const engine::Vector2& pointer);
    /// Puts the object back inside the bounds when it lies outside.
    void OnRelease();

private:
    float Axis(const engine::Vector2& pointer) const;
    float m_last = 0.0f;
};
