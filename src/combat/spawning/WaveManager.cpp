#include "combat/spawning/WaveManager.h"

#include "combat/spawning/WaveDataHandler.h"
#include "combat/spawning/WaveSpawnerScript.h"
#include "core/foundations/UtilityClass.h"

using engine::GameObject;

void WaveManager::Awake() {
    StartCoroutine(LoadServerWaveData("GameData/" + waveName));
}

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
    m_WaveList.assign(data->m_Waves.size(), {});
    for (size_t i = 0; i < data->m_Waves.size(); ++i) {
        const auto& record = data->m_Waves[i];
        GameObject* holder = GameObject::Create(record.m_WaveName);
        holder->SetLayer(engine::LayerMask::NameToLayer(record.m_Layer));
        holder->SetActive(false);
        holder->transform()->SetParent(transform(), true);
        auto* spawner = holder->AddComponent<WaveSpawnerScript>();
        spawner->m_IsPVPWave = true;
        spawner->m_Active = record.m_Active;
        spawner->m_SignalWhenExhausted = record.m_SignalWhenExhausted;
        spawner->m_MinimumSpawnProximity = record.m_MinimumSpawnProximity;
        for (const auto& src : record.m_WaveSpawnList) {
            WaveSpawnerScript::WaveSpawnInfo entry;
            entry.m_Active = src.m_Active;
            entry.m_Looping = src.m_Looping;
            entry.m_LoopTime = src.m_LoopTime;
            entry.m_WaitingToLoop = src.m_WaitingToLoop;
            entry.m_WaitToLoop = src.m_WaitToLoop;
            entry.m_WaveStartTime = src.m_WaveStartTime;
            entry.m_WaveTimer = src.m_WaveTimer;
            for (const auto& srcGroup : src.m_GroupSpawnList) {
                WaveSpawnerScript::GroupSpawnInfo group;
                group.m_SpawnPointFindByName = srcGroup.m_SpawnPointFindByName;
                group.m_SpawnPointFindByNameList = srcGroup.m_SpawnPointFindByNameList;
                group.m_SpawnOnGround = srcGroup.m_SpawnOnGround;
                group.m_HasSpawnedList.assign(srcGroup.m_SpawnTemplateList.size(), false);
                group.m_SpawnedList.assign(srcGroup.m_SpawnTemplateList.size(), {});
                for (const auto& name : srcGroup.m_SpawnTemplateList) {
                    auto* tmpl = GeneralUtils::UtilityClass::Load<GameObject>("Prefabs/GameObjects/" + name);
                    if (!tmpl) {
                        engine::Debug::LogError("You are trying to Resource Load Prefabs/GameObjects/" +
                                                name + " in your " + record.m_WaveName +
                                                " which is not availabe in Resource folder! ");
                        co_return;
                    }
                    group.m_SpawnTemplateList.emplace_back(tmpl);
                }
                entry.m_GroupSpawnList.push_back(std::move(group));
            }
            spawner->m_WaveSpawnList.push_back(std::move(entry));
        }
        spawner->PoolObjects();
        holder->SetActive(true);
        m_WaveList[i] = spawner;
    }
    for (size_t i = 0; i < data->m_Waves.size(); ++i) {
        if (!m_WaveList[i]) continue;
        std::vector<engine::Ref<WaveSpawnerScript>> followers;
        for (const auto& name : data->m_Waves[i].m_NextWaveSpawnerFindByNameList) {
            GameObject* gob = GameObject::Find(name);
            followers.emplace_back(gob ? gob->GetComponent<WaveSpawnerScript>() : nullptr);
        }
        m_WaveList[i]->m_NextWaveSpawnerList = std::move(followers);
    }
}

ENGINE_COMPONENT(WaveManager) {
    type.Field("waveName", &WaveManager::waveName)
        .Field("m_WaveDataFromServer", &WaveManager::m_WaveDataFromServer)
        .Field("m_WaveList", &WaveManager::m_WaveList);
}
