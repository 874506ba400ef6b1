/*
 * Declares the spawner and the entry type its two lists share. An outside caller starts the first
 * pass through InstantiateUnits, while TriggerEvent answers the vehicle event.
 */
#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"

class MissionHealthData;

/// Places the defending units of a PvP base part from its entry list, with health and damage from the part's
/// table; entries marked for the trigger are placed again on every aircraft switch.
class UnitSpawner : public engine::Behaviour {
public:
    // One unit to place. The template is required; an entry without one creates nothing.
    struct SpawnUnitInfo {
        engine::Ref<engine::GameObject> m_SpawnUnitName;
        // Name given to the copy; when empty the copy keeps the name it was created with.
        std::string m_spawnName;
        // Object to search for the spawn point; when empty the point is looked up by name alone.
        std::string m_parentToSpawn;
        std::string m_SpawnPointName;
        // Chooses the pass: an entry is placed either by InstantiateUnits or by the event, not by
        // both.
        bool m_SpawnOnTrigger = false;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_SpawnUnitName", &SpawnUnitInfo::m_SpawnUnitName},
                                   std::pair{"m_spawnName", &SpawnUnitInfo::m_spawnName},
                                   std::pair{"m_parentToSpawn", &SpawnUnitInfo::m_parentToSpawn},
                                   std::pair{"m_SpawnPointName", &SpawnUnitInfo::m_SpawnPointName},
                                   std::pair{"m_SpawnOnTrigger", &SpawnUnitInfo::m_SpawnOnTrigger});
        }
    };

    std::vector<SpawnUnitInfo> m_SpawnUnitInfo;
    std::vector<SpawnUnitInfo> m_SpawnUnitInfoForLand;
    engine::Ref<MissionHealthData> m_HealthDamageData;

    void Awake() override;
    void OnDestroy() override;

    void InstantiateUnits(MissionHealthData* healthData);
    void TriggerEvent(eVehicleType vehicleType);
    // Both setters change the referenced value only if the table holds a usable row for the name;
    // the layer plays no part.
    void SetHealth(const std::string& unitName, int layer, float& health,
                   const MissionHealthData* table) const;
    void SetDamage(const std::string& unitName, int layer, float& damage,
                   const MissionHealthData* table) const;

private:
    const std::vector<SpawnUnitInfo>& SelectedList() const;
    void PlaceEntries(bool onTrigger);
};
