/*
 * Places a pointer beside this object when the tutorial event carries its number, and hides it
 * when the button is pressed. amActive links the two: a press counts only while this marker's
 * number was the last one sent.
 */
#include "hud/markers/InGameButtonMarker.h"

#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

void InGameButtonMarker::Awake() {
    MM::ActivateTutorialMarkerEventList.Subscribe(this, &InGameButtonMarker::ActivateTutorialMarket);
}

void InGameButtonMarker::OnDestroy() {
    MM::ActivateTutorialMarkerEventList.Unsubscribe(this, &InGameButtonMarker::ActivateTutorialMarket);
}

void InGameButtonMarker::ActivateTutorialMarket(int number) {
    if (number == myNumber) {
        amActive = true;
        if (!ButtonIndicator) return;
        // The offset is added in world space, so it does not turn with the button.
        ButtonIndicator->transform()->SetPosition(transform()->position() + OffSet);
        ButtonIndicator->transform()->SetEulerAngles(Rotation);
        ButtonIndicator->SetActive(true);
        return;
    }
    amActive = false;
    // Another marker's number leaves the pointer object as it is; -1 is the number that hides it.
    if (number == -1 && ButtonIndicator) ButtonIndicator->SetActive(false);
}

void InGameButtonMarker::OnPress() {
    if (amActive && myNumber != 0 && ButtonIndicator) ButtonIndicator->SetActive(false);
}

ENGINE_COMPONENT(InGameButtonMarker) {
    type.Field("ButtonIndicator", &InGameButtonMarker::ButtonIndicator)
        .Field("myNumber", &InGameButtonMarker::myNumber)
        .Field("OffSet", &InGameButtonMarker::OffSet)
        .Field("Rotation", &InGameButtonMarker::Rotation)
        .Method("OnPress", &InGameButtonMarker::OnPress);
}
