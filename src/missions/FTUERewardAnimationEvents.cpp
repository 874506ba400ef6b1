/*
 * Gives the reward animations named steps for playing clips, advancing the tutorial, toggling the
 * firing effect and setting text and sound. The sound steps form a pair: SetAudio stores the
 * opening clip, and PlaySetAudio hands it to the audio controller together with the loop.
 */
#include "missions/FTUERewardAnimationEvents.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "missions/TutorialManager.h"

void FTUERewardAnimationEvents::Start() {
    if (aniamtion) aniamtion->Play();
}

void FTUERewardAnimationEvents::OnDisable() {
    // The sound runs as a coroutine on the audio controller, not on this object, so hiding the
    // showcase would not by itself stop it.
    if (auto* audio = AudioController::Instance()) audio->StopWeaponAudio();
}

void FTUERewardAnimationEvents::OnDestroy() {
    if (auto* audio = AudioController::Instance()) audio->StopWeaponAudio();
}

void FTUERewardAnimationEvents::PlayAnimation(const std::string& clipName) {
    if (aniamtion) aniamtion->Play(clipName);
}

void FTUERewardAnimationEvents::GotoNextState() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    // FTUERewardScreen pays the showcase reward while the state lies between REWARD_2 and this
    // one, so the state has to hold here until continue is pressed.
    if (tutorial->CurrentState() == TutorialManager::REWARD_2_VEHICLE_2_DESC_2)
        tutorial->RefreshCTAs();
    else
        tutorial->SetNextState();
}

void FTUERewardAnimationEvents::Firing(bool start) {
    if (sfxVfx) sfxVfx->SetActive(start);
}

void FTUERewardAnimationEvents::VehicleNameLocalizeText(const std::string& key) {
    if (vehicleNameText) vehicleNameText->SetText(LocalizationManager::GetTranslation(key));
}

void FTUERewardAnimationEvents::SetAudio(engine::Object* clip) {
    // An object of another type, or null, clears the stored clip, because the cast then gives
    // null.
    m_StartFiringClip = dynamic_cast<engine::AudioClip*>(clip);
}

void FTUERewardAnimationEvents::PlaySetAudio(engine::Object* loopClip) {
    auto* audio = AudioController::Instance();
    if (!audio) return;
    engine::Ref<engine::AudioClip> loop = dynamic_cast<engine::AudioClip*>(loopClip);
    audio->StartCoroutine(audio->PlayWeaponAudio(m_StartFiringClip, loop));
}

ENGINE_COMPONENT(FTUERewardAnimationEvents) {
    using F = FTUERewardAnimationEvents;
    // Animations call the methods by these strings, so renaming one breaks the events that use it.
    type.Field("Event1", &F::Event1)
        .Field("Event2", &F::Event2)
        .Field("Event3", &F::Event3)
        .Field("Event4", &F::Event4)
        .Field("aniamtion", &F::aniamtion)
        .Field("vehicleNameText", &F::vehicleNameText)
        .Field("sfxVfx", &F::sfxVfx)
        .Field("m_StartFiringClip", &F::m_StartFiringClip)
        .Method("CallAnimationEvent1", &F::CallAnimationEvent1)
        .Method("CallAnimationEvent2", &F::CallAnimationEvent2)
        .Method("CallAnimationEvent3", &F::CallAnimationEvent3)
        .Method("CallAnimationEvent4", &F::CallAnimationEvent4)
        .Method("PlayAnimation", &F::PlayAnimation)
        .Method("GotoNextState", &F::GotoNextState)
        .Method("Firing", &F::Firing)
        .Method("VehicleNameLocalizeText", &F::VehicleNameLocalizeText)
        .Method("SetAudio", &F::SetAudio)
        .Method("PlaySetAudio", &F::PlaySetAudio);
}
