/*
 * Tells whether a screen point is still visible through the masks around an object, by climbing
 * from that object to the root and testing each enabled clipping rect on the way.
 */
#include "engine/ui/Mask.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Clips(const GameObject* go) {
    for (UIBehaviour* b : go->GetComponents<UIBehaviour>())
        if ((dynamic_cast<Mask*>(b) || dynamic_cast<RectMask2D*>(b)) && b->isActiveAndEnabled()) return true;
    return false;
}
}  // namespace

bool Mask::Unclipped(const GameObject* go, const Vector2& p) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const GameObject* above = t->gameObject();
        if (!Clips(above)) continue;
        // A clipping object whose transform is no rect has no area to test, so it hides nothing.
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        if (rt && !rt->ContainsScreenPoint(p)) return false;
    }
    return true;
}

ENGINE_COMPONENT(Mask) {
    type.Base<UIBehaviour>().Field("showMaskGraphic", &Mask::showMaskGraphic);
}

ENGINE_COMPONENT(RectMask2D) {
    type.Base<UIBehaviour>();
}

}  // namespace engine
