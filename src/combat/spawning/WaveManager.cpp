/*
 * Loads a wave set and turns each of its records into a child object with a configured
 * WaveSpawnerScript. Awake starts the loading routine, which keeps the asset and then starts
 * PopulateWaveData. That builds all spawners in one go, without yielding, and links the followers
 * last.
 */
#include "combat/spawning/WaveManager.h"

#include "combat/spawning/WaveDataHandler.h"
#include "combat/spawning/WaveSpawnerScript.h"
#include "core/foundations/UtilityClass.h"

using engine::GameObject;

void WaveManager::Awake() {
    StartCoroutine(LoadServerWaveData("GameData/" + waveName));
}

// The path is taken by value because the routine goes on after Awake has returned and its
// temporary string is gone.
engine::Routine WaveManager::LoadServerWaveData(std::string path) {
    auto* data = GeneralUtils::UtilityClass::Load<WaveDataHandler>(path);
    int failedChecks = 0;
    while (!data) {
        // A missing wave set removes the manager on its third check; the load itself is not retried.
        if (++failedChecks >= 3) {
            engine::Object::Destroy(gameObject());
            co_return;
        }
        co_await engine::NextFrame{};
    }
    m_WaveDataFromServer = data;
    co_await engine::NextFrame{};
    StartCoroutine(PopulateWaveData());
}

engine::Routine WaveManager::PopulateWaveData() {
    WaveDataHandler* data = m_WaveDataFromServer.get();
    if (!data) co_return;
    // Sized up front so that index i means the same wave in both lists.
    m_WaveList.assign(data->m_Waves.size(), {});
    for (size_t i = 0; i < data->m_Waves.size(); ++i) {
        const auto& record = data->m_Waves[i];
        GameObject* holder = GameObject::Create(record.m_WaveName);
        holder->SetLayer(engine::LayerMask::NameToLayer(record.m_Layer));
        // Kept inactive until the spawner is filled and pooled.
        holder->SetActive(false);
        holder->transform()->SetParent(transform(), true);
        auto* spawner = holder->AddComponent<WaveSpawnerScript>();
        // Makes the spawner's Awake skip pooling, which is done explicitly below once the entries
        // are there.
        spawner->m_IsPVPWave = true;
        spawner->m_Active = record.m_Active;
        spawner->m_SignalWhenExhausted = record.m_SignalWhenExhausted;
        spawner->m_MinimumSpawnProximity = record.m_MinimumSpawnProximity;
        std::string missing;
        // One template that cannot be loaded ends the whole build; spawners finished before it
        // stay, but no followers are linked.
        if (!WaveSpawnerScript::CopyEntries(record.m_WaveSpawnList, "Prefabs/GameObjects/",
                                            spawner->m_WaveSpawnList, missing)) {
            engine::Debug::LogError("You are trying to Resource Load Prefabs/GameObjects/" + missing +
                                    " in your " + record.m_WaveName +
                                    " which is not availabe in Resource folder! ");
            co_return;
        }
        // Needs the copied entries, and subscribes the spawner, so the OnEnable that follows does
        // not subscribe again.
        spawner->PoolObjects();
        holder->SetActive(true);
        m_WaveList[i] = spawner;
    }
    // A second loop, because a wave may name a follower that is built after it.
    for (size_t i = 0; i < data->m_Waves.size(); ++i)
        if (m_WaveList[i])
            m_WaveList[i]->m_NextWaveSpawnerList =
                WaveSpawnerScript::FindSpawners(data->m_Waves[i].m_NextWaveSpawnerFindByNameList);
}

ENGINE_COMPONENT(WaveManager) {
    type.Field("waveName", &WaveManager::waveName)
        .Field("m_WaveDataFromServer", &WaveManager::m_WaveDataFromServer)
        .Field("m_WaveList", &WaveManager::m_WaveList);
}
