/*
 * TriggerMethod sends the configured message to the referenced scene object, either when called by
 * name or from OnDestroy once triggerOnDestroy is set.
 */
#include "core/foundations/binding/ComponentTrigger.h"

#include "core/foundations/binding/BindingTarget.h"

void ComponentTrigger::TriggerMethod() {
    // The cast gives null for an empty reference or one to another kind of object, and the call
    // then does nothing.
    auto* target = dynamic_cast<engine::GameObject*>(rObject.RuntarObject());
    if (!target || methodName.empty()) return;
    SendBindingMessage(target, methodName, parameter);
}

void ComponentTrigger::OnDestroy() {
    if (triggerOnDestroy) TriggerMethod();
}

ENGINE_COMPONENT(ComponentTrigger) {
    type.Field("methodName", &ComponentTrigger::methodName)
        .Field("parameter", &ComponentTrigger::parameter)
        .Field("rObject", &ComponentTrigger::rObject)
        .Field("triggerOnDestroy", &ComponentTrigger::triggerOnDestroy)
        .Method("TriggerMethod", &ComponentTrigger::TriggerMethod)
        .Method("TriggerOnDestroy", &ComponentTrigger::TriggerOnDestroy);
}
