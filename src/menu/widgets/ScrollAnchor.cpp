/*
 * Moves the object by pointer differences; OnMouseDown must come first, because it sets the start
 * that the first drag is measured from. The limits apply on release only.
 */
#include "menu/widgets/ScrollAnchor.h"

ENGINE_COMPONENT(ScrollAnchor) {
    type.Field("dir", &ScrollAnchor::dir).Field("min", &ScrollAnchor::min).Field("max", &ScrollAnchor::max);
}

float ScrollAnchor::Axis(const engine::Vector2& pointer) const {
    return dir == Direction::Horizontal ? pointer.x : pointer.y;
}

engine::Vector3 ScrollAnchor::OwnAxis() const {
    return dir == Direction::Horizontal ? engine::Vector3::right() : engine::Vector3::forward();
}

void ScrollAnchor::OnMouseDown(const engine::Vector2& pointer) {
    start = Axis(pointer);
    dragging = true;
}

void ScrollAnchor::OnMouseDrag(const engine::Vector2& pointer) {
    const float now = Axis(pointer);
    // A pointer moving from 100 to 150 shifts the object by 10.
    transform()->Translate(OwnAxis() * ((now - start) / 5.0f), engine::Space::Self);
    start = now;
}

void ScrollAnchor::OnMouseUp() {
    dragging = false;
    const auto p = transform()->position();
    const float v = dir == Direction::Horizontal ? p.x : p.y;
    float by = 0.0f;
    if (v < min)
        by = min - v;
    else if (v > max)
        by = max - v;
    // The shift is a world distance applied along the object's own axis, so it ends on the limit
    // when that axis points along the measured one.
    if (by != 0.0f) transform()->Translate(OwnAxis() * by, engine::Space::Self);
}
