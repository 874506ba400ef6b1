#pragma once

namespace cinematic {

/// The level's playable cinematic clips.
enum class ClipID : int {
    PVE_INTRO = 0,
    WIN = 1,
    LOSE = 2,
    LA_DEATH = 3,
    HA_DEATH = 4,
    HA_TO_LA = 5,
    PVP_INTRO = 6,
    TAKEOFF = 7,
    NONE = 999,
};

}  // namespace cinematic
