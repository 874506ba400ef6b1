#pragma once
#include <string>
#include <vector>

#include "core/foundations/SingletonManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

/// The scene's sound player: named clips played on the first idle of its sources.
class AudioManagerScript : public SingletonManager<AudioManagerScript> {
public:
    std::vector<engine::Ref<engine::AudioClip>> m_AudioClips;
    std::vector<engine::Ref<engine::AudioSource>> m_AudioSources;

    /// Plays the clip named `clipName`; a negative `spatialBlend` keeps the source's own. Nothing when no clip
    /// has that name or every source is busy.
    void PlayAudioClipByName(const std::string& clipName, bool loop, float volume, float spatialBlend);
};
