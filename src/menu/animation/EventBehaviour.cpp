/*
 * Turns being enabled or disabled into bound calls, with an optional delay on the enabling side.
 */
#include "menu/animation/EventBehaviour.h"

ENGINE_COMPONENT(EventBehaviour) {
    type.Field("EnableEvents", &EventBehaviour::EnableEvents)
        .Field("DisableEvents", &EventBehaviour::DisableEvents)
        .Field("startDelay", &EventBehaviour::startDelay)
        .Method("EnableEvent", &EventBehaviour::EnableEvent);
}

void EventBehaviour::OnEnable() {
    if (startDelay <= 0.0f)
        EnableEvents.Invoke();
    else
        Invoke("EnableEvent", startDelay);
}

void EventBehaviour::OnDisable() {
    DisableEvents.Invoke();
}

// OnEnable's delayed call finds this by its name, so the string there must match.
void EventBehaviour::EnableEvent() {
    EnableEvents.Invoke();
}
