/*
 * Recolours a particle system when the player's thermal view goes on or off. Awake saves the
 * system's start colour before subscribing to the two hub events, and both handlers go through
 * Recolour, which does nothing without a particle system.
 */
#include "combat/units/FlirParticleColorScript.h"

#include "core/events/MessageManagerScript.h"

void FlirParticleColorScript::Awake() {
    m_ParticleSystem = GetComponent<engine::ParticleSystem>();
    if (m_ParticleSystem) ParticleDefaultColor = m_ParticleSystem->startColor();
    MessageManagerScript::PlayerFLIROnEventList.Subscribe(this, &FlirParticleColorScript::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Subscribe(this, &FlirParticleColorScript::OnFlirOff);
}

void FlirParticleColorScript::OnDestroy() {
    // Puts the default colour back while the particle system reference is still held, then ends
    // both subscriptions so the hub keeps no handler for a destroyed object.
    OnFlirOff();
    MessageManagerScript::PlayerFLIROnEventList.Unsubscribe(this, &FlirParticleColorScript::OnFlirOn);
    MessageManagerScript::PlayerFLIROffEventList.Unsubscribe(this, &FlirParticleColorScript::OnFlirOff);
}

void FlirParticleColorScript::Recolour(const engine::Color& color) {
    if (!m_ParticleSystem) return;
    m_ParticleSystem->SetStartColor(color);
    // The start colour applies to particles emitted from now on, so those already alive are
    // rewritten one by one.
    std::vector<engine::ParticleSystem::Particle> particles;
    const int count = m_ParticleSystem->GetParticles(particles);
    for (auto& particle : particles) particle.startColor = color;
    m_ParticleSystem->SetParticles(particles, count);
}

ENGINE_COMPONENT(FlirParticleColorScript) {
    type.Field("ParticleFLIRColor", &FlirParticleColorScript::ParticleFLIRColor);
}
