#pragma once
#include "engine/core/GameObject.h"

namespace RuntarEngine::Extension {

/// Scene-object helpers of the binding components.
class SceneObjectExtension {
public:
    /// A copy of `templateObject` named exactly as the template (no suffix), made a child of `parent`.
    static engine::GameObject* InstantiateChild(engine::GameObject* parent,
                                                const engine::GameObject* templateObject);
};

}  // namespace RuntarEngine::Extension
