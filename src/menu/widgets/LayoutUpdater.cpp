/*
 * Measures another rectangle in LateUpdate and applies the result to this object. Start prepares
 * the target that the mode calls for.
 */
#include "menu/widgets/LayoutUpdater.h"

ENGINE_COMPONENT(LayoutUpdater) {
    type.Field("mode", &LayoutUpdater::mode);
    type.Field("rectTransform", &LayoutUpdater::rectTransform);
}

void LayoutUpdater::Start() {
    thisTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (mode == Mode::RectTransform) {
        // Kept as a fixed base so that the margin does not add up over frames: base -10 and width
        // 200 give -210 each time.
        if (thisTransform) rightOffset = thisTransform->offsetMax().x;
        return;
    }
    layoutElement = GetComponent<engine::LayoutElement>();
    SetEnabled(layoutElement != nullptr);
}

void LayoutUpdater::LateUpdate() {
    if (!rectTransform) return;
    // An inactive rectangle counts as 0; an active one 300 wide at local x 20 gives 280.
    const float width = rectTransform->gameObject()->activeInHierarchy()
                            ? rectTransform->rect().width - rectTransform->localPosition().x
                            : 0.0f;
    if (mode == Mode::RectTransform) {
        if (thisTransform)
            thisTransform->SetOffsetMax(engine::Vector2(rightOffset - width, thisTransform->offsetMax().y));
    } else if (layoutElement) {
        layoutElement->SetPreferredWidth(width);
    }
}
