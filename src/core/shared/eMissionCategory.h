/*
 * Numbers the mission categories, keeping Any and None far above the rest.
 */
#pragma once

/// The campaign's mission categories.
enum class eMissionCategory : int {
    Progression = 0,
    Boss = 1,
    Mini_Boss = 2,
    Grind = 3,
    Try_Before_Buy = 4,
    OwnAndPlay = 5,
    Any = 777,
    None = 999,
};
