/*
 * Hands the scene's voice-event probabilities to the audio service at start, clearing the earlier
 * ones first when mClearPrevious is set; without the service nothing happens.
 */
#include "missions/VOEventProbabilityRegister.h"

#include "audio/AudioController.h"

void VOEventProbabilityRegister::Start() {
    auto* audio = AudioController::Instance();
    if (!audio) return;
    if (mClearPrevious) audio->ClearVOEventProbability();
    audio->InitializeVOEventProbability(eventProbability);
}

ENGINE_COMPONENT(VOEventProbabilityRegister) {
    type.Field("mClearPrevious", &VOEventProbabilityRegister::mClearPrevious)
        .Field("eventProbability", &VOEventProbabilityRegister::eventProbability);
}
