/*
 * Counts curLoopTime down and, when it runs out, emits one particle with its sound and reloads the
 * time from m_LoopTime. Start loads it as well, so the first alert comes one interval after the
 * start, not at once.
 */
#include "combat/special/RadarJamEffects.h"

#include "audio/GameSoundScript.h"
#include "engine/particles/ParticleSystem.h"

void RadarJamEffects::OnEnable() {
    canPlay = true;
}

void RadarJamEffects::OnDisable() {
    canPlay = false;
}

void RadarJamEffects::Start() {
    canPlay = true;
    curLoopTime = m_LoopTime;
}

void RadarJamEffects::Update() {
    if (m_LoopTime <= 0.0f || !canPlay) return;
    // Counted down by the physics step length, not the frame time.
    if (curLoopTime > 0.0f) curLoopTime -= engine::Time::fixedDeltaTime();
    if (curLoopTime > 0.0f) return;
    // Without a particle system there is no sound either, yet the countdown restarts.
    if (auto* particles = GetComponent<engine::ParticleSystem>()) {
        if (alertSoundScript) alertSoundScript->PlaySound();
        particles->Emit(1);
    }
    curLoopTime = m_LoopTime;
}

ENGINE_COMPONENT(RadarJamEffects) {
    type.Field("m_LoopTime", &RadarJamEffects::m_LoopTime)
        .Field("alertSoundScript", &RadarJamEffects::alertSoundScript);
}
