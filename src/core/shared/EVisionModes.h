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

/// The global shader keyword of a mode; none for the count.
inline const char* VisionModeKeyword(EVisionModes mode) {
    switch (mode) {
        case EVisionModes::Simple_Mode:
            return "SIMPLE_MODE";
        case EVisionModes::NightVision:
            return "NIGHTVISION";
        case EVisionModes::HeatVision:
            return "HEATVISION";
        case EVisionModes::FLIR:
            return "FLIR";
        case EVisionModes::FLIR_Black:
            return "FLIR_BLACK";
        case EVisionModes::ENV:
            return "ENV";
        case EVisionModes::EVisionModes_MAX:
            break;
    }
    return nullptr;
}
