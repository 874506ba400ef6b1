/*
 * Places the object at an offset from the active camera in LateUpdate, after regular updates have
 * moved things. The main camera is followed while it is enabled or when no cinematic camera
 * exists.
 */
#include "rendering/MoveRainWithCam.h"

void MoveRainWithCam::Start() {
    if (auto* main = engine::GameObject::FindWithTag("MainCamera"))
        m_MainCamera = main->GetComponent<engine::Camera>();
}

void MoveRainWithCam::LateUpdate() {
    if (!m_MainCamera) return;
    // Searched again each frame until found, so a cinematic camera created later is still picked
    // up.
    if (!m_CinematicCamera) m_CinematicCamera = engine::GameObject::Find("CinematicCamera");
    const engine::Transform* followed = (!m_CinematicCamera || m_MainCamera->enabled())
                                            ? m_MainCamera->transform()
                                            : m_CinematicCamera->transform();
    engine::Transform* self = transform();
    // Moving keeps the turn: one world rotation serves the offset's axes and the angles kept.
    const engine::Quaternion turn = self->rotation();
    // The offset runs along this object's own axes, so angles copied below also swing the offset
    // on the next frame.
    self->SetPosition(followed->position() + turn * engine::Vector3::up() * m_vOffset.y +
                      turn * engine::Vector3::forward() * m_vOffset.z +
                      turn * engine::Vector3::right() * m_vOffset.x);
    const engine::Vector3 own = turn.eulerAngles();
    const engine::Vector3 theirs = followed->eulerAngles();
    // Each flag picks one axis: with only y set, the object takes the camera's heading and keeps
    // its own pitch and roll.
    self->SetEulerAngles(engine::Vector3(x ? theirs.x : own.x, y ? theirs.y : own.y, z ? theirs.z : own.z));
}

ENGINE_COMPONENT(MoveRainWithCam) {
    type.Field("m_vOffset", &MoveRainWithCam::m_vOffset)
        .Field("x", &MoveRainWithCam::x)
        .Field("y", &MoveRainWithCam::y)
        .Field("z", &MoveRainWithCam::z);
}
