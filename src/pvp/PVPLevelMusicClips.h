#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

/// A PvP mission's music: intro and action music for the high- and low-altitude aircraft, end voice lines
/// and end stingers. The tutorial cinematic uses one too.
class PVPLevelMusicClips : public engine::DataAsset {
public:
    engine::Ref<engine::AudioClip> IntroMusicHA;
    engine::Ref<engine::AudioClip> ActionMusicHA;
    engine::Ref<engine::AudioClip> IntroMusicLA;
    engine::Ref<engine::AudioClip> ActionMusicLA;
    engine::Ref<engine::AudioClip> WinEndVO;
    engine::Ref<engine::AudioClip> LostEndVO;
    engine::Ref<engine::AudioClip> WinMusic;
    engine::Ref<engine::AudioClip> LostMusic;
};
