#pragma once
#include <vector>

#include "core/shared/MissionState.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"

/// The sound component of scene objects: plays one of its clip variations on its audio source, pauses with
/// the game and falls silent for good when the mission ends.
class GameSoundScript : public engine::Behaviour {
public:
    bool m_UseAudioManager = false;  ///< scene setting, not read
    bool m_PlayOnAwake = false;
    bool m_PlayLooping = false;  ///< scene setting, not read
    bool m_PlayRandomClip = true;
    bool m_UseVariablePitch = false;
    /// Loops the clip and stops after `m_RepeatCount` clip lengths.
    bool m_Repeat = false;
    float m_PitchMin = 0.8f;
    float m_PitchMax = 1.2f;
    float m_RepeatCount = 0.0f;
    std::vector<engine::Ref<engine::AudioClip>> m_ClipVariationList;
    bool wasPlaying = false;
    bool canPlay = true;
    engine::Ref<engine::AudioMixerSnapshot> ftueSnapShot;
    engine::Ref<engine::AudioMixerSnapshot> IngameSnapShot;
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Needs the game's sound setting and `canPlay`.
    virtual void PlaySound();
    virtual void GamePaused();
    virtual void GameUnPaused();
    virtual void MissionEnded(MissionState endState);

    /// None for an empty list; a random entry with `m_PlayRandomClip`, else the first.
    engine::AudioClip* GetClip() const { return GetClip(m_ClipVariationList); }
    /// Plays after `delay` seconds (a delayed call of "PlaySound").
    void PlayDelayed(float delay) { Invoke("PlaySound", delay); }
    void StopSound();
    void ClearFTUESnap();
    void ChangeToMainAudioSnapShot() { ClearFTUESnap(); }

protected:
    engine::AudioClip* GetClip(const std::vector<engine::Ref<engine::AudioClip>>& clips) const;
    /// Puts a clip of `clips` on the source (an empty list keeps the source's own), applies the pitch and
    /// repeat rules and plays.
    void PlayFrom(const std::vector<engine::Ref<engine::AudioClip>>& clips);

private:
    void Unsubscribe();
};
