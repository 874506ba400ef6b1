/*
 * Registers the vertical layout component with its shared base.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/content/FieldCodec.h"

namespace engine {

ENGINE_COMPONENT(VerticalLayoutGroup) {
    type.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine
