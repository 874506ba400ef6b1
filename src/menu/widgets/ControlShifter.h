#pragma once
#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

/// Puts a control in the left or right holder by the fire-button side setting.
class ControlShifter : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> leftParent;
    engine::Ref<engine::RectTransform> rightParent;
    engine::Ref<engine::RectTransform> child;
    /// True when the right side was chosen.
    bool flag = false;

    void Start() override;
};
