#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/spawning/WaveDataHandler.h"
#include "combat/spawning/WaveEntry.h"
#include "core/shared/MissionState.h"
#include "engine/Engine.h"

class MissionHealthData;
class PVPWaveSpawnerScript;

/// Brings units into the level in waves: each entry, once its start time has come, takes one unit per group
/// per frame from the object pool at the group's spawn point, and holds back while a vehicle or soldier
/// stands there. When every entry has ended and its units are gone it switches its followers on, or announces
/// exhaustion.
class WaveSpawnerScript : public engine::Behaviour {
public:
    using WaveSpawnerName = WaveDataHandler::WaveSpawnerName;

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

    using WaveSpawnInfo = WaveEntry<GroupSpawnInfo>;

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
    /// Asset of the set-up from a PvP wave-spawner asset.
    engine::Ref<PVPWaveSpawnerScript> ServerInfo;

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
    void OnMissionEnd(MissionState endState);
    bool CheckForActiveSpawns(WaveSpawnInfo& entry);
    void ResetSpawns(WaveSpawnInfo& entry);
    void CheckForLoopingSpawn(WaveSpawnInfo& entry);

    /// Set-up from the PvP wave-spawner asset at `path`; the spawner's object goes when it stays absent.
    engine::Routine LoadServerWaveData(std::string path);
    /// Copies the asset's entries (templates from "Prefabs/Soldiers/") and settings; false when a template
    /// does not load.
    bool PopulateSpawnData();
    /// Finds the followers by the asset's names.
    void PopulateNextSpawnData();

    /// Appends spawner entries built from wave-set entries, each template loaded from `folder` + name. Stops
    /// at the first template that does not load, naming it in `missingTemplate`, and returns false.
    static bool CopyEntries(const std::vector<WaveDataHandler::WaveSpawnInfo>& from,
                            const std::string& folder, std::vector<WaveSpawnInfo>& to,
                            std::string& missingTemplate);
    /// The spawners of the scene objects of these names, an empty entry where either is missing.
    static std::vector<engine::Ref<WaveSpawnerScript>> FindSpawners(const std::vector<std::string>& names);

private:
    bool SpotBlocked(const engine::Vector3& position) const;
    engine::Quaternion HeadingAt(engine::GameObject* spawnPoint) const;
    void ApplyHealthTable(engine::GameObject* unit) const;
    void Subscribe();
    void Unsubscribe();
    bool m_SetUp = false;
    bool m_Subscribed = false;
};
