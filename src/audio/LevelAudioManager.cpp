/*
 * Passes the menu, voice and music sets assigned in the scene to the AudioController once, on
 * Awake.
 */
#include "audio/LevelAudioManager.h"

#include "audio/AudioController.h"

void LevelAudioManager::Awake() {
    auto* audio = AudioController::Instance();
    if (!audio) return;
    // Each set is optional: an unassigned one is skipped and the service gets no call for it.
    if (MenuAudio) audio->InitializeMenuAudio(MenuAudio.get(), ClearMenuAudioClips);
    if (VOAudio) audio->InitializeVOAudio(VOAudio.get(), ClearVOAudioClips);
    if (LevelMusic) audio->InitializeLevelMusic(LevelMusic.get());
}

ENGINE_COMPONENT(LevelAudioManager) {
    using C = LevelAudioManager;
    type.Field("MenuAudio", &C::MenuAudio)
        .Field("ClearMenuAudioClips", &C::ClearMenuAudioClips)
        .Field("VOAudio", &C::VOAudio)
        .Field("ClearVOAudioClips", &C::ClearVOAudioClips)
        .Field("LevelMusic", &C::LevelMusic);
}
