#pragma once

/// A mission's end state; 2 and 3 are wins.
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
