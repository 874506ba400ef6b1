/*
 * Runs timed waves of pooled units and switches on follower spawners when they are used up.
 * PoolObjects must run before units can appear: it resets the slots, fills the pool, subscribes to
 * events and resolves the spawn points. Update then advances each active entry, and
 * CheckForLoopingSpawn decides whether a fully spawned entry ends or repeats. Two parallel lists
 * per group carry the state: m_HasSpawnedList says which templates were used in this round,
 * m_SpawnedList which of their units still live.
 */
#include "combat/spawning/WaveSpawnerScript.h"

#include <algorithm>

#include "combat/units/HealthScript.h"
#include "combat/units/PathNodeManagerScript.h"
#include "combat/units/PathNodeScript.h"
#include "combat/weapons/PoolManagerScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/foundations/UtilityClass.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "missions/MissionHealthData.h"
#include "missions/MissionManagerScript.h"
#include "pvp/PVPWaveSpawnerScript.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {
bool IsGroundUnit(const GameObject* gob) {
    return gob && (gob->CompareTag("Vehicle") || gob->CompareTag("Soldier"));
}
}  // namespace

// A PvP wave is filled by code after it is created, so whoever fills it calls PoolObjects.
void WaveSpawnerScript::Awake() {
    if (!m_IsPVPWave) PoolObjects();
}

// Calling it again is allowed but starts every group over, since all slots are cleared.
void WaveSpawnerScript::PoolObjects() {
    for (auto& entry : m_WaveSpawnList)
        for (auto& group : entry.m_GroupSpawnList) {
            // Both slot lists must be as long as the template list, because Update uses one index
            // for all three.
            const size_t n = group.m_SpawnTemplateList.size();
            group.m_HasSpawnedList.assign(n, false);
            group.m_SpawnedList.assign(n, {});
            for (auto& tmpl : group.m_SpawnTemplateList)
                PoolManagerScript::PrefillObjectsIntoPool(tmpl.get(), 1, true);
        }
    m_OnGroundMask = engine::LayerMask::GetMask({"Ground"});
    // Subscribing twice would double every death and the mission end.
    Unsubscribe();
    Subscribe();
    // From now on OnEnable may subscribe; before this point it leaves that to PoolObjects.
    m_SetUp = true;
    Init();
}

void WaveSpawnerScript::Init() {
    for (auto& entry : m_WaveSpawnList)
        for (auto& group : entry.m_GroupSpawnList) {
            // The random pick is made here once, not per spawn, so a group keeps its point for all
            // its units and loops.
            if (!group.m_SpawnPointFindByNameList.empty()) {
                const int pick =
                    engine::Random::Range(0, static_cast<int>(group.m_SpawnPointFindByNameList.size()));
                group.m_SpawnPointFindByName = group.m_SpawnPointFindByNameList[static_cast<size_t>(pick)];
            }
            // If no object has that name, a reference set earlier stays in use.
            if (!group.m_SpawnPointFindByName.empty())
                if (GameObject* point = GameObject::Find(group.m_SpawnPointFindByName))
                    group.m_SpawnPointRef = point;
        }
}

void WaveSpawnerScript::OnEnable() {
    // The short delay leaves time for the follower list to be filled after this spawner is
    // switched on, as WaveManager does.
    Invoke("DeactivateNextWaveSpawner", 0.1f);
    // A spawner switched on again (a follower, or after a trigger) must hear deaths and the mission end
    // again.
    if (m_SetUp && !m_Subscribed) Subscribe();
}

void WaveSpawnerScript::OnDisable() {
    Unsubscribe();
}

void WaveSpawnerScript::Subscribe() {
    MessageManagerScript::SceneObjectDiedEventList.Subscribe(this, &WaveSpawnerScript::OnSceneObjectDied);
    MessageManagerScript::MissionEndEventList.Subscribe(this, &WaveSpawnerScript::OnMissionEnd);
    m_Subscribed = true;
}

void WaveSpawnerScript::OnDestroy() {
    Unsubscribe();
}

void WaveSpawnerScript::Unsubscribe() {
    MessageManagerScript::SceneObjectDiedEventList.Unsubscribe(this, &WaveSpawnerScript::OnSceneObjectDied);
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, &WaveSpawnerScript::OnMissionEnd);
    m_Subscribed = false;
}

// Followers begin switched off and wait until Update finds this spawner exhausted.
void WaveSpawnerScript::DeactivateNextWaveSpawner() {
    for (auto& next : m_NextWaveSpawnerList)
        if (next) next->gameObject()->SetActive(false);
}

void WaveSpawnerScript::OnReset() {
    for (auto& entry : m_WaveSpawnList) {
        for (auto& group : entry.m_GroupSpawnList) {
            std::fill(group.m_SpawnedList.begin(), group.m_SpawnedList.end(), engine::Ref<GameObject>{});
            std::fill(group.m_HasSpawnedList.begin(), group.m_HasSpawnedList.end(), false);
        }
        entry.m_Active = true;
    }
    m_Active = true;
}

// Only the live reference is dropped. The template still counts as spawned, so a death does not
// bring a replacement; that takes a new loop.
void WaveSpawnerScript::OnSceneObjectDied(GameObject* unit, GameObject* /*killer*/) {
    for (auto& entry : m_WaveSpawnList)
        for (auto& group : entry.m_GroupSpawnList)
            for (auto& slot : group.m_SpawnedList)
                if (slot.get() == unit) slot = {};
}

// Ends all entries and disables the component, so no unit spawns and no follower is switched on
// after the mission end.
void WaveSpawnerScript::OnMissionEnd(MissionManagerScript::MissionState /*endState*/) {
    for (auto& entry : m_WaveSpawnList) entry.m_Active = false;
    SetEnabled(false);
}

// Tells whether any unit of the entry is still active, and on the way drops units that went
// inactive without a death event.
bool WaveSpawnerScript::CheckForActiveSpawns(WaveSpawnInfo& entry) {
    bool live = false;
    for (auto& group : entry.m_GroupSpawnList)
        for (auto& slot : group.m_SpawnedList) {
            if (!slot) continue;
            if (!slot->activeSelf()) {
                slot = {};
                continue;
            }
            live = true;
            // Leaves only this group; the following groups are still looked through.
            break;
        }
    return live;
}

// Makes every template available again but keeps the live references, so units of the last round
// are still known until their slots are refilled.
void WaveSpawnerScript::ResetSpawns(WaveSpawnInfo& entry) {
    for (auto& group : entry.m_GroupSpawnList)
        std::fill(group.m_HasSpawnedList.begin(), group.m_HasSpawnedList.end(), false);
}

// Called when an entry had nothing left to spawn. A looping entry passes through here twice per
// round: first to start the pause, then, when the pause is over, to free the slots. With a loop
// time of 20 the second visit comes 20 seconds after the first.
void WaveSpawnerScript::CheckForLoopingSpawn(WaveSpawnInfo& entry) {
    if (entry.m_WaitingToLoop) {
        // The timer stays at its limit meanwhile, so this is asked again on each update until the
        // last unit is gone.
        if (entry.m_WaitToLoop && CheckForActiveSpawns(entry)) return;
        entry.m_WaitingToLoop = false;
        ResetSpawns(entry);
    } else if (entry.m_Looping) {
        entry.m_WaitingToLoop = true;
        entry.m_WaveTimer = 0.0f;
        // Replaces the original start time for good; from the second round on only the loop time
        // counts.
        entry.m_WaveStartTime = entry.m_LoopTime;
    } else {
        entry.m_Active = false;
    }
}

// Blocked means a vehicle or soldier within the minimum proximity, or one up to 10 units straight
// below, which covers points placed above the ground.
bool WaveSpawnerScript::SpotBlocked(const Vector3& position) const {
    for (engine::Collider* c : engine::Physics::OverlapSphere(position, m_MinimumSpawnProximity))
        if (c && IsGroundUnit(c->gameObject())) return true;
    for (const auto& hit : engine::Physics::RaycastAll(position, Vector3::down(), 10.0f))
        if (hit.collider() && IsGroundUnit(hit.collider()->gameObject())) return true;
    return false;
}

// Faces a unit along the path: towards the next node if the point is itself a path node, else
// towards the node the path manager returns as previous. Without a target the point's own rotation
// is used.
Quaternion WaveSpawnerScript::HeadingAt(GameObject* spawnPoint) const {
    engine::Transform* t = spawnPoint->transform();
    GameObject* aim = nullptr;
    if (auto* node = spawnPoint->GetComponent<PathNodeScript>()) {
        aim = node->m_NextPathNode.get();
    } else {
        GameObject* previous = nullptr;
        GameObject* next = nullptr;
        PathNodeManagerScript::GetClosestPath(spawnPoint, previous, next, -1);
        aim = previous;
    }
    if (!aim) return t->rotation();
    const Vector3 dir = aim->transform()->position() - t->position();
    // A squared length under 1e-8 means the two are less than 0.0001 apart, which gives no usable
    // direction to look in.
    if (dir.sqrMagnitude() < 1e-8f) return t->rotation();
    return Quaternion::LookRotation(dir);
}

// Overrides the health of a freshly spawned unit if it has both a health and a type component on
// its own object. Without a table or a positive matching row the health stays as it is, and the
// last matching row wins.
void WaveSpawnerScript::ApplyHealthTable(GameObject* unit) const {
    if (!m_localHealthData) return;
    auto* health = unit->GetComponent<HealthScript>();
    if (!health) return;
    auto* typeInfo = unit->GetComponent<TypeInfoScript>();
    if (!typeInfo) return;
    const std::string& name = typeInfo->m_unitName;
    // Layer 16 reads the enemy rows; every other layer reads the ally rows.
    const auto& rows =
        unit->layer() == 16 ? m_localHealthData->m_enemyHealthData : m_localHealthData->m_allyHealthData;
    for (const auto& row : rows)
        if (row.m_unitName == name && row.m_healthValues > 0.0f) {
            health->m_Health = row.m_healthValues;
            health->m_HealthMax = row.m_healthValues;
        }
}

void WaveSpawnerScript::Update() {
    if (!m_Active) return;
    const float dt = engine::Time::deltaTime();
    // Counts down to 0 and stays there, so the wait happens once and not before each wave.
    m_InitialWaitTimer = std::max(0.0f, m_InitialWaitTimer - dt);
    if (m_InitialWaitTimer > 0.0f) return;

    // Set to false by any entry that was active at the start of this pass, so an entry that ends
    // below is noticed on the next update.
    bool allEnded = true;
    for (auto& entry : m_WaveSpawnList) {
        if (!entry.m_Active) continue;
        allEnded = false;
        entry.m_WaveTimer += dt;
        if (entry.m_WaveTimer < entry.m_WaveStartTime) continue;
        // Held at the limit so that time does not pile up while slots are being filled, and so
        // that the step back below is a full second.
        entry.m_WaveTimer = entry.m_WaveStartTime;
        // Stays false only if no group had anything left to try; then the entry is finished for
        // this round. A group without a spawn point does not hold the entry open.
        bool acted = false;
        for (auto& group : entry.m_GroupSpawnList) {
            GameObject* point = group.m_SpawnPointRef.get();
            if (!point) continue;
            // The first unused template is next, so each group brings in at most one unit per
            // update and three templates need at least three updates.
            auto free = std::find(group.m_HasSpawnedList.begin(), group.m_HasSpawnedList.end(), false);
            if (free == group.m_HasSpawnedList.end()) continue;
            const size_t slot = static_cast<size_t>(free - group.m_HasSpawnedList.begin());
            const Vector3 position = point->transform()->position();
            if (SpotBlocked(position)) {
                // Puts the whole entry off by a second: with a start time of 5 the timer falls to
                // 4. Each blocked group takes off another second, so two give 3.
                entry.m_WaveTimer -= 1.0f;
                acted = true;
                continue;
            }
            GameObject* tmpl =
                slot < group.m_SpawnTemplateList.size() ? group.m_SpawnTemplateList[slot].get() : nullptr;
            GameObject* unit = tmpl ? PoolManagerScript::FindPooledObject(tmpl, position, HeadingAt(point),
                                                                          gameObject()->layer())
                                    : nullptr;
            if (!unit) {
                // Nothing came from the pool, so the slot stays unused, the entry stays open and
                // the same slot is tried on the next update.
                acted = true;
                continue;
            }
            ApplyHealthTable(unit);
            group.m_HasSpawnedList[slot] = true;
            if (slot < group.m_SpawnedList.size()) group.m_SpawnedList[slot] = unit;
            acted = true;
        }
        if (!acted) CheckForLoopingSpawn(entry);
    }
    if (!allEnded) return;
    // Exhausted means that all entries have ended and none of their units is still active. A
    // spawner with no entries gets here as soon as its initial wait is over.
    for (auto& entry : m_WaveSpawnList)
        if (CheckForActiveSpawns(entry)) return;
    bool signal = m_SignalWhenExhausted;
    for (auto& next : m_NextWaveSpawnerList)
        if (next && !next->gameObject()->activeSelf()) {
            next->gameObject()->SetActive(true);
            signal = false;
        }
    if (signal) {
        MessageManagerScript::NamedEvent("OnSpawnsExhausted",
                                         engine::LayerMask::LayerToName(gameObject()->layer()));
        // Cleared so that the event is sent once, although this part is reached on every later
        // update.
        m_SignalWhenExhausted = false;
    }
}

// Turns named entries into spawnable ones by loading each template from the folder. Entries are
// appended to the target, not put in place of its contents. On the first template that does not
// load it returns false with that name, and the target keeps the entries completed before it.
bool WaveSpawnerScript::CopyEntries(const std::vector<WaveDataHandler::WaveSpawnInfo>& from,
                                    const std::string& folder, std::vector<WaveSpawnInfo>& to,
                                    std::string& missingTemplate) {
    for (const auto& src : from) {
        auto entry = WaveSpawnInfo::ScheduleOf(src);
        for (const auto& srcGroup : src.m_GroupSpawnList) {
            GroupSpawnInfo group;
            group.m_SpawnPointFindByName = srcGroup.m_SpawnPointFindByName;
            group.m_SpawnPointFindByNameList = srcGroup.m_SpawnPointFindByNameList;
            group.m_SpawnOnGround = srcGroup.m_SpawnOnGround;
            group.m_HasSpawnedList.assign(srcGroup.m_SpawnTemplateList.size(), false);
            group.m_SpawnedList.assign(srcGroup.m_SpawnTemplateList.size(), {});
            for (const auto& name : srcGroup.m_SpawnTemplateList) {
                auto* tmpl = GeneralUtils::UtilityClass::Load<GameObject>(folder + name);
                if (!tmpl) {
                    missingTemplate = name;
                    return false;
                }
                group.m_SpawnTemplateList.emplace_back(tmpl);
            }
            entry.m_GroupSpawnList.push_back(std::move(group));
        }
        to.push_back(std::move(entry));
    }
    return true;
}

// The result has one element per name, in the same order; a name without an object or spawner
// gives an empty reference, which users of the list have to skip.
std::vector<engine::Ref<WaveSpawnerScript>> WaveSpawnerScript::FindSpawners(
    const std::vector<std::string>& names) {
    std::vector<engine::Ref<WaveSpawnerScript>> spawners;
    for (const auto& name : names) {
        GameObject* gob = GameObject::Find(name);
        spawners.emplace_back(gob ? gob->GetComponent<WaveSpawnerScript>() : nullptr);
    }
    return spawners;
}

engine::Routine WaveSpawnerScript::LoadServerWaveData(std::string path) {
    auto* asset = GeneralUtils::UtilityClass::Load<PVPWaveSpawnerScript>(path);
    int failedChecks = 0;
    while (!asset) {
        // As with the wave set: checked three times, loaded once.
        if (++failedChecks >= 3) {
            engine::Object::Destroy(gameObject());
            co_return;
        }
        co_await engine::NextFrame{};
    }
    ServerInfo = asset;
    co_await engine::NextFrame{};
    // Followers are looked up only if the entries were copied in full.
    if (PopulateSpawnData()) PopulateNextSpawnData();
}

// The asset's settings are taken over only after all templates have loaded; on failure the spawner
// keeps its own.
bool WaveSpawnerScript::PopulateSpawnData() {
    const PVPWaveSpawnerScript* asset = ServerInfo.get();
    if (!asset) return false;
    std::string missing;
    if (!CopyEntries(asset->m_WaveSpawnList, "Prefabs/Soldiers/", m_WaveSpawnList, missing)) return false;
    m_Active = asset->m_Active;
    m_SignalWhenExhausted = asset->m_SignalWhenExhausted;
    m_MinimumSpawnProximity = asset->m_MinimumSpawnProximity;
    return true;
}

void WaveSpawnerScript::PopulateNextSpawnData() {
    if (ServerInfo) m_NextWaveSpawnerList = FindSpawners(ServerInfo->m_NextWaveSpawnerFindByNameList);
}

// DeactivateNextWaveSpawner is registered under the same string that OnEnable passes to Invoke, so
// both have to be renamed together.
ENGINE_COMPONENT(WaveSpawnerScript) {
    type.Field("m_Active", &WaveSpawnerScript::m_Active)
        .Field("m_SignalWhenExhausted", &WaveSpawnerScript::m_SignalWhenExhausted)
        .Field("m_MinimumSpawnProximity", &WaveSpawnerScript::m_MinimumSpawnProximity)
        .Field("m_NextWaveSpawnerList", &WaveSpawnerScript::m_NextWaveSpawnerList)
        .Field("m_WaveSpawnList", &WaveSpawnerScript::m_WaveSpawnList)
        .Field("m_localHealthData", &WaveSpawnerScript::m_localHealthData)
        .Field("m_InitialWaitTimer", &WaveSpawnerScript::m_InitialWaitTimer)
        .Field("m_IsPVPWave", &WaveSpawnerScript::m_IsPVPWave)
        .Field("ServerInfo", &WaveSpawnerScript::ServerInfo)
        .Method("OnReset", &WaveSpawnerScript::OnReset)
        .Method("DeactivateNextWaveSpawner", &WaveSpawnerScript::DeactivateNextWaveSpawner);
}
