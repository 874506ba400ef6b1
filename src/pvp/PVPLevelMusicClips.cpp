/*
 * Registers the clip references of the music asset under their names, pairing each string with its
 * member; no playback logic is involved.
 */
#include "pvp/PVPLevelMusicClips.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(PVPLevelMusicClips) {
    using C = PVPLevelMusicClips;
    type.Field("IntroMusicHA", &C::IntroMusicHA)
        .Field("ActionMusicHA", &C::ActionMusicHA)
        .Field("IntroMusicLA", &C::IntroMusicLA)
        .Field("ActionMusicLA", &C::ActionMusicLA)
        .Field("WinEndVO", &C::WinEndVO)
        .Field("LostEndVO", &C::LostEndVO)
        .Field("WinMusic", &C::WinMusic)
        .Field("LostMusic", &C::LostMusic);
}
