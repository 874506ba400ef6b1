#pragma once

/// Which music set fills the audio service's level-music table.
enum class MusicType : int {
    None = 0,
    MenuMusic = 1,
    PVPLevelMusic = 2,
    PVEHALevelMusic = 3,
    PVELALevelMusic = 4,
    /// The tutorial cinematic's set: a PvP-layout set with a mark of its own, so that a PvP set loads after
    /// it.
    FTUECinematicMusic = 5,
};
