#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Control(RectTransform* rect, int axis) {
    GameObject* go = rect->gameObject();
    if (!go->activeInHierarchy()) return;
    for (auto* f : go->GetComponents<ContentSizeFitter>())
        if (f->isActiveAndEnabled()) f->SetLayoutAlongAxis(axis);
    for (auto* g : go->GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) g->SetLayoutAlongAxis(axis);
    for (Transform* child : rect->children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) Control(rt, axis);
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    Control(layoutRoot, 0);
    Control(layoutRoot, 1);
}

}  // namespace engine
