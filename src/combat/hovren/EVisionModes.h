#pragma once

/// The camera's vision modes; each upper-case name is a global shader keyword.
enum class EVisionModes : int {
    Simple_Mode = 0,
    NightVision = 1,
    HeatVision = 2,
    FLIR = 3,
    FLIR_Black = 4,
    ENV = 5,
    EVisionModes_MAX = 6,
};
