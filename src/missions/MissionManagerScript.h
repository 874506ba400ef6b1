#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat/units/StatChangeType.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/shared/MissionState.h"
#include "engine/Engine.h"
#include "missions/CinematicController.h"

class D_Panel_HUDMainMenu;
class MissionIndicatorScript;
class MissionObjectiveBase;
class PlayerHovrenControllerScript;

/// The referee of one campaign level: loads the selected mission's objectives, keeps the level's unit,
/// time, combo and score statistics through the hub, applies the scene's win and loss rules and ends the
/// mission once. The end state stays in a static field after the level for the menu scene.
class MissionManagerScript : public engine::Behaviour {
public:
    using MissionState = ::MissionState;
    enum class WinCondition : int {
        None = 0,
        EnemiesKilled = 1,
        EnemiesRemaining = 2,
        AlliesAtPoint = 3,
        AlliesRescued = 4,
        TimeExpired = 5,
    };
    enum class LossCondition : int {
        None = 0,
        AlliesKilled = 1,
        AlliesRemaining = 2,
        EnemyAtPoint = 3,
        TimeExpired = 4,
    };
    /// The scene's layers by side.
    enum class LayerType : int {
        Hovren = 13,
        HovrenFire = 14,
        Ally = 15,
        Enemy = 16,
        AllyFire = 17,
        EnemyFire = 18,
        Building = 26,
    };
    /// Points of a kill by unit class.
    enum class Score : int {
        FactionAlly = 0,
        FactionEnemy = 1,
        TypeSoldier = 5,
        TypeTruck = 25,
        TypeVehicle = 50,
        TypeTank = 500,
        TypeAA = 100,
        TypeAircraft = 100,
        TypeStatic = 50,
    };

    /// A win or loss rule of the scene: seconds for a timed rule, a unit count for enemies remaining.
    struct Rule {
        float m_Threshold = 0.0f;
        TypeInfoScript::UnitType m_UnitType = TypeInfoScript::UnitType::None;
        std::vector<engine::Ref<engine::Transform>> m_Points;
        bool m_DeactivateUnitAtPoint = false;
    };
    struct WinRule : Rule {
        WinCondition m_Condition = WinCondition::None;
        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Threshold", &WinRule::m_Threshold},
                                   std::pair{"m_UnitType", &WinRule::m_UnitType},
                                   std::pair{"m_Points", &WinRule::m_Points},
                                   std::pair{"m_DeactivateUnitAtPoint", &WinRule::m_DeactivateUnitAtPoint},
                                   std::pair{"m_Condition", &WinRule::m_Condition});
        }
    };
    struct LossRule : Rule {
        LossCondition m_Condition = LossCondition::None;
        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Threshold", &LossRule::m_Threshold},
                                   std::pair{"m_UnitType", &LossRule::m_UnitType},
                                   std::pair{"m_Points", &LossRule::m_Points},
                                   std::pair{"m_DeactivateUnitAtPoint", &LossRule::m_DeactivateUnitAtPoint},
                                   std::pair{"m_Condition", &LossRule::m_Condition});
        }
    };
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
    using ObjectiveList = std::vector<engine::Ref<MissionObjectiveBase>>;

    static constexpr const char* MISSION_STATE_PREFIX = "MissionState_";

    engine::Ref<MissionIndicatorScript> missionIndicator;
    WinRule m_WinRule;
    std::vector<LossRule> m_LossRules;
    float defaultWinPointRadius = 10.0f;
    /// Win completions still needed before the mission is won.
    int m_winConditionCount = 0;
    /// Next free slot of the HUD's objective panel.
    int m_hudSlotCount = 0;
    int m_ScoreComboMultiplier = 0;
    float m_ScoreComboLength = 3.0f;
    float m_MissionStartTime = 0.0f;
    int timeReached = 0;
    /// Allies counted at a rescue point; none unless the win rule counts allies at points.
    std::optional<ObjectList> AlliesRescued;
    ObjectiveList m_allObjectives, m_winObjs, m_loseObjs;
    engine::Ref<D_Panel_HUDMainMenu> m_hudController;
    std::chrono::system_clock::time_point m_beforPause;
    bool m_hasMissionEnded = false;

    static inline MissionState m_MissionState = MissionState::Invalid;
    static inline engine::Ref<engine::GameObject> m_HovrenRef;
    static engine::Ref<PlayerHovrenControllerScript> m_HovrenController;
    static inline engine::Ref<engine::GameObject> m_AnchorRef;

    /// True when the object exists and lies on the Hovren's layer (13).
    static bool IsHovren(const engine::GameObject* gob);
    static bool IsAlly(const engine::GameObject* gob);
    static bool IsEnemy(const engine::GameObject* gob);
    static bool IsBuilding(const engine::GameObject* gob);
    /// Inside the Hovren's camera limit around its orbit anchor, in the horizontal plane; false without them.
    static bool TransformWithinLevelConstraint(const engine::Transform* transform);
    static MissionState GetMissionState() { return m_MissionState; }
    static void SetMissionState(MissionState state) { m_MissionState = state; }
    /// "MissionState_" + the state's member name.
    static std::string GetMissionStateLocalizationKey(MissionState state);
    static std::string MissionStateName(MissionState state);
    /// Active scene objects with the tag lying exactly on the layer.
    static std::vector<engine::GameObject*> FindSceneObjectsWithTagInLayer(const std::string& tag, int layer);

    int HudSlotIndex() const { return m_hudSlotCount; }
    /// Ends the mission once; a win only on the completion that brings the win count to 0.
    void EndMission(MissionState endState);
    bool ShotByPlayer(const engine::GameObject* killer) const;
    std::string WeaponGroupName(const engine::GameObject* killer) const;
    std::string WeaponName(const engine::GameObject* killer) const;
    /// The point count over a rule's points (allies for the win rule, enemies for a loss rule).
    int CheckForObjectsNearPoints(const Rule& rule, float defaultRadius, float& nearest, bool sendStatEvents);
    std::vector<engine::GameObject*> Allies() const;
    std::vector<engine::GameObject*> Enemies() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Reached by name.
    void MissionWinTimer();
    void MissionLossTimer();
    void CheckWinLossPoints();
    void CheckEnemiesRemaining();
    engine::Routine ResetScoreComboMultiplier();

    // Hub handlers.
    void OnPlayerTakeDamage();
    void OnSceneObjectActivated(engine::GameObject* gob);
    void OnSceneObjectDeactivated(engine::GameObject* gob);
    void OnSceneObjectDied(engine::GameObject* gob, engine::GameObject* killer);
    void OnStatChanged(const std::string& stat, float value, StatChangeType changeType);
    void OnNamedEvent(const std::string& eventName, const std::string& eventMessage);
    void CinematicEnded(CinematicController::ClipID clipId);
    /// The completion listener of every loaded objective.
    void OnAnObjectiveComplete(const std::string& key, int hudSlot);

    /// Loads the keys in order; a key without an asset is logged and skipped. Gives the number loaded.
    int LoadAllSecondaryObjective(const std::vector<std::string>& keys, bool isWinCondition);

private:
    static void FindHovren();
    void RaiseCombo();
    void ResetCombo();
    void UpdateMissionScore(const std::string& stat, float value);
    void AddResultRow(const MissionObjectiveBase& objective);
    bool m_cinematicSubscribed = false;
    bool m_rawDataSubscribed = false;
};
