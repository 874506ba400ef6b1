#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/ScrollRect.h"

/// A parallax background: each layer follows the scroll view's content by its own factor.
class ParallaxEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_parallaxLayers;
    std::vector<float> m_parallaxLayersMotionOffset;
    engine::Ref<engine::ScrollRect> scroll;

    /// Bound to the scroll view's value-changed event.
    void OnScrollRectsValueChangeEvent();
    /// The layer's anchored position becomes the content's anchored position times the factor.
    void SetAllLayersPositionWRTScrollContent(engine::GameObject* layer, float factor);
};
