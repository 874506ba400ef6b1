/*
 * Makes its collider a trigger and sends OnSuicide to entering objects whose own tag is Vehicle or
 * Soldier.
 */
#include "combat/weapons/KillTriggerScript.h"

void KillTriggerScript::Start() {
    if (auto* c = GetComponent<engine::Collider>()) c->SetIsTrigger(true);
}

void KillTriggerScript::OnTriggerEnter(engine::Collider* other) {
    auto* go = other ? other->gameObject() : nullptr;
    if (go && (go->CompareTag("Vehicle") || go->CompareTag("Soldier"))) go->SendMessage("OnSuicide");
}

ENGINE_COMPONENT(KillTriggerScript) {}
