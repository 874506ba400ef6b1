/*
 * Works out the combined effect of the canvas groups on an object and its ancestors, walking up
 * the tree on each call with nothing cached. The three queries share WalkGroups and differ only in
 * their callback.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
/// Visits the enabled groups from `go` upwards until one that ignores its parents; stops when fn says so.
template <class Fn>
void WalkGroups(const GameObject* go, Fn fn) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, its ignoreParentGroups included.
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            // Tested after fn, so the group that ignores its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    // The assigned value is also the result, so the first group that forbids interaction ends the
    // walk.
    WalkGroups(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    WalkGroups(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

float CanvasGroup::CombinedAlpha(const GameObject* go) {
    float a = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        // Alpha 0.5 inside 0.5 gives 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}

ENGINE_COMPONENT(CanvasGroup) {
    type.Base<UIBehaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
