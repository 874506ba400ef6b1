#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"

/// TV focus bookkeeping data; clears its canvas and selection when disabled.
class tvosCompatibilityHack : public engine::Behaviour {
public:
    float interval = 1.0f;
    std::string lastName;
    std::string selectedName;
    engine::Rect rect{0, 0, 300, 100};
    engine::Ref<engine::Canvas> m_canvas;

    void OnDisable() override;
};
