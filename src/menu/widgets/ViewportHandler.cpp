/*
 * Reads the aspect flag once, at start, so it must be set by then; a transform that is no
 * RectTransform is left alone.
 */
#include "menu/widgets/ViewportHandler.h"

#include "engine/ui/RectTransform.h"
#include "menu/display/AspectRatioHandler.h"

ENGINE_COMPONENT(ViewportHandler) {}

void ViewportHandler::Start() {
    if (!AspectRatioHandler::m_bIs18To9) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->SetOffsetMin(engine::Vector2(55, 0));
        rect->SetOffsetMax(engine::Vector2(-55, 0));
    }
}
