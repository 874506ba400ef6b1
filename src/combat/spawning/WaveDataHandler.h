/*
 * Describes waves purely by name, so the asset holds no object references. WaveManager turns each
 * WaveSpawnData into an object with a spawner, loads the named templates and links the followers.
 * The order of m_Waves matters, since the built spawners are kept under the same indexes.
 */
#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/spawning/WaveEntry.h"
#include "engine/content/DataAsset.h"

/// A wave set: the description of every wave spawner a level's wave manager builds, in build order.
class WaveDataHandler : public engine::DataAsset {
public:
    enum class WaveSpawnerName : int { None = 0, WaveSpawner_Sabotage = 1, WaveSpawner_Reinforcements = 2 };

    struct GroupSpawnInfo {
        std::string m_SpawnPointFindByName;
        // When not empty, one of these names is drawn at random and replaces the single name
        // above.
        std::vector<std::string> m_SpawnPointFindByNameList;
        // One unit per name, spawned in list order; a name listed twice gives two units.
        std::vector<std::string> m_SpawnTemplateList;
        bool m_SpawnOnGround = true;

        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"m_SpawnPointFindByName", &GroupSpawnInfo::m_SpawnPointFindByName},
                std::pair{"m_SpawnPointFindByNameList", &GroupSpawnInfo::m_SpawnPointFindByNameList},
                std::pair{"m_SpawnTemplateList", &GroupSpawnInfo::m_SpawnTemplateList},
                std::pair{"m_SpawnOnGround", &GroupSpawnInfo::m_SpawnOnGround});
        }
    };

    using WaveSpawnInfo = WaveEntry<GroupSpawnInfo>;

    struct WaveSpawnData {
        // Becomes the name of the built object, and is therefore the name other waves use to list
        // this one as a follower.
        std::string m_WaveName;
        std::string m_Layer;
        bool m_Active = true;
        bool m_SignalWhenExhausted = false;
        // Radius around the spawn point that must be free of ground units before one is spawned.
        float m_MinimumSpawnProximity = 10.0f;
        // Object names of the spawners to switch on once this wave is exhausted. They are resolved
        // after the whole set is built, so they may name later waves.
        std::vector<std::string> m_NextWaveSpawnerFindByNameList;
        std::vector<WaveSpawnInfo> m_WaveSpawnList;
        int m_OnGroundMask = 0;
        float m_InitialWaitTimer = 0.25f;

        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"m_WaveName", &WaveSpawnData::m_WaveName},
                std::pair{"m_Layer", &WaveSpawnData::m_Layer},
                std::pair{"m_Active", &WaveSpawnData::m_Active},
                std::pair{"m_SignalWhenExhausted", &WaveSpawnData::m_SignalWhenExhausted},
                std::pair{"m_MinimumSpawnProximity", &WaveSpawnData::m_MinimumSpawnProximity},
                std::pair{"m_NextWaveSpawnerFindByNameList", &WaveSpawnData::m_NextWaveSpawnerFindByNameList},
                std::pair{"m_WaveSpawnList", &WaveSpawnData::m_WaveSpawnList},
                std::pair{"m_OnGroundMask", &WaveSpawnData::m_OnGroundMask},
                std::pair{"m_InitialWaitTimer", &WaveSpawnData::m_InitialWaitTimer});
        }
    };

    std::vector<WaveSpawnData> m_Waves;
};
