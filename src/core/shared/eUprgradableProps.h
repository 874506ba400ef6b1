#pragma once

/// A weapon's upgradable property; one upgrade ladder each (None has none).
enum class eUprgradableProps : int {
    Damage = 0,
    Critical = 1,
    AreaOfEffect = 2,
    Overheat = 3,
    Accuracy = 4,
    ClipSize = 5,
    ReloadTime = 6,
    None = 999,
};
