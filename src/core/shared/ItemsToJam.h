#pragma once

/// The HUD controls a jammer can switch off.
enum class ItemsToJam : int {
    FIREBUTTONJAMMER = 0,
    UNITINDENTJAMMER = 1,
    WEAPONSELECTORJAMMER = 2,
    CROSSHAIRJAMMER = 3,
};
