#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

/// Plays an interface sound when its object's tween animation starts or completes.
class AudioOnAnim : public engine::Behaviour {
public:
    /// A name wins over `m_clip`; an empty name leaves the clip to play.
    std::string m_clipName;
    engine::Ref<engine::AudioClip> m_clip;
    bool m_playOnAnimStart = false;
    bool m_playOnAnimEnd = false;

    void OnEnable() override;
    void PlayUIClip();
    void PlayUIClip(const std::string& _clipName);
    void PlayUIClip(engine::AudioClip* clip);
};
