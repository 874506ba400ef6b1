#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// Plays a clip: nothing is heard, but the playback time advances (real time × pitch) while playing, a
/// clip that does not loop ends at its length, delayed plays wait, one-shots run beside the main clip.
/// Disabling the source stops it; enabling it plays the clip when playOnAwake is set.
class AudioSource : public SwitchableComponent {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;
    ~AudioSource() override;

    AudioClip* clip() const { return m_clip.get(); }
    void SetClip(AudioClip* clip) { m_clip = clip; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    /// 0: 2D, 1: fully 3D.
    float spatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);
    bool mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool v) { m_playOnAwake = v; }
    int priority() const { return m_priority; }
    void SetPriority(int p) { m_priority = p; }
    bool ignoreListenerPause() const { return m_ignoreListenerPause; }
    void SetIgnoreListenerPause(bool v) { m_ignoreListenerPause = v; }
    AudioMixerGroup* outputAudioMixerGroup() const { return m_outputAudioMixerGroup.get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { m_outputAudioMixerGroup = group; }

    /// Plays the clip from the start (or from a time set while stopped).
    void Play();
    void PlayDelayed(float delaySeconds);
    /// Plays a clip once beside the main one; Stop ends it too.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    /// True while the clip (or a pending delayed play, or a one-shot) plays and the source is not paused.
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const { return m_time; }
    void SetTime(float seconds);
    int oneShotsPlaying() const { return static_cast<int>(m_oneShots.size()); }
    /// What a device would hear: volume × listener volume, 0 when muted.
    float effectiveVolume() const;

    /// Advances playback by `seconds` of real time (the engine calls it every frame).
    void Advance(float seconds);
    /// The clip was started or a one-shot sounds (paused or not): a source without either has nothing to
    /// advance.
    bool HasPlayback() const { return m_playing || !m_oneShots.empty(); }

    Ref<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_spatialBlend = 0.0f;
    bool m_mute = false;
    bool m_playOnAwake = true;
    int m_priority = 128;
    bool m_ignoreListenerPause = false;
    Ref<AudioMixerGroup> m_outputAudioMixerGroup;

protected:
    void OnAttached() override;
    void OnRemoved() override;
    void OnEnabledChanged(bool enabled) override;

private:
    /// A flag a copy does not take: a cloned source is listed when it is attached.
    struct OwnFlag {
        bool on = false;
        OwnFlag() = default;
        OwnFlag(const OwnFlag&) {}
        OwnFlag& operator=(const OwnFlag&) { return *this; }
    };
    /// The live sources (attached, not removed) with playback: the frame advances those only, as most
    /// sources wait stopped.
    static std::vector<AudioSource*>& Sounding();
    void ListIfSounding();
    void Unlist();
    OwnFlag m_live;
    OwnFlag m_sounding;
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1.0f;
        float time = 0.0f;
    };
    bool m_playing = false;  // main clip started (possibly still waiting for its delay)
    bool m_paused = false;
    float m_delay = 0.0f;
    float m_time = 0.0f;
    std::vector<OneShot> m_oneShots;
};

}  // namespace engine
