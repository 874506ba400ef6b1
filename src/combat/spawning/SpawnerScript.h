#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"

/// Every few seconds takes one unit from the pool at its own position, while fewer than a maximum live and
/// neither a vehicle nor the player's aircraft is near.
class SpawnerScript : public engine::Behaviour {
public:
    struct SpawnInfo {
        float m_MinRoundTime = 0.0f;
        float m_MaxRoundTime = 0.0f;
        engine::Ref<engine::GameObject> m_Template;
        int m_MaxActive = 3;
        int m_NumActive = 0;
        std::vector<engine::Ref<engine::GameObject>> m_ActiveList;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_MinRoundTime", &SpawnInfo::m_MinRoundTime},
                                   std::pair{"m_MaxRoundTime", &SpawnInfo::m_MaxRoundTime},
                                   std::pair{"m_Template", &SpawnInfo::m_Template},
                                   std::pair{"m_MaxActive", &SpawnInfo::m_MaxActive});
        }
    };

    float m_InitialSpawnTime = 1.0f;
    float m_SpawnUpdateTime = 2.5f;
    int m_MaxTotalActive = 5;
    int m_NumTotalActive = 0;
    std::vector<SpawnInfo> m_SpawnInfoList;
    float m_RoundStartTime = 0.0f;
    engine::Ref<engine::GameObject> m_PlayerGob;
    float m_MinDistToPlayer = 200.0f;
    int m_PathId = -1;
    engine::Ref<engine::GameObject> m_InitialPathNode;

    void Awake() override;
    void Start() override;
    void UpdateSpawner();
    void UpdateStats(engine::GameObject* spawned);
};
