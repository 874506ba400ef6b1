/*
 * Listens for tutorial progress and applies the matching entry of a scene-given list. Each
 * announcement reads the tutorial's current state, finds the first entry for it and hands that to
 * TakeAction, which switches either one object or a set of scripts.
 */
#include "menu/animation/ObjectStateHandler.h"

#include "core/events/MessageManagerScript.h"
#include "missions/TutorialManager.h"

ENGINE_COMPONENT(ObjectStateHandler) {
    type.Field("Trigger", &ObjectStateHandler::Trigger);
}

void ObjectStateHandler::Awake() {
    MessageManagerScript::TutorialProgressionEventList.Subscribe(this,
                                                                 &ObjectStateHandler::OnTutorialProgression);
}

void ObjectStateHandler::OnDestroy() {
    // The event list is shared and outlives this object, so the subscription made in Awake has to
    // be taken back here.
    MessageManagerScript::TutorialProgressionEventList.Unsubscribe(
        this, &ObjectStateHandler::OnTutorialProgression);
}

void ObjectStateHandler::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    for (const auto& trigger : Trigger) {
        // The search stops at the first match, so a second entry for the same state is not
        // reached.
        if (trigger.TriggerCondition != tutorial->CurrentState()) continue;
        TakeAction(trigger);
        return;
    }
}

void ObjectStateHandler::TakeAction(const TriggerEvent& trigger) {
    switch (trigger.TriggerAction) {
        case Action::SetActive:
        case Action::SetInactive:
            if (trigger.ActionObject)
                trigger.ActionObject->SetActive(trigger.TriggerAction == Action::SetActive);
            break;
        case Action::SetActiveScript:
        case Action::SetInactiveScript:
            // Two listed scripts of one type on the same object both lead to the first of them.
            // Empty entries, and components that cannot be switched, are passed over.
            for (const auto& listed : trigger.Components) {
                if (!listed) continue;
                // The first script of that type on the listed one's object.
                auto* first = listed->gameObject()->GetComponent(listed->typeInfo());
                if (auto* script = dynamic_cast<engine::SwitchableComponent*>(first))
                    script->SetEnabled(trigger.TriggerAction == Action::SetActiveScript);
            }
            break;
        case Action::None:
            break;
    }
}
