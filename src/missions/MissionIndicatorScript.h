#pragma once
#include "engine/Engine.h"

/// The level's mission indicator. For now only the detection radius the referee's point checks use.
class MissionIndicatorScript : public engine::Behaviour {
public:
    float detectionRadius = 25.0f;
};
