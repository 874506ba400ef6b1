/*
 * Passes the button's call, bound by method name, on as an event, so the button needs no reference
 * to the controller.
 */
#include "combat/hovren/PlayerToggleFLIRButtonScript.h"

#include "core/events/MessageManagerScript.h"

void PlayerToggleFLIRButtonScript::OnPlayerToggleFLIR() {
    MessageManagerScript::PlayerToggleFLIREvent();
}

ENGINE_COMPONENT(PlayerToggleFLIRButtonScript) {
    type.Method("OnPlayerToggleFLIR", &PlayerToggleFLIRButtonScript::OnPlayerToggleFLIR);
}
