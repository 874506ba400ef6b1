#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector2.h"

/// Drag-scrolling of an object along one of its own axes (x, or z for vertical), brought back inside
/// [min, max] of its world x (or y) when released. The panel it belongs to passes the pointer on.
class ScrollAnchor : public engine::Behaviour {
public:
    enum class Direction : int { Horizontal = 0, Vertical = 1 };

    Direction dir = Direction::Horizontal;
    /// World coordinates.
    float min = 0.0f;
    float max = 0.0f;
    bool dragging = false;
    /// The last pointer coordinate on the axis.
    float start = 0.0f;

    void OnMouseDown(const engine::Vector2& pointer);
    /// Moves the object by a fifth of the pointer's movement since the last event.
    void OnMouseDrag(const engine::Vector2& pointer);
    void OnMouseUp();

private:
    float Axis(const engine::Vector2& pointer) const;
    engine::Vector3 OwnAxis() const;
};
