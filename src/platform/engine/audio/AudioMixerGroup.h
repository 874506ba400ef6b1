#pragma once
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixer;

/// An output of a mixer that sources route to. Content: {"type": "AudioMixerGroup", "audioMixer":
/// {"asset": "Audio/Main"}}; the group's name is the asset's name.
class AudioMixerGroup : public DataAsset {
public:
    AudioMixerGroup();
    AudioMixerGroup(std::string name, AudioMixer* mixer);
    AudioMixerGroup(const AudioMixerGroup& other);
    ~AudioMixerGroup() override;

    AudioMixer* audioMixer() const;
    void SetAudioMixer(AudioMixer* mixer);

    /// Every group in existence (loaded or made), oldest first.
    static std::vector<AudioMixerGroup*> All();

    Ref<AudioMixer> m_audioMixer;
};

}  // namespace engine
