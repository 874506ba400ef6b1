/*
 * Raises its named event on every enable, not just the first.
 */
#include "hud/placement/FXToScreenScript.h"

#include "core/events/MessageManagerScript.h"

void FXToScreenScript::OnEnable() {
    MessageManagerScript::NamedEvent("OnFXToScreen", "");
}

ENGINE_COMPONENT(FXToScreenScript) {}
