#pragma once

/// The aircraft type of a catalogue aircraft.
enum class eVehicleType : int {
    ANY = 0,
    ASSAULT = 1,
    RECON = 2,
    STEALTH = 3,
    LOWALITITUDE = 4,
    HIGHALTITUDE = 5,
    NONE = 999,
};
