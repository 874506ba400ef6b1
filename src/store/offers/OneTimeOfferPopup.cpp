/*
 * Registers the popup's two button handlers by name and plays "levelup" on each enable, skipped
 * without an audio controller.
 */
#include "store/offers/OneTimeOfferPopup.h"

#include "audio/AudioController.h"

ENGINE_COMPONENT(OneTimeOfferPopup) {
    type.Method("OnYesClicked", &OneTimeOfferPopup::OnYesClicked)
        .Method("OnNoClicked", &OneTimeOfferPopup::OnNoClicked);
}

void OneTimeOfferPopup::OnEnable() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("levelup", false);
}
