/*
 * Registers the reward popup's widgets and its Done handler under string names for the engine to
 * bind. Pressing Done asks the popup controller to deactivate a popup; without a controller
 * nothing happens.
 */
#include "store/RedeemedPopupController.h"

#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(RedeemedPopupController) {
    using R = RedeemedPopupController;
    type.Base<PopUp>()
        .Field("m_reward", &R::m_reward)
        .Field("m_centreText", &R::m_centreText)
        .Field("m_count", &R::m_count)
        .Field("m_name", &R::m_name)
        .Field("m_threat", &R::m_threat)
        .Field("m_doneButton", &R::m_doneButton)
        .Method("OnDoneButtonClicked", &R::OnDoneButtonClicked);
}

void RedeemedPopupController::OnDoneButtonClicked() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
