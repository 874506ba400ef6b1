/*
 * Gives canvas components their lookups of the rect transform and canvas.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return ComponentAs<RectTransform>(transform());  // through the type record: no cast
}

Canvas* UIBehaviour::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>(true);
}

// Binds no fields of its own; derived components name it as their base when they register.
ENGINE_COMPONENT(UIBehaviour) {
    type.Base<Behaviour>();
}

}  // namespace engine
