/*
 * Ties the wave-spawner asset's fields to their names and supplies a coroutine that ends after one
 * frame.
 */
#include "pvp/PVPWaveSpawnerScript.h"

#include "engine/Engine.h"

engine::Routine PVPWaveSpawnerScript::dothids() {
    co_await engine::NextFrame{};
}

// Each string names the member beside it; a new member needs its own entry here to be registered.
ENGINE_COMPONENT(PVPWaveSpawnerScript) {
    type.Field("m_Active", &PVPWaveSpawnerScript::m_Active)
        .Field("m_SignalWhenExhausted", &PVPWaveSpawnerScript::m_SignalWhenExhausted)
        .Field("m_MinimumSpawnProximity", &PVPWaveSpawnerScript::m_MinimumSpawnProximity)
        .Field("m_NextWaveSpawnerFindByNameList", &PVPWaveSpawnerScript::m_NextWaveSpawnerFindByNameList)
        .Field("m_WaveSpawnList", &PVPWaveSpawnerScript::m_WaveSpawnList)
        .Field("m_OnGroundMask", &PVPWaveSpawnerScript::m_OnGroundMask)
        .Field("m_InitialWaitTimer", &PVPWaveSpawnerScript::m_InitialWaitTimer);
}
