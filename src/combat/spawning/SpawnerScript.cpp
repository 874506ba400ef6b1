/*
 * Runs a repeating check that brings in at most one pooled unit per call. Awake sizes the slot
 * list of each entry, Start notes the round's start time and begins the repeating call, and
 * UpdateSpawner recounts the live units, applies the limits shared by all entries and then tries
 * the entries in list order. The slots are the only record of what is alive, so they are refreshed
 * before any limit is read.
 */
#include "combat/spawning/SpawnerScript.h"

#include <cmath>

#include "combat/units/PathNodeManagerScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using engine::GameObject;

void SpawnerScript::Awake() {
    // The list gets one slot per allowed unit, three for a maximum of 3. The clamp keeps a
    // negative maximum from turning into a huge size_t.
    for (auto& info : m_SpawnInfoList)
        info.m_ActiveList.assign(static_cast<size_t>(std::max(0, info.m_MaxActive)), {});
    m_PlayerGob = GameObject::FindWithTag("Hovren");
}

void SpawnerScript::Start() {
    m_RoundStartTime = engine::Time::time();
    GameObject* previous = nullptr;
    GameObject* next = nullptr;
    PathNodeManagerScript::GetClosestPath(gameObject(), previous, next, m_PathId);
    m_InitialPathNode = previous;
    InvokeRepeating("UpdateSpawner", m_InitialSpawnTime, m_SpawnUpdateTime);
}

void SpawnerScript::UpdateSpawner() {
    m_NumTotalActive = 0;
    for (auto& info : m_SpawnInfoList) {
        info.m_NumActive = 0;
        for (auto& slot : info.m_ActiveList) {
            // A unit that has gone inactive gives its slot back here.
            if (slot && !slot->activeSelf()) slot = {};
            if (slot) ++info.m_NumActive;
        }
        m_NumTotalActive += info.m_NumActive;
    }
    if (m_NumTotalActive >= m_MaxTotalActive) return;
    const engine::Vector3 here = transform()->position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(here, 10.0f))
        if (c && c->gameObject()->CompareTag("Vehicle")) return;
    if (m_PlayerGob) {
        // Height is left out: a player 150 and 100 away on the two ground axes is about 180 away
        // and blocks a minimum of 200, however high it flies.
        const engine::Vector3 d = m_PlayerGob->transform()->position() - here;
        if (std::sqrt(d.x * d.x + d.z * d.z) < m_MinDistToPlayer) return;
    }
    const float elapsed = engine::Time::time() - m_RoundStartTime;
    for (auto& info : m_SpawnInfoList) {
        // The window includes its start and excludes its end, and an end of 0 or less means no
        // end. With 30 and 60 the entry is open at 30 seconds and closed at 60.
        const bool eligible = elapsed >= info.m_MinRoundTime &&
                              (info.m_MaxRoundTime <= 0.0f || elapsed < info.m_MaxRoundTime) &&
                              info.m_Template && info.m_NumActive < info.m_MaxActive;
        if (!eligible) continue;
        GameObject* unit = PoolManagerScript::FindPooledObject(
            info.m_Template.get(), here, transform()->rotation(), gameObject()->layer());
        // An empty result passes the turn to the next entry.
        if (!unit) continue;
        for (auto& slot : info.m_ActiveList)
            if (!slot) {
                slot = unit;
                break;
            }
        UpdateStats(unit);
        return;
    }
}

void SpawnerScript::UpdateStats(GameObject* spawned) {
    // Enemy spawns count as enemies and allied spawns as allies.
    if (spawned->layer() == 16) {
        MessageManagerScript::IncStatEvent("EnemiesSpawned", 1.0f);
        if (auto name = TypeInfoScript::UnitNameOf(spawned))
            MessageManagerScript::IncStatEvent(*name + "EnemiesSpawned", 1.0f);
    } else if (spawned->layer() == 15) {
        MessageManagerScript::IncStatEvent("AlliesSpawned", 1.0f);
    }
}

ENGINE_COMPONENT(SpawnerScript) {
    type.Field("m_InitialSpawnTime", &SpawnerScript::m_InitialSpawnTime)
        .Field("m_SpawnUpdateTime", &SpawnerScript::m_SpawnUpdateTime)
        .Field("m_MaxTotalActive", &SpawnerScript::m_MaxTotalActive)
        .Field("m_SpawnInfoList", &SpawnerScript::m_SpawnInfoList)
        .Field("m_MinDistToPlayer", &SpawnerScript::m_MinDistToPlayer)
        .Field("m_PathId", &SpawnerScript::m_PathId)
        .Method("UpdateSpawner", &SpawnerScript::UpdateSpawner);
}
