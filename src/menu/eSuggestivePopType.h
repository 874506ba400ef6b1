#pragma once

/// What the recommendation after repeated losses suggests.
enum class eSuggestivePopType : int {
    None = 1,
    UpgradeWarning = 2,
    WeaponWarning_AMR = 3,
    WeaponWarning_Bomb = 4
};
