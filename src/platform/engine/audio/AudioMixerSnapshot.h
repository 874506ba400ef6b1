#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioMixer;

/// A stored state of a mixer's parameters. Content: {"type": "AudioMixerSnapshot", "audioMixer":
/// {"asset": ...}, "values": {"MasterVolume": -80}}; the snapshot's name is the asset's name.
class AudioMixerSnapshot : public DataAsset {
public:
    AudioMixerSnapshot();
    AudioMixerSnapshot(std::string name, AudioMixer* mixer, std::map<std::string, float> values = {});
    AudioMixerSnapshot(const AudioMixerSnapshot& other);
    ~AudioMixerSnapshot() override;

    AudioMixer* audioMixer() const;
    void SetAudioMixer(AudioMixer* mixer);
    /// Moves the mixer to this snapshot over `timeToReach` seconds (0 or less: at once).
    void TransitionTo(float timeToReach);

    static std::vector<AudioMixerSnapshot*> All();

    Ref<AudioMixer> m_audioMixer;
    std::map<std::string, float> m_values;
};

}  // namespace engine
