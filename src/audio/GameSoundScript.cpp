/*
 * Plays a scene object's sound on its own audio source and follows the mission's events. OnEnable
 * may play at once and hooks the events; OnDisable stops the sound and unhooks them. PlaySound
 * checks the sound setting and canPlay, then PlayFrom picks a clip, sets pitch and looping and
 * starts the source. Pausing records in wasPlaying whether there is anything to resume.
 */
#include "audio/GameSoundScript.h"

#include <cstddef>

#include "audio/AudioController.h"
#include "core/events/MessageManagerScript.h"
#include "engine/math/SystemRandom.h"
#include "missions/MissionManagerScript.h"

using MM = MessageManagerScript;

void GameSoundScript::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void GameSoundScript::OnEnable() {
    if (m_PlayOnAwake) {
        // PlaySound comes first because it may put a new clip on the source, and the snapshot is
        // held for exactly that clip's length.
        PlaySound();
        if (ftueSnapShot && audioSource && audioSource->clip()) {
            ftueSnapShot->TransitionTo(0.0f);
            Invoke("ClearFTUESnap", audioSource->clip()->length());
        }
    }
    MM::PauseGameEventList.Subscribe(this, 0, [this] { GamePaused(); });
    MM::UnPauseGameEventList.Subscribe(this, 0, [this] { GameUnPaused(); });
    MM::MissionEndEventList.Subscribe(
        this, 0, [this](MissionManagerScript::MissionState state) { MissionEnded(state); });
    MM::MissionStartEventList.Subscribe(this, 0, [this] { ChangeToMainAudioSnapShot(); });
}

void GameSoundScript::OnDisable() {
    StopSound();
    ClearFTUESnap();
    // A pending PlayDelayed call would otherwise start the sound after the object was disabled.
    CancelInvoke("PlaySound");
    Unsubscribe();
}

void GameSoundScript::OnDestroy() {
    Unsubscribe();
}

void GameSoundScript::Unsubscribe() {
    MM::PauseGameEventList.Unsubscribe(this, 0);
    MM::UnPauseGameEventList.Unsubscribe(this, 0);
    MM::MissionEndEventList.Unsubscribe(this, 0);
    MM::MissionStartEventList.Unsubscribe(this, 0);
}

void GameSoundScript::PlaySound() {
    if (!AudioController::SfxSettingOn() || !canPlay) return;
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) return;
    PlayFrom(m_ClipVariationList);
}

namespace {
/// The clip and pitch picks draw from a stream of their own: a sound played (a marker's lock tone, a shot
/// heard with the sound setting on) must not move the battle's draws.
engine::SystemRandom& Variation() {
    // Function-local and static, so all components share one fixed-seed sequence, created at the
    // first pick.
    static engine::SystemRandom stream(0x50D);
    return stream;
}
}  // namespace

engine::AudioClip* GameSoundScript::GetClip(const std::vector<engine::Ref<engine::AudioClip>>& clips) const {
    if (clips.empty()) return nullptr;
    if (!m_PlayRandomClip) return clips[0].get();
    // The bound is the list size: three clips give index 0, 1 or 2. The chosen entry may itself be
    // null, in which case PlayFrom keeps the source's current clip.
    return clips[static_cast<std::size_t>(Variation().Next(static_cast<int>(clips.size())))].get();
}

// Dereferences audioSource without a test, so callers must make sure it is set, as PlaySound does.
void GameSoundScript::PlayFrom(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    if (engine::AudioClip* clip = GetClip(clips)) audioSource->SetClip(clip);
    // With the default range 0.8 to 1.2, a draw of 0.5 gives a pitch of 1.0.
    if (m_UseVariablePitch)
        audioSource->SetPitch(m_PitchMin +
                              (m_PitchMax - m_PitchMin) * static_cast<float>(Variation().NextDouble()));
    if (m_Repeat) {
        audioSource->SetLoop(true);
        const float length = audioSource->clip() ? audioSource->clip()->length() : 0.0f;
        // A 2-second clip with m_RepeatCount 3 is stopped after 6 seconds; without a clip the
        // delay is 0.
        Invoke("StopSound", length * m_RepeatCount);
    }
    audioSource->Play();
}

void GameSoundScript::StopSound() {
    if (audioSource) audioSource->Stop();
}

void GameSoundScript::GamePaused() {
    if (audioSource && audioSource->isPlaying()) {
        audioSource->Pause();
        // Marked just for a source that was really playing, so unpausing does not start one that
        // was silent.
        wasPlaying = true;
    }
}

void GameSoundScript::GameUnPaused() {
    if (!wasPlaying || !AudioController::SfxSettingOn() || !audioSource) return;
    wasPlaying = false;
    audioSource->Play();
}

void GameSoundScript::MissionEnded(MissionManagerScript::MissionState /*endState*/) {
    if (!audioSource) return;
    // No method of this class sets canPlay back, so later PlaySound calls, delayed ones included,
    // return early.
    canPlay = false;
    audioSource->Stop();
}

void GameSoundScript::ClearFTUESnap() {
    if (IngameSnapShot) IngameSnapShot->TransitionTo(0.0f);
}

// Invoke and CancelInvoke name PlaySound, StopSound and ClearFTUESnap by these strings, so
// renaming one means changing both places.
ENGINE_COMPONENT(GameSoundScript) {
    using C = GameSoundScript;
    type.Field("m_UseAudioManager", &C::m_UseAudioManager)
        .Field("m_PlayOnAwake", &C::m_PlayOnAwake)
        .Field("m_PlayLooping", &C::m_PlayLooping)
        .Field("m_PlayRandomClip", &C::m_PlayRandomClip)
        .Field("m_UseVariablePitch", &C::m_UseVariablePitch)
        .Field("m_Repeat", &C::m_Repeat)
        .Field("m_PitchMin", &C::m_PitchMin)
        .Field("m_PitchMax", &C::m_PitchMax)
        .Field("m_RepeatCount", &C::m_RepeatCount)
        .Field("m_ClipVariationList", &C::m_ClipVariationList)
        .Field("canPlay", &C::canPlay)
        .Field("ftueSnapShot", &C::ftueSnapShot)
        .Field("IngameSnapShot", &C::IngameSnapShot)
        .Field("audioSource", &C::audioSource)
        .Method("PlaySound", &C::PlaySound)
        .Method("StopSound", &C::StopSound)
        .Method("PlayDelayed", &C::PlayDelayed)
        .Method("ClearFTUESnap", &C::ClearFTUESnap);
}
