#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/spawning/WaveDataHandler.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Routine.h"

/// A PvP wave-spawner asset: one spawner's description, with the fields of a wave-set record.
class PVPWaveSpawnerScript : public engine::DataAsset {
public:
    using WaveSpawnerName = WaveDataHandler::WaveSpawnerName;
    using GroupSpawnInfo = WaveDataHandler::GroupSpawnInfo;
    using WaveSpawnInfo = WaveDataHandler::WaveSpawnInfo;

    bool m_Active = true;
    bool m_SignalWhenExhausted = false;
    float m_MinimumSpawnProximity = 10.0f;
    std::vector<std::string> m_NextWaveSpawnerFindByNameList;
    std::vector<WaveSpawnInfo> m_WaveSpawnList;
    int m_OnGroundMask = 0;
    float m_InitialWaitTimer = 0.25f;

    /// Waits one frame and ends (started on a host behaviour).
    engine::Routine dothids();
};
