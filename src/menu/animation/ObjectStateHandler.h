/*
 * Declares a component driven by a list of entries, each pairing a tutorial state with an action
 * and its targets. The list is content, and its order decides which entry answers a state.
 */
#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "core/shared/TutorialState.h"
#include "engine/Engine.h"

/// Switches objects or scripts on and off when the tutorial reaches chosen states.
class ObjectStateHandler : public engine::Behaviour {
public:
    enum class Action {
        None = 0,
        SetActive = 1,
        SetInactive = 2,
        SetActiveScript = 3,
        SetInactiveScript = 4
    };

    // SetActive and SetInactive use ActionObject; the two script actions use Components. The other
    // target field is ignored.
    struct TriggerEvent {
        tutorial::TutorialState TriggerCondition = tutorial::PVP_LEVEL_1;
        // An entry left at None does nothing, yet it still ends the search when its state matches.
        Action TriggerAction = Action::None;
        engine::Ref<engine::GameObject> ActionObject;
        std::vector<engine::Ref<engine::Component>> Components;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"TriggerCondition", &TriggerEvent::TriggerCondition},
                                   std::pair{"TriggerAction", &TriggerEvent::TriggerAction},
                                   std::pair{"ActionObject", &TriggerEvent::ActionObject},
                                   std::pair{"Components", &TriggerEvent::Components});
        }
    };

    std::vector<TriggerEvent> Trigger;

    void Awake() override;
    void OnDestroy() override;
    /// Performs the first entry for the tutorial's current state.
    void OnTutorialProgression();
    void TakeAction(const TriggerEvent& trigger);
};
