#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"

namespace engine {

enum class AudioMixerUpdateMode { Normal = 0, UnscaledTime = 1 };

/// A mixer: named parameters (volumes, effects) moved between snapshots over time, and the group its
/// output is routed to. Content: {"type": "AudioMixer", "parameters": {"MasterVolume": 0},
/// "startSnapshot": "Main", "updateMode": 0}. Transitions advance with game time (or unscaled time).
class AudioMixer : public DataAsset {
public:
    AudioMixer();
    AudioMixer(const AudioMixer& other);
    ~AudioMixer() override;

    AudioMixerGroup* outputAudioMixerGroup() const { return m_outputAudioMixerGroup.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { m_outputAudioMixerGroup = group; }
    AudioMixerUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AudioMixerUpdateMode mode) { m_updateMode = mode; }

    /// Groups of this mixer whose name contains `subPath` (all for "").
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;

    /// The parameter's value now; false for a name the mixer does not have.
    bool GetFloat(const std::string& name, float& value) const;
    /// Pins a parameter, overriding snapshots until ClearFloat; false for an unknown name.
    bool SetFloat(const std::string& name, float value);
    bool ClearFloat(const std::string& name);

    /// The snapshot last transitioned to, and how far the transition has come (1: arrived).
    AudioMixerSnapshot* currentSnapshot() const;
    float transitionProgress() const;
    void TransitionTo(AudioMixerSnapshot* snapshot, float seconds);
    /// Moves to the weighted blend of the snapshots.
    void TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots,
                               const std::vector<float>& weights, float seconds);

    /// Advances the transition (called every frame by the engine).
    void Tick(float scaledDelta, float unscaledDelta);

    std::map<std::string, float> m_parameters;
    std::string m_startSnapshot;
    AudioMixerUpdateMode m_updateMode = AudioMixerUpdateMode::Normal;
    Ref<AudioMixerGroup> m_outputAudioMixerGroup;

private:
    void Start() const;
    void BeginTransition(std::map<std::string, float> target, AudioMixerSnapshot* snapshot, float seconds);

    mutable bool m_started = false;
    mutable std::map<std::string, float> m_values;  // snapshot-driven values now
    std::map<std::string, float> m_from, m_to;
    std::map<std::string, float> m_pinned;
    mutable Ref<AudioMixerSnapshot> m_current;
    float m_duration = 0.0f, m_elapsed = 0.0f;
};

}  // namespace engine
