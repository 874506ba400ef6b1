#pragma once
#include "engine/Engine.h"

/// The lead an aiming part adds for a moving target: its heading × (distance × speed / factor).
class AILead {
public:
    static engine::Vector3 For(engine::Transform* target, float distance, float factor);
};
