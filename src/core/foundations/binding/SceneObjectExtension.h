#pragma once
#include "engine/core/GameObject.h"

namespace RuntarEngine::Extension {

/// Scene-object helpers of the binding components.
class SceneObjectExtension {
public:
    /// A copy of `templateObject` named exactly as the template (no suffix), made a child of `parent`.
    static engine::GameObject* InstantiateChild(engine::GameObject* parent,
                                                const engine::GameObject* templateObject);
    /// Sets `target` active or inactive after `seconds` of game time, through a new object "Activator"
    /// that removes itself once done.
    static void SetActiveIn(engine::GameObject* target, float seconds, bool state);
};

}  // namespace RuntarEngine::Extension
