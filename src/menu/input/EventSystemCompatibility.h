#pragma once
#include "engine/Engine.h"

/// Switches its event system from the TV touch input module to the standard one.
class EventSystemCompatibility : public engine::Behaviour {
public:
    void Start() override;
};
