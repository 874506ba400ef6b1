#pragma once

/// The recommendation shown after a losing streak on a mission.
enum class eSuggestivePopType : int {
    None = 1,
    UpgradeWarning = 2,
    WeaponWarning_AMR = 3,
    WeaponWarning_Bomb = 4,
};
