/*
 * Moves background layers in answer to scrolling. The handler pairs layers and factors by index
 * and places each pair's layer from the content's current position.
 */
#include "menu/widgets/ParallaxEffect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(ParallaxEffect) {
    type.Field("m_parallaxLayers", &ParallaxEffect::m_parallaxLayers)
        .Field("m_parallaxLayersMotionOffset", &ParallaxEffect::m_parallaxLayersMotionOffset)
        .Field("scroll", &ParallaxEffect::scroll)
        .Method("OnScrollRectsValueChangeEvent", &ParallaxEffect::OnScrollRectsValueChangeEvent);
}

void ParallaxEffect::OnScrollRectsValueChangeEvent() {
    // A layer without its factor is left where it is.
    const std::size_t n = std::min(m_parallaxLayers.size(), m_parallaxLayersMotionOffset.size());
    // With three layers and two factors n is 2, so the third layer does not move.
    for (std::size_t i = 0; i < n; ++i)
        SetAllLayersPositionWRTScrollContent(m_parallaxLayers[i].get(), m_parallaxLayersMotionOffset[i]);
}

void ParallaxEffect::SetAllLayersPositionWRTScrollContent(engine::GameObject* layer, float factor) {
    if (!layer || !scroll || !scroll->content) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(layer->transform());
    if (!rect) return;
    // Computed afresh rather than added to the last position, so errors do not build up: content
    // at (0, -200) and factor 0.5 give (0, -100).
    rect->SetAnchoredPosition(scroll->content->anchoredPosition() * factor);
}
