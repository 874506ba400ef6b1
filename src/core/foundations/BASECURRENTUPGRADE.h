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
