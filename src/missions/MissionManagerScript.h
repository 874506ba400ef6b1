#pragma once
#include "engine/Engine.h"

/// The campaign level's referee. For now only the types that other modules exchange with it.
class MissionManagerScript : public engine::Behaviour {
public:
    /// A mission's end state.
    enum class MissionState : int {
        Invalid = 0,
        InProgress = 1,
        Completed = 2,
        Completed_Survival = 3,
        Failed_HovrenKilled = 4,
        Failed_AlliesKilled = 5,
        Failed_AlliesDefeated = 6,
        Failed_EnemyAtPoint = 7,
        Failed_TimeExpired = 8,
        Failed_ProjFired = 9,
    };

    /// The condition of a campaign loss rule.
    enum class LossCondition : int {
        None = 0,
        AlliesKilled = 1,
        AlliesRemaining = 2,
        EnemyAtPoint = 3,
        TimeExpired = 4,
    };

    /// True when the object exists and lies on the Hovren's layer (13).
    static bool IsHovren(const engine::GameObject* gob);
};
