/*
 * Switches its own object on and off with the crosshair event, and off at the mission end. The
 * subscriptions last until OnDestroy rather than ending when the object is hidden, since a hidden
 * crosshair must still receive the event that shows it again.
 */
#include "hud/weapons/CrosshairEventScript.h"

#include "core/events/MessageManagerScript.h"
#include "missions/MissionManagerScript.h"

using MM = MessageManagerScript;

void CrosshairEventScript::Start() {
    MM::CrosshairEventList.Subscribe(this, &CrosshairEventScript::CrossHairHUDVisibility);
    MM::MissionEndEventList.Subscribe(this, &CrosshairEventScript::OnMissionEnd);
}

void CrosshairEventScript::OnDestroy() {
    MM::CrosshairEventList.Unsubscribe(this, &CrosshairEventScript::CrossHairHUDVisibility);
    MM::MissionEndEventList.Unsubscribe(this, &CrosshairEventScript::OnMissionEnd);
}

void CrosshairEventScript::CrossHairHUDVisibility(bool visibility) {
    gameObject()->SetActive(visibility);
}

ENGINE_COMPONENT(CrosshairEventScript) {}
