/*
 * Emits a burst of particles when the simulated water rises above this object, then holds off
 * until m_fSpawnDelay seconds have built up. m_bEmit is the latch between the two states and
 * m_fTime the clock that reopens it. Both start so that, with the default delay of 2, the first
 * Update only rearms the emitter.
 */
#include "rendering/OceanParticleController.h"

void OceanParticleController::Start() {
    m_Particles = GetComponent<engine::ParticleSystem>();
}

void OceanParticleController::Update() {
    if (!waterSimulator) return;
    if (!m_bEmit) {
        engine::Vector2 uv;
        const float h = waterSimulator->CalcOffsets(uv, transform()->position()).y;
        // A surface at 3.0 over an object at 2.5 gives 0.5 and fires; a level or lower surface
        // leaves the latch open for the next frame.
        if (h - transform()->position().y <= 0.0f) return;
        engine::Debug::Log("Emitting");
        if (m_Particles) m_Particles->Emit(100);
        m_bEmit = true;
    }
    m_fTime += engine::Time::deltaTime();
    if (m_fTime >= m_fSpawnDelay) {
        m_fTime = 0.0f;
        m_bEmit = false;
    }
}

ENGINE_COMPONENT(OceanParticleController) {
    type.Field("waterSimulator", &OceanParticleController::waterSimulator)
        .Field("m_fSpawnDelay", &OceanParticleController::m_fSpawnDelay);
}
