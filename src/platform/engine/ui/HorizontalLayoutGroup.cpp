/*
 * Registers the component, adding no fields to those of its base.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/content/FieldCodec.h"

namespace engine {

ENGINE_COMPONENT(HorizontalLayoutGroup) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
