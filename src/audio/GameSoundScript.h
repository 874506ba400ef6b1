#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

/// The sound component of scene objects: plays one of its clip variations on its audio source.
class GameSoundScript : public engine::Behaviour {
public:
    bool canPlay = true;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> m_ClipVariationList;
    bool m_UseVariablePitch = false;
    float m_PitchMin = 1.0f;
    float m_PitchMax = 1.0f;

    virtual void PlaySound();
    virtual void GamePaused() {}
    virtual void GameUnPaused() {}
    virtual void MissionEnded() {}
    /// Plays after `delay` seconds (a delayed call of "PlaySound").
    void PlayDelayed(float delay) { Invoke("PlaySound", delay); }
    void StopSound();

protected:
    /// Picks a clip of `clips` (one drawn uniformly when several), applies the pitch rule and plays.
    void PlayFrom(const std::vector<engine::Ref<engine::AudioClip>>& clips);
};
