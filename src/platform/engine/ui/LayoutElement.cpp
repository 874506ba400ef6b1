/*
 * Registers the layout element's content fields, tying plain names such as "minWidth" to the m_
 * members its getters return. The priority is included, so content can rank elements on the same
 * object.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/content/FieldCodec.h"

namespace engine {

ENGINE_COMPONENT(LayoutElement) {
    type.Base<UIBehaviour>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::m_MinWidth)
        .Field("minHeight", &LayoutElement::m_MinHeight)
        .Field("preferredWidth", &LayoutElement::m_PreferredWidth)
        .Field("preferredHeight", &LayoutElement::m_PreferredHeight)
        .Field("flexibleWidth", &LayoutElement::m_FlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::m_FlexibleHeight)
        .Field("layoutPriority", &LayoutElement::m_LayoutPriority);
}

}  // namespace engine
