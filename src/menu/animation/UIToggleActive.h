#pragma once
#include "engine/Engine.h"

/// Dims a widget (half alpha) to show it unavailable.
class UIToggleActive : public engine::Behaviour {
public:
    void ToggleActive(bool active);
};
