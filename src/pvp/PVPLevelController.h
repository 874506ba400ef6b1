#pragma once
#include <string>
#include <vector>

#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"
#include "missions/CinematicController.h"
#include "missions/MissionManagerScript.h"

class CarrierShip;
class D_Panel_HUDMainMenu;
class MissionHealthData;
class MissionObjectiveBase;
class PlayerHovrenControllerScript;
class PlayerProfile;
class UnitSpawnData;

/// The PvP mission's scene component: builds the defender's base from the opponent's saved profile (deck
/// vehicles, unit health tables, unit spawners), loads the objectives of that base, keeps the time limit and
/// the count of defending units, and reports the match once it ends.
class PVPLevelController : public engine::Behaviour {
public:
    using ObjectiveList = std::vector<engine::Ref<MissionObjectiveBase>>;

    /// Folder of the unit-spawner templates.
    std::string spawnerPath = "Prefabs/Spawners/";
    /// Folder of the deck vehicles' low-detail models.
    std::string vehicleModelPath = "Prefabs/Vehicles/";
    /// Folder of the unit templates that `SpawnUnit` places.
    std::string unitTemplatePath = "Prefabs/GameObjects/";
    /// Frames the health loading waits for at least one table before it goes on without them.
    int m_healthWaitFrames = 300;

    /// The time limit has ended the mission.
    bool m_MisssionEnded = false;
    /// Defending base units present (bridges, deck vehicles).
    int unitCount = 0;
    /// False once the mission has ended.
    bool m_isMissionInProgress = true;
    /// True while a PvP mission runs (true initially and at start, false at its end).
    static inline bool missionInProgress = true;
    engine::Ref<PlayerHovrenControllerScript> m_PlayerHovrenController;
    engine::Ref<CarrierShip> m_carrierRef;
    engine::Ref<D_Panel_HUDMainMenu> m_hudController;
    int m_hudSlotCount = 0;
    int m_lifeTime = 300;
    float m_timeElapsed = 0.0f;
    engine::Ref<engine::GameObject> m_bigBridge;
    engine::Ref<engine::GameObject> m_smallBridge;
    engine::Ref<MissionHealthData> m_CarrierHealthData;
    engine::Ref<MissionHealthData> m_DestroyerHealthData;
    engine::Ref<MissionHealthData> m_ShieldHealthData;
    bool m_hasMissionEnded = false;
    ObjectiveList m_winMissionObjs;
    ObjectiveList m_loseMissionObjs;
    int m_winConditionCount = 0;
    /// The shield has fallen and the aircraft is on its way down: the low-altitude objectives are still to
    /// load.
    bool m_switchPending = false;

    int HudSlotIndex() const { return m_hudSlotCount; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Loads the three health tables, sets the bridges' health and lets the unit spawners place the base.
    engine::Routine LoadAllHealthAndDamage();
    /// Places units from records: template, name, spawn point (under the parent ship when it exists),
    /// parent, maximum health and weapon damage.
    void SpawnUnit(const std::vector<UnitSpawnData>& units);

    // Reached by name.
    void CheckWinLossPoints();
    void EndGame();

    /// Ends the match as its objectives and its own rules ask: a win before the last only counts down, and
    /// one met while the aircraft is on its way down waits for the low-altitude objectives; the rest go out
    /// as the hub's mission end.
    void EndMission(MissionManagerScript::MissionState state);

    // Event handlers.
    void OnMissionEnd(MissionManagerScript::MissionState endState);
    void OnUnitAdded(int value);
    void OnSceneObjectDied(engine::GameObject* gob, engine::GameObject* killer);
    void OnVehicleChange(eVehicleType vehicleType);
    void OnLowerVehicleAltitude();
    void CinematicEnded(CinematicController::ClipID clipId);
    void OnAnObjectiveComplete(const std::string& key, int index);

    /// Sets up the objectives in order, filling the HUD slots; stops at a missing entry.
    void LoadAllSecondaryObjective(const ObjectiveList& list, bool isWinCondition);

private:
    void ParkDeckVehicles(PlayerProfile& opponent);
    void LoadHighAltitudeObjectives();
    static void AddObjective(ObjectiveList& list, const std::string& name);
    void SetBridgeHealth(engine::GameObject* bridge) const;
    void CreateSpawner(const std::string& spawnerId, MissionHealthData* table);
    /// Every objective this controller set up, to leave them clean for the next level.
    ObjectiveList m_setUpObjectives;
    /// Win ends heard while the switch was pending, counted once the low-altitude objectives are loaded.
    std::vector<MissionManagerScript::MissionState> m_heldWins;
    bool m_startSubscribed = false;
};
