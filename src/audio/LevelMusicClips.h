#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

/// A menu or campaign music set: intro, action loop, end voice lines and end stingers.
class LevelMusicClips : public engine::DataAsset {
public:
    engine::Ref<engine::AudioClip> IntroMusic;
    engine::Ref<engine::AudioClip> ActionMusic;
    engine::Ref<engine::AudioClip> WinEndVO;
    engine::Ref<engine::AudioClip> LostEndVO;
    engine::Ref<engine::AudioClip> WinMusic;
    engine::Ref<engine::AudioClip> LostMusic;
};
