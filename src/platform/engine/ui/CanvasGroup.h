#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Alpha, interactability and raycast blocking for a subtree; nested groups combine unless one ignores its
/// parents.
class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether the groups above `go` (itself included) let it be interacted with / hit.
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
    /// The product of the alphas of the groups above `go`.
    static float CombinedAlpha(const GameObject* go);
};

}  // namespace engine
