#include "audio/AudioManagerScript.h"

void AudioManagerScript::PlayAudioClipByName(const std::string& clipName, bool loop, float volume,
                                             float spatialBlend) {
    engine::AudioClip* clip = nullptr;
    for (const auto& c : m_AudioClips)
        if (c && c->name() == clipName) {
            clip = c.get();
            break;
        }
    if (!clip) return;
    for (const auto& source : m_AudioSources) {
        if (!source || source->isPlaying()) continue;
        source->SetClip(clip);
        source->SetLoop(loop);
        source->SetVolume(volume);
        if (spatialBlend >= 0.0f) source->SetSpatialBlend(spatialBlend);
        source->Play();
        return;
    }
}

ENGINE_COMPONENT(AudioManagerScript) {
    type.Field("m_AudioClips", &AudioManagerScript::m_AudioClips)
        .Field("m_AudioSources", &AudioManagerScript::m_AudioSources);
}
