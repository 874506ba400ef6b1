/*
 * Instantiates the entries of one list in two separate passes: InstantiateUnits places those not
 * marked for the trigger, and the vehicle event places the marked ones. Both go through
 * PlaceEntries, which finds the spawn point, creates the copy, applies health and damage, sets the
 * position and, on the first pass, prepares a wave spawner on the copy. The table given to
 * InstantiateUnits is kept, so later trigger passes use it too.
 */
#include "combat/spawning/UnitSpawner.h"

#include "combat/spawning/WaveSpawnerScript.h"
#include "combat/units/AIWeaponControllerScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/MorlanExtensions.h"
#include "core/foundations/TextHelpers.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/state/GlobalManager.h"
#include "missions/MissionHealthData.h"
#include "pvp/PVPMissionData.h"

using engine::GameObject;

void UnitSpawner::Awake() {
    MessageManagerScript::PVPVehicleAlterdEventList.Subscribe(this, &UnitSpawner::TriggerEvent);
}

void UnitSpawner::OnDestroy() {
    MessageManagerScript::PVPVehicleAlterdEventList.Unsubscribe(this, &UnitSpawner::TriggerEvent);
}

// The land list is used only when the current PvP mission is of type Land; with no global manager
// or mission data the ordinary list is returned.
const std::vector<UnitSpawner::SpawnUnitInfo>& UnitSpawner::SelectedList() const {
    auto* global = GlobalManager::Get();
    const bool land =
        global && global->m_CurrentPVPMissionData &&
        global->m_CurrentPVPMissionData->m_PVPMissionType == PVPMissionData::PVPMissionType::Land;
    return land ? m_SpawnUnitInfoForLand : m_SpawnUnitInfo;
}

void UnitSpawner::InstantiateUnits(MissionHealthData* healthData) {
    // Must be stored before placing, because PlaceEntries reads the table from this field.
    m_HealthDamageData = healthData;
    PlaceEntries(false);
}

void UnitSpawner::TriggerEvent(eVehicleType /*vehicleType*/) {
    PlaceEntries(true);
}

// Leaves the value alone without a table or a matching row. There is no early exit, so the last
// matching row wins: rows of 100 and 250 for one name give 250, and a row of 0 is ignored.
void UnitSpawner::SetHealth(const std::string& unitName, int /*layer*/, float& health,
                            const MissionHealthData* table) const {
    if (!table) return;
    for (const auto& row : table->m_enemyHealthData)
        if (row.m_unitName == unitName && row.m_healthValues > 0.0f) health = row.m_healthValues;
}

void UnitSpawner::SetDamage(const std::string& unitName, int /*layer*/, float& damage,
                            const MissionHealthData* table) const {
    if (!table) return;
    // Unlike health, a damage of 0 is accepted and makes the weapon harmless; only negative values
    // are ignored.
    for (const auto& row : table->m_enemyHealthData)
        if (row.m_unitName == unitName && row.m_damageValues >= 0.0f) damage = row.m_damageValues;
}

void UnitSpawner::PlaceEntries(bool onTrigger) {
    // Copy: placing units can run handlers that change the list's owner.
    const std::vector<SpawnUnitInfo> entries = SelectedList();
    const MissionHealthData* table = m_HealthDamageData.get();
    for (const auto& info : entries) {
        if (info.m_SpawnOnTrigger != onTrigger) continue;
        engine::Transform* point = nullptr;
        // With a parent named, the point is searched below that parent, and the entry is skipped
        // if the parent does not exist. Otherwise the point is looked up by its name alone.
        if (!info.m_parentToSpawn.empty()) {
            GameObject* parent = GameObject::Find(info.m_parentToSpawn);
            if (!parent) continue;
            point = MorlanExtensions::Extensions::Search(parent->transform(), info.m_SpawnPointName);
        } else if (onTrigger ? !info.m_SpawnPointName.empty()
                             : !TextHelpers::Trim(info.m_SpawnPointName).empty()) {
            GameObject* found = GameObject::Find(info.m_SpawnPointName);
            // On the first pass a missing point ends the placing of all remaining entries. On a
            // trigger pass the unit is still created and stays where Instantiate put it.
            if (!found && !onTrigger) {
                engine::Debug::LogError("Spawn point not found : " + info.m_SpawnPointName);
                return;
            }
            point = found ? found->transform() : nullptr;
        }
        if (!info.m_SpawnUnitName) continue;
        GameObject* copy = engine::Instantiate(info.m_SpawnUnitName.get());
        if (!copy) continue;
        if (!info.m_spawnName.empty()) copy->SetName(info.m_spawnName);
        auto* waves = copy->GetComponent<WaveSpawnerScript>();
        auto* typeInfo = copy->GetComponentInChildren<TypeInfoScript>(true);
        auto* health = copy->GetComponentInChildren<HealthScript>(true);
        auto* weaponController = copy->GetComponentInChildren<AIWeaponControllerScript>(true);
        if (typeInfo && health) {
            SetHealth(typeInfo->m_unitName, copy->layer(), health->m_Health, table);
            // Full health follows the current health even when no row matched, so the unit starts
            // undamaged.
            health->m_HealthMax = health->m_Health;
            if (weaponController && weaponController->m_Weapon) {
                SetDamage(typeInfo->m_unitName, copy->layer(), weaponController->m_Weapon->m_baseDamage,
                          table);
                // Critical damage takes its value from the same row, so a matching row makes both
                // damages equal.
                SetDamage(typeInfo->m_unitName, copy->layer(), weaponController->m_Weapon->m_criticalDamage,
                          table);
            }
        }
        if (point) {
            copy->transform()->SetPositionAndRotation(point->position(), point->rotation());
            // The copy becomes a sibling of the point, not its child.
            if (point->parent()) copy->transform()->SetParent(point->parent(), true);
        }
        // The table has to be handed over before pooling, so that units the waves bring in later
        // get their health from it.
        if (!onTrigger && waves) {
            waves->m_localHealthData = m_HealthDamageData;
            waves->PoolObjects();
        }
    }
}

ENGINE_COMPONENT(UnitSpawner) {
    type.Field("m_SpawnUnitInfo", &UnitSpawner::m_SpawnUnitInfo)
        .Field("m_SpawnUnitInfoForLand", &UnitSpawner::m_SpawnUnitInfoForLand)
        .Field("m_HealthDamageData", &UnitSpawner::m_HealthDamageData);
}
