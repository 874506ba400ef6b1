/*
 * Each frame multiplies a turn about the current forward axis, scaled by frame time, onto the
 * rotation.
 */
#include "rendering/rotate.h"

void rotate::Update() {
    const engine::Vector3 axis = transform()->forward();
    transform()->SetRotation(engine::Quaternion::AngleAxis(m_fSpeed * engine::Time::deltaTime(), axis) *
                             transform()->rotation());
}

ENGINE_COMPONENT(rotate) {
    type.Field("m_fSpeed", &rotate::m_fSpeed);
}
