/*
 * Plays a ripple through shader values: a trigger hit stores its position and strength, then
 * Update sweeps _CollisionTime from m_fMinHitTime to m_fMaxHitTime and sets the strength back to
 * 0. The values go to the shared material, so other renderers that use it show the ripple too.
 */
#include "combat/special/ShieldCollisionNotifier.h"

#include "engine/math/Vector4.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"

void ShieldCollisionNotifier::Start() {
    m_shieldRenderer = GetComponent<engine::MeshRenderer>();
}

void ShieldCollisionNotifier::OnTriggerEnter(engine::Collider* other) {
    StopAllCoroutines();
    // The position of the other object is taken as the impact, not the exact point of contact.
    m_vHitLoc = other ? other->transform()->position() : engine::Vector3::zero();
    m_fHitTime = m_fMinHitTime;
    m_bIsHit = true;
    if (m_shieldRenderer)
        if (auto* mat = m_shieldRenderer->sharedMaterial()) {
            mat->SetFloat("_CollisionMult", m_fEffectInfluence);
            mat->SetVector("_ImpactPos", engine::Vector4(m_vHitLoc.x, m_vHitLoc.y, m_vHitLoc.z, 0));
        }
}

void ShieldCollisionNotifier::Update() {
    if (!m_bIsHit) return;
    engine::Material* mat = m_shieldRenderer ? m_shieldRenderer->sharedMaterial() : nullptr;
    // With frames of 0.1 s and a speed of 10 the values written run from -3 to 2 in steps of 1,
    // and the next frame ends the ripple.
    if (m_fHitTime < m_fMaxHitTime) {
        if (mat) mat->SetFloat("_CollisionTime", m_fHitTime);
        m_fHitTime += engine::Time::deltaTime() * m_fEffectSpeed;
    } else {
        m_fHitTime = m_fMinHitTime;
        m_bIsHit = false;
        if (mat) {
            mat->SetFloat("_CollisionTime", m_fMinHitTime);
            mat->SetFloat("_CollisionMult", 0.0f);
        }
    }
}

ENGINE_COMPONENT(ShieldCollisionNotifier) {
    type.Field("m_fEffectSpeed", &ShieldCollisionNotifier::m_fEffectSpeed)
        .Field("m_fEffectInfluence", &ShieldCollisionNotifier::m_fEffectInfluence);
}
