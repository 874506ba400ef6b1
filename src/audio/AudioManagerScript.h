#pragma once
#include <string>
#include <vector>

#include "audio/AudioClipNames.h"
#include "audio/MenuAudioClipTypes.h"
#include "audio/MusicTypes.h"
#include "core/shared/MissionState.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

/// A scene's sound player: named sound clips on a pool of sources on its own object, one music source and
/// ambient channels. The first one created is reached through the static operations; it answers the hub's
/// sound, music, ambience, stop, pause and mission-end events.
class AudioManagerScript : public engine::Behaviour, public AudioClipNames {
public:
    static constexpr float VOLUME_DEFAULT_MUSIC = 0.3f;
    static constexpr float VOLUME_DEFAULT_AMBIENT = 0.2f;
    static constexpr float VOLUME_DEFAULT_SFX = 0.5f;
    static constexpr const char* CLIP_NAME_LA_TRANSITION = "transition_distorted_signal";
    static constexpr const char* CLIP_NAME_TARGET_LOCK_WARNING = "target_lock_warning";
    static constexpr const char* CLIP_NAME_WALKIE_TALKIE = "walkie_talkie_static";

    static inline engine::Ref<AudioManagerScript> s_this;

    std::vector<engine::Ref<engine::AudioClip>> AudioClips;
    std::vector<engine::Ref<engine::AudioClip>> musicClips;
    int ambientAudioSources = 1;
    engine::Ref<engine::GameObject> ambientObject;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::vector<engine::Ref<engine::AudioSource>> ambientSources;
    engine::Ref<engine::AudioSource> musicSource;
    float audioSwitchFadeVolumePerSecond = 1.0f;

    void Awake() override;
    void OnDestroy() override;

    virtual void GamePaused();
    virtual void GameUnPaused() {}
    virtual void MissionEnded(MissionState endState);

    // ---- static operations: each does nothing while no player is reachable ----
    /// A negative `spatialBlend` keeps the source's own.
    static void PlayAudioClipByName(const std::string& clipName, bool looping, float volume,
                                    float spatialBlend);
    static void StopAudioClipByName(const std::string& clipName);
    static bool IsAlreadyPlayingAudioClip(const std::string& clipName);
    /// Plays the type's clip once at 0.5 (`volume` is not used).
    static void PlayAudioClip(MenuAudioClipTypes clip, float volume);
    static void PlayAudioClipLooping(MenuAudioClipTypes clip);
    static void PlayAudioClip(engine::AudioClip* clip, bool looping, float volume);
    static void StopAudioClip(MenuAudioClipTypes clip);
    static void StopAllSfx();
    /// Music by type, faded to 0.2 (`volume` is not used); muted by the stored music mute.
    static void PlayMusic(MusicTypes clipType, float volume);
    static void StopMusic();
    /// Ambience by type on a channel at 0.2 (`volume` is not used).
    static void PlayAmbient(MenuAudioClipTypes clipType, int ambientChannel, float volume);
    static void PlayAmbient(engine::AudioClip* clip, int ambientChannel, float volume);

    /// Stops the source, clears its clip and, unless its object is an ambient or music holder, its loop flag.
    static void ClearSource(engine::AudioSource* source);

    engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float target);
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source);
    engine::Routine SwitchSounds(engine::Ref<engine::AudioClip> soundsIn,
                                 engine::Ref<engine::AudioSource> source, float volumeTarget);
    void PlaySoundWithFadeIn(engine::AudioClip* clip, engine::AudioSource* source, float target);

private:
    /// The first pool source that is not playing, else the last of the pool; none for an empty pool.
    engine::AudioSource* ChooseSource() const;
    engine::AudioClip* ClipOfType(MenuAudioClipTypes type) const;
    engine::AudioClip* MusicOfType(MusicTypes type) const;
    engine::AudioClip* ClipNamed(const std::string& name) const;
    void Play(engine::AudioClip* clip, bool looping, float volume, float spatialBlend);
    void StopClip(const engine::AudioClip* clip);
    void StopAll();
    void Music(MusicTypes type);
    void Ambient(engine::AudioClip* clip, int ambientChannel, float volume);
    void ClearMusicSource();
};
