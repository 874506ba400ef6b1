#pragma once
#include "engine/Engine.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

/// Keeps its preferred width, or its right margin, in step with another rectangle's width.
class LayoutUpdater : public engine::Behaviour {
public:
    enum class Mode { LayoutElement = 0, RectTransform = 1 };

    Mode mode = Mode::LayoutElement;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> thisTransform;
    engine::Ref<engine::LayoutElement> layoutElement;
    float rightOffset = 0.0f;

    void Start() override;
    void LateUpdate() override;
};
