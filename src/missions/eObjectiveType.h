#pragma once

/// The kinds of mission objective; kinds 0 to 5 may be shown on the objective panel.
enum class eObjectiveType : int {
    KillUnit = 0,
    TimeChallenge = 1,
    DefendAllies = 2,
    ReachAPoint = 3,
    UnitsRemaining = 4,
    ProjFired = 5,
    None = 999,
};
