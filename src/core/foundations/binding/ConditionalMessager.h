#pragma once
#include <string>

#include "core/foundations/binding/ReferenceObject.h"
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"

/// Sends configured messages to its own object when the members of a toggle group appear and leave.
class ConditionalMessager : public engine::Behaviour {
public:
    RuntarEngine::ControlSystem::ReferenceObject rObject;
    engine::Ref<engine::ToggleGroup> toggleGroup;
    std::string message;
    std::string paramA;
    std::string paramB;
    std::string paramOutA;
    std::string paramOutB;
    engine::Ref<engine::RectTransform> rectTransform;
    /// Messengers shown since the toggle group was last emptied.
    static inline int count = 0;

    void OnEnable() override;
    void OnDisable() override;
    void ExitFromScreen();

private:
    void ShowOpaque();
};
