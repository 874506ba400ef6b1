/*
 * Registers the popup with the engine and binds its okay button to PopupController, doing nothing
 * when no controller exists.
 */
#include "store/offers/GrindAndTBBUnlockedPopup.h"

#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(GrindAndTBBUnlockedPopup) {
    type.Base<PopUp>();
    type.Method("OkayBtnClicked", &GrindAndTBBUnlockedPopup::OkayBtnClicked);
}

void GrindAndTBBUnlockedPopup::OkayBtnClicked() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
