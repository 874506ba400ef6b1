/*
 * Moves an object with a dragged pointer and limits its position only on release, so a drag may
 * overshoot the bounds. OnPress must come first, as each drag step is measured from the last
 * stored pointer position.
 */
#include "menu/ScrollAnchor.h"

#include <algorithm>

ENGINE_COMPONENT(ScrollAnchor) {
    type.Field("dir", &ScrollAnchor::dir).Field("min", &ScrollAnchor::min).Field("max", &ScrollAnchor::max);
}

float ScrollAnchor::Axis(const engine::Vector2& pointer) const {
    return dir == Direction::Horizontal ? pointer.x : pointer.y;
}

void ScrollAnchor::OnPress(const engine::Vector2& pointer) {
    m_last = Axis(pointer);
}

void ScrollAnchor::OnDragged(const engine::Vector2& pointer) {
    const float now = Axis(pointer);
    // A pointer going from 100 to 150 moves the object by 10.
    const float step = (now - m_last) / 5.0f;
    m_last = now;
    auto p = transform()->position();
    (dir == Direction::Horizontal ? p.x : p.z) += step;
    transform()->SetPosition(p);
}

void ScrollAnchor::OnRelease() {
    auto p = transform()->position();
    float& v = dir == Direction::Horizontal ? p.x : p.z;
    if (v >= min && v <= max) return;
    // Ordering the bounds first keeps std::clamp valid when min is configured above max.
    v = std::clamp(v, std::min(min, max), std::max(min, max));
    transform()->SetPosition(p);
}
