#pragma once
#include <string>

#include "core/foundations/binding/ReferenceObject.h"
#include "engine/Engine.h"

/// Calls a method by name on a referenced scene object, on demand or when this component is destroyed.
class ComponentTrigger : public engine::Behaviour {
public:
    std::string methodName;
    std::string parameter;
    RuntarEngine::ControlSystem::ReferenceObject rObject;
    bool triggerOnDestroy = false;

    void TriggerMethod();
    /// Arms the component: its destruction calls `TriggerMethod`.
    void TriggerOnDestroy() { triggerOnDestroy = true; }
    void OnDestroy() override;
};
