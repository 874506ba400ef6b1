/*
 * Waits in a coroutine on its own object, switches the target if it still exists, and destroys
 * itself either way.
 */
#include "hud/placement/StateActivator.h"

void StateActivator::SetStateIn(engine::GameObject* target, float seconds, bool state) {
    gameObj = target;
    StartCoroutine(SetState(seconds, state));
}

engine::Routine StateActivator::SetState(float seconds, bool state) {
    co_await engine::WaitForSeconds(seconds);
    if (gameObj) gameObj->SetActive(state);
    Destroy(gameObject());
}

ENGINE_COMPONENT(StateActivator) {}
