#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "missions/MissionManagerScript.h"

class MissionHealthData;

/// Brings units into the level in waves: each entry, once its start time has come, takes one unit per group
/// per frame from the object pool at the group's spawn point, and holds back while a vehicle or soldier
/// stands there. When every entry has ended and its units are gone it switches its followers on, or announces
/// exhaustion.
class WaveSpawnerScript : public engine::MonoBehaviour {
public:
    enum class WaveSpawnerName : int { None = 0, WaveSpawner_Sabotage = 1, WaveSpawner_Reinforcements = 2 };

    struct GroupSpawnInfo {
        engine::Ref<engine::GameObject> m_SpawnPointRef;
        std::string m_SpawnPointFindByName;
        std::vector<std::string> m_SpawnPointFindByNameList;
        std::vector<engine::Ref<engine::GameObject>> m_SpawnTemplateList;
        bool m_SpawnOnGround = true;
        std::vector<bool> m_HasSpawnedList;
        std::vector<engine::Ref<engine::GameObject>> m_SpawnedList;

        static auto ContentFields() {
            return std::make_tuple(
                std::pair{"m_SpawnPointRef", &GroupSpawnInfo::m_SpawnPointRef},
                std::pair{"m_SpawnPointFindByName", &GroupSpawnInfo::m_SpawnPointFindByName},
                std::pair{"m_SpawnPointFindByNameList", &GroupSpawnInfo::m_SpawnPointFindByNameList},
                std::pair{"m_SpawnTemplateList", &GroupSpawnInfo::m_SpawnTemplateList},
                std::pair{"m_SpawnOnGround", &GroupSpawnInfo::m_SpawnOnGround});
        }
    };

    struct WaveSpawnInfo {
        bool m_Active = true;
        float m_WaveStartTime = 0.0f;
        bool m_Looping = false;
        float m_LoopTime = 0.0f;
        bool m_WaitToLoop = true;
        bool m_WaitingToLoop = false;
        float m_WaveTimer = 0.0f;
        std::vector<GroupSpawnInfo> m_GroupSpawnList;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Active", &WaveSpawnInfo::m_Active},
                                   std::pair{"m_WaveStartTime", &WaveSpawnInfo::m_WaveStartTime},
                                   std::pair{"m_Looping", &WaveSpawnInfo::m_Looping},
                                   std::pair{"m_LoopTime", &WaveSpawnInfo::m_LoopTime},
                                   std::pair{"m_WaitToLoop", &WaveSpawnInfo::m_WaitToLoop},
                                   std::pair{"m_WaitingToLoop", &WaveSpawnInfo::m_WaitingToLoop},
                                   std::pair{"m_WaveTimer", &WaveSpawnInfo::m_WaveTimer},
                                   std::pair{"m_GroupSpawnList", &WaveSpawnInfo::m_GroupSpawnList});
        }
    };

    bool m_Active = true;
    bool m_SignalWhenExhausted = false;
    float m_MinimumSpawnProximity = 10.0f;
    std::vector<engine::Ref<WaveSpawnerScript>> m_NextWaveSpawnerList;
    std::vector<WaveSpawnerName> m_NextWaveSpawnerFindByNameList;
    std::vector<WaveSpawnInfo> m_WaveSpawnList;
    engine::Ref<MissionHealthData> m_localHealthData;
    int m_OnGroundMask = 0;
    float m_InitialWaitTimer = 0.25f;
    bool m_IsPVPWave = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void PoolObjects();
    void Init();
    void DeactivateNextWaveSpawner();
    void OnReset();
    void OnSceneObjectDied(engine::GameObject* unit, engine::GameObject* killer);
    void OnMissionEnd(MissionManagerScript::MissionState endState);
    bool CheckForActiveSpawns(WaveSpawnInfo& entry);
    void ResetSpawns(WaveSpawnInfo& entry);
    void CheckForLoopingSpawn(WaveSpawnInfo& entry);

private:
    bool SpotBlocked(const engine::Vector3& position) const;
    engine::Quaternion HeadingAt(engine::GameObject* spawnPoint) const;
    void ApplyHealthTable(engine::GameObject* unit) const;
    void Subscribe();
    void Unsubscribe();
    bool m_SetUp = false;
    bool m_Subscribed = false;
};
