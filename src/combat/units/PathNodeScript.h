#pragma once
#include "combat/units/AITankPhysicsMoveScript.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"

class PathScript;

/// One node of a path (on an object tagged "PathNode"): position and axes define the lane.
class PathNodeScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_NextPathNode;
    int m_PathId = -1;
    engine::Color m_PathColor = engine::Color::red();
    float m_Wait = 0.0f;
    engine::Ref<PathScript> m_ParentPath;
    float m_LeftPathOffset = 0.0f;
    float m_RightPathOffset = 0.0f;
    /// What a unit does on acquiring a target here; `Ignore` leaves the unit's own choice.
    AITankPhysicsMoveScript::AIMovementOnTargetAcquired m_AIStopOnTargetOverride =
        AITankPhysicsMoveScript::AIMovementOnTargetAcquired::Ignore;
    engine::Ref<engine::GameObject> m_ShowPathWith;

    void Awake() override;
};
