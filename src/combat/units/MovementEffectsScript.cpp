/*
 * Plays a dust effect while the object covers enough ground between two timed checks. Awake
 * creates the effect from its template, enabling starts the repeating check, and disabling cancels
 * it and stops the dust.
 */
#include "combat/units/MovementEffectsScript.h"

namespace {
constexpr float kCheckInterval = 2.5f;
// More than 0.5 units per 2.5 seconds counts as moving, an average above 0.2 units per second.
constexpr float kMovedDistance = 0.5f;
}  // namespace

void MovementEffectsScript::Awake() {
    if (!m_DustEffectTemplate) {
        SetEnabled(false);
        return;
    }
    m_DustEffectRef = engine::Instantiate(m_DustEffectTemplate.get(), transform()->position(),
                                          engine::Quaternion::identity());
    // Without a socket the effect stays where it was created and does not follow the vehicle.
    if (m_DustEffectRef && m_DustEffectSocketRef) {
        auto* dust = m_DustEffectRef->transform();
        dust->SetParent(m_DustEffectSocketRef->transform());
        dust->SetLocalPosition(engine::Vector3(0, 0, 0));
        dust->SetLocalRotation(engine::Quaternion::identity());
    }
}

void MovementEffectsScript::StopDust() {
    if (m_DustEffectRef) m_DustEffectRef->Stop();
}

void MovementEffectsScript::OnEnable() {
    StopDust();
    InvokeRepeating("CheckForMovement", kCheckInterval, kCheckInterval);
}

void MovementEffectsScript::OnDisable() {
    StopDust();
    CancelInvoke("CheckForMovement");
}

void MovementEffectsScript::CheckForMovement() {
    const engine::Vector3 position = transform()->position();
    const bool moved = (position - m_LastPos).magnitude() > kMovedDistance;
    if (m_DustEffectRef) {
        // The isPlaying tests keep Play and Stop to real changes, so running dust is not started
        // afresh at each check.
        if (moved && !m_DustEffectRef->isPlaying()) m_DustEffectRef->Play();
        if (!moved && m_DustEffectRef->isPlaying()) m_DustEffectRef->Stop();
    }
    m_LastPos = position;
}

ENGINE_COMPONENT(MovementEffectsScript) {
    type.Field("m_DustEffectTemplate", &MovementEffectsScript::m_DustEffectTemplate)
        .Field("m_DustEffectSocketRef", &MovementEffectsScript::m_DustEffectSocketRef)
        .Method("CheckForMovement", &MovementEffectsScript::CheckForMovement);
}
