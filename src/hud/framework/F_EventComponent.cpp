/*
 * Ties registration on the F_Event bus to the component being enabled; an OnEvent that is not
 * overridden logs a warning and returns an empty value.
 */
#include "hud/framework/F_EventComponent.h"

void F_EventComponent::OnEnable() {
    F_Event::Add(this);
}

void F_EventComponent::OnDisable() {
    F_Event::Remove(this);
}

void F_EventComponent::OnDestroy() {
    F_Event::Remove(this);
}

std::any F_EventComponent::OnEvent(int, const std::vector<std::any>&) {
    engine::Debug::LogWarning(name() + " has a script which isn't implementing OnEvent! What's the point?");
    return {};
}

ENGINE_COMPONENT(F_EventComponent) {}
