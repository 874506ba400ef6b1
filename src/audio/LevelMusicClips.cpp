/*
 * Registers the six music and end-voice clips of a set, so that content can assign each by name.
 */
#include "audio/LevelMusicClips.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(LevelMusicClips) {
    using C = LevelMusicClips;
    type.Field("IntroMusic", &C::IntroMusic)
        .Field("ActionMusic", &C::ActionMusic)
        .Field("WinEndVO", &C::WinEndVO)
        .Field("LostEndVO", &C::LostEndVO)
        .Field("WinMusic", &C::WinMusic)
        .Field("LostMusic", &C::LostMusic);
}
