/*
 * Rotates the model by a fixed step per frame while nobody touches it, and by the pointer's
 * movement during a drag. The dragging flag is set on press and cleared on release, so the idle
 * turn pauses even when the finger does not move. OnDrag stores its last movement in speed, from
 * which OnEndDrag takes the new idle direction.
 */
#include "menu/input/SwipeAndRotate.h"

ENGINE_COMPONENT(SwipeAndRotate) {
    type.Field("m_rotateHorizontally", &SwipeAndRotate::m_rotateHorizontally)
        .Field("m_rotateVertically", &SwipeAndRotate::m_rotateVertically)
        .Field("dragDirection", &SwipeAndRotate::dragDirection)
        .Field("normalRotationSpeed", &SwipeAndRotate::normalRotationSpeed)
        .Field("dragRotationSpeed", &SwipeAndRotate::dragRotationSpeed)
        .Field("m_3DGOToRotate", &SwipeAndRotate::m_3DGOToRotate);
}

void SwipeAndRotate::Turn(float yawDegrees, float pitchDegrees) {
    if (!m_3DGOToRotate) return;
    auto* t = m_3DGOToRotate->transform();
    if (m_rotateHorizontally) t->Rotate(engine::Vector3::up(), yawDegrees, engine::Space::Self);
    // Both turns use the model's own axes, so with both enabled the pitch follows the axis as
    // already turned by the yaw.
    if (m_rotateVertically) t->Rotate(engine::Vector3::right(), pitchDegrees, engine::Space::Self);
}

void SwipeAndRotate::Update() {
    if (dragging) return;
    const float step = dragDirection * normalRotationSpeed;
    Turn(step, step);
}

void SwipeAndRotate::OnPointerDown(engine::PointerEventData&) {
    dragging = true;
}

void SwipeAndRotate::OnPointerUp(engine::PointerEventData&) {
    dragging = false;
}

void SwipeAndRotate::OnBeginDrag(engine::PointerEventData&) {
    dragging = true;
}

void SwipeAndRotate::OnDrag(engine::PointerEventData& eventData) {
    // Horizontal movement is negated: 8 pixels to the right turn the model by -8 degrees at drag
    // speed 1, and the idle step afterwards is -0.5 degrees per frame.
    speed = engine::Vector3(-eventData.delta.x, eventData.delta.y, 0.0f);
    Turn(speed.x * dragRotationSpeed, speed.y * dragRotationSpeed);
}

void SwipeAndRotate::OnEndDrag(engine::PointerEventData&) {
    dragging = false;
    dragDirection = speed.x >= 0.0f ? 1.0f : -1.0f;
}
