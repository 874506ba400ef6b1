#pragma once
#include "audio/LevelMusicClips.h"
#include "audio/MenuAudioClips.h"
#include "audio/VOAudioClips.h"
#include "engine/Engine.h"

/// Hands a scene's sound sets to the audio service when the scene loads (the loaded-set mark stays).
class LevelAudioManager : public engine::Behaviour {
public:
    engine::Ref<MenuAudioClips> MenuAudio;
    bool ClearMenuAudioClips = true;
    engine::Ref<VOAudioClips> VOAudio;
    bool ClearVOAudioClips = true;
    engine::Ref<LevelMusicClips> LevelMusic;

    void Awake() override;
};
