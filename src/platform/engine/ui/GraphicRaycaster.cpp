/*
 * Decides whether an object's canvas lets pointers through, by walking up its parents to the
 * nearest canvas. That canvas alone settles the answer, so a disabled raycaster on an outer canvas
 * does not block a nested one.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool GraphicRaycaster::Allows(const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const GameObject* above = t->gameObject();
        if (!above->GetComponent<Canvas>()) continue;
        auto raycasters = above->GetComponents<GraphicRaycaster>();
        if (raycasters.empty()) return true;
        for (GraphicRaycaster* r : raycasters)
            if (r->isActiveAndEnabled()) return true;
        return false;
    }
    // No canvas at or above the object, so nothing forbids the hit.
    return true;
}

ENGINE_COMPONENT(GraphicRaycaster) {
    type.Base<UIBehaviour>().Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

}  // namespace engine
