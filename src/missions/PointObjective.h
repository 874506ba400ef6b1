#pragma once
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "missions/MissionObjectiveBase.h"

/// Counts allies (a rescue or escort) or enemies (an incursion) reaching named points of the level.
class PointObjective : public MissionObjectiveBase {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    int m_threshold = 0;
    /// Radius used when the check passes a radius of 0.
    float m_pointRadius = 0.0f;
    bool IsAllies = false;
    /// Units found at a point are sent "OnSuicide": they leave without a kill or a deactivation event.
    bool m_deactivateUnitAtPoint = true;
    std::vector<std::string> m_pointNames;
    TypeInfoScript::UnitType m_unitType = TypeInfoScript::UnitType::None;
    std::vector<engine::Ref<engine::Transform>> m_points;
    int m_unitsReachedCount = 0;
    /// Distinct allies found at a point since the last reset.
    ObjectList AlliesRescued;

    void Init(MissionManagerScript* missionManager) override;
    void Reset() override;
    void OnObjectiveComplete() override;
    void OnMissionEnd(MissionManagerScript::MissionState endState) override;

    void CheckForDone(float radius);
    /// Examines every point; with statistics on, updates `AlliesAtPoint` or `EnemiesAtPoint` and gives
    /// its value, else the number of objects found.
    int CheckForObjectsNearPoints(float defaultRadius, float& nearest, bool sendStatEvents);
    void FindAndAddPoints();

    /// One point of a point count: its radius is its sphere collider's, else `defaultRadius`; matching
    /// units on the side's layer within it join `found` and `rescued` once each, and with `deactivate` every
    /// unit there of that side is sent "OnSuicide". `nearest` becomes the radius, then the nearest match.
    static void ExaminePoint(engine::Transform* point, float defaultRadius, bool allies,
                             TypeInfoScript::UnitType unitType, bool deactivate, ObjectList& found,
                             ObjectList& rescued, float& nearest);
};
