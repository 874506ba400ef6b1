#pragma once

/// The player-base view or part being upgraded; the number is also the part field of a base timer key.
enum class BASECURRENTUPGRADE : int {
    NONE = 0,
    CARRIER = 1,
    SHIELD = 2,
    DESTROYER = 3,
    ECONOMY = 4,
    LEVELUP = 100,
    LEVELMAXED = 1000,
};

/// The member's name, as logs and saved views spell it.
inline const char* BaseUpgradeName(BASECURRENTUPGRADE view) {
    switch (view) {
        case BASECURRENTUPGRADE::CARRIER:
            return "CARRIER";
        case BASECURRENTUPGRADE::SHIELD:
            return "SHIELD";
        case BASECURRENTUPGRADE::DESTROYER:
            return "DESTROYER";
        case BASECURRENTUPGRADE::ECONOMY:
            return "ECONOMY";
        case BASECURRENTUPGRADE::LEVELUP:
            return "LEVELUP";
        case BASECURRENTUPGRADE::LEVELMAXED:
            return "LEVELMAXED";
        default:
            return "NONE";
    }
}
