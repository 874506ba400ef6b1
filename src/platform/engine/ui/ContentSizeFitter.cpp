/*
 * Resizes its own rect, one axis at a time, to the minimum or preferred size LayoutUtility
 * reports, and keeps a layout count entry on its transform while attached.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/content/FieldCodec.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayoutAlongAxis(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = rectTransform();
    if (!rt || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast needs Axis to number horizontal 0 and vertical 1, as the mode choice above does.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::OnAttached() {
    UIBehaviour::OnAttached();
    m_layoutCount.Attach(transform());
}

void ContentSizeFitter::OnRemoved() {
    // Undoes OnAttached in reverse order.
    m_layoutCount.Remove(transform());
    UIBehaviour::OnRemoved();
}

ENGINE_COMPONENT(ContentSizeFitter) {
    type.Base<UIBehaviour>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
