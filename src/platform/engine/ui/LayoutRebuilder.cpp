#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Control(RectTransform* rect, int axis) {
    if (rect->layoutComponentsBelow() == 0) return;  // nothing below to size or place
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    // What the count holds beyond the children's is this object's own: most objects on the way down to
    // a group have none, and their components need no look.
    int own = rect->layoutComponentsBelow();
    for (Transform* child : rect->children()) own -= child->layoutComponentsBelow();
    if (own != 0) {
        // Fitters first, then groups; an empty list costs no allocation.
        std::vector<ContentSizeFitter*> fitters;
        std::vector<LayoutGroup*> groups;
        for (auto& c : go->components()) {
            if (auto* f = ComponentAs<ContentSizeFitter>(c.get())) fitters.push_back(f);
            if (auto* g = ComponentAs<LayoutGroup>(c.get())) groups.push_back(g);
        }
        for (auto* f : fitters)
            if (f->isActiveAndEnabled()) f->SetLayoutAlongAxis(axis);
        for (auto* g : groups)
            if (g->isActiveAndEnabled()) g->SetLayoutAlongAxis(axis);
    }
    for (Transform* child : rect->children())
        if (child->layoutComponentsBelow() != 0)
            if (auto* rt = ComponentAs<RectTransform>(child)) Control(rt, axis);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    Control(layoutRoot, 0);
    Control(layoutRoot, 1);
}

}  // namespace engine
