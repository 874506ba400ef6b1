#include "audio/GameSoundScript.h"

#include "engine/math/Random.h"

void GameSoundScript::PlaySound() {
    if (!canPlay) return;
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) return;
    PlayFrom(m_ClipVariationList);
}

void GameSoundScript::PlayFrom(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    if (clips.size() == 1) {
        audioSource->SetClip(clips[0].get());
    } else if (clips.size() > 1) {
        audioSource->SetClip(clips[engine::Random::Range(0, static_cast<int>(clips.size()))].get());
    }
    if (m_UseVariablePitch) audioSource->SetPitch(engine::Random::Range(m_PitchMin, m_PitchMax));
    audioSource->Play();
}

void GameSoundScript::StopSound() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->Stop();
}

ENGINE_COMPONENT(GameSoundScript) {
    type.Field("canPlay", &GameSoundScript::canPlay)
        .Field("audioSource", &GameSoundScript::audioSource)
        .Field("m_ClipVariationList", &GameSoundScript::m_ClipVariationList)
        .Field("m_UseVariablePitch", &GameSoundScript::m_UseVariablePitch)
        .Field("m_PitchMin", &GameSoundScript::m_PitchMin)
        .Field("m_PitchMax", &GameSoundScript::m_PitchMax)
        .Method("PlaySound", &GameSoundScript::PlaySound)
        .Method("StopSound", &GameSoundScript::StopSound)
        .Method("PlayDelayed", &GameSoundScript::PlayDelayed);
}
