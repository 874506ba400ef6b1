/*
 * Opens the lost-energy warning through the popup controller, writes the amount into its text and
 * closes it through the same controller.
 */
#include "store/EnergyLimitAlertPopup.h"

#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(EnergyLimitAlertPopup) {
    type.Base<PopUp>()
        .Field("energytext", &EnergyLimitAlertPopup::energytext)
        .Method("ClosePopUp", &EnergyLimitAlertPopup::ClosePopUp);
}

// Null when the controller, the popup or its component is absent, so callers check the result
// before using it.
EnergyLimitAlertPopup* EnergyLimitAlertPopup::Open(int lostEnergy) {
    auto* service = PopupController::Instance();
    auto* popup = service ? service->ActivatePopup(kTemplate, nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    auto* alert = popup ? popup->GetComponent<EnergyLimitAlertPopup>() : nullptr;
    if (alert) alert->SetInfo(lostEnergy);
    return alert;
}

void EnergyLimitAlertPopup::SetInfo(int lostEnergy) {
    // Only the number is enlarged: 25 becomes "<size=100>25</size> Energy".
    if (energytext) energytext->SetText("<size=100>" + std::to_string(lostEnergy) + "</size> Energy");
}

void EnergyLimitAlertPopup::ClosePopUp() {
    if (auto* service = PopupController::Instance()) service->DeactivatePopup();
}
