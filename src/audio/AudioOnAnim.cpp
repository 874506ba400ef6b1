/*
 * Hooks the start and completion callbacks of a tween animation on the same object and answers
 * them by asking the AudioController to play one interface sound, without looping. Without an
 * animation, a service or a sound, nothing happens.
 */
#include "audio/AudioOnAnim.h"

#include "audio/AudioController.h"
#include "engine/tween/TweenAnimation.h"

void AudioOnAnim::OnEnable() {
    auto* anim = GetComponent<engine::TweenAnimation>();
    if (!anim) return;
    // Each setting replaces the animation's earlier callback of that kind.
    if (m_playOnAnimEnd) {
        // Removing first also keeps repeated enabling from stacking listeners, which would play
        // the sound several times per completion.
        anim->onComplete.RemoveAllListeners();
        anim->onComplete.AddListener([this] { PlayUIClip(); });
    }
    if (m_playOnAnimStart) {
        anim->onStart.RemoveAllListeners();
        anim->onStart.AddListener([this] { PlayUIClip(); });
    }
}

void AudioOnAnim::PlayUIClip() {
    if (!m_clipName.empty())
        PlayUIClip(m_clipName);
    else if (m_clip)
        PlayUIClip(m_clip.get());
}

void AudioOnAnim::PlayUIClip(const std::string& _clipName) {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound(_clipName, false);
}

void AudioOnAnim::PlayUIClip(engine::AudioClip* clip) {
    auto* audio = AudioController::Instance();
    if (audio && clip) audio->PlayUISound(clip, false);
}

ENGINE_COMPONENT(AudioOnAnim) {
    using C = AudioOnAnim;
    // PlayUIClip has three overloads, so the cast is needed to pick the one without arguments.
    type.Field("m_clipName", &C::m_clipName)
        .Field("m_clip", &C::m_clip)
        .Field("m_playOnAnimStart", &C::m_playOnAnimStart)
        .Field("m_playOnAnimEnd", &C::m_playOnAnimEnd)
        .Method("PlayUIClip", static_cast<void (C::*)()>(&C::PlayUIClip));
}
