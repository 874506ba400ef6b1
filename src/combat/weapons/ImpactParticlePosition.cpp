/*
 * Creates the effect as a child of the shot and moves it to m_TargetPos each frame, since as a
 * child it would otherwise travel along. Without a ProjectileScript on the object it does just
 * that.
 */
#include "combat/weapons/ImpactParticlePosition.h"

#include "combat/weapons/ProjectileScript.h"

void ImpactParticlePosition::Start() {
    if (!ParticleEffect) return;
    ParticleInstance = engine::Instantiate(ParticleEffect.get(), transform()->position(),
                                           engine::Quaternion::identity(), transform());
}

void ImpactParticlePosition::Update() {
    if (!ParticleInstance) return;
    if (auto* shot = GetComponent<ProjectileScript>())
        ParticleInstance->transform()->SetPosition(shot->m_TargetPos);
}

ENGINE_COMPONENT(ImpactParticlePosition) {
    type.Field("ParticleEffect", &ImpactParticlePosition::ParticleEffect)
        .Field("ParticleInstance", &ImpactParticlePosition::ParticleInstance);
}
