#pragma once
#include "engine/Engine.h"
#include "rendering/DeviceOptimizer.h"

/// Deactivates its own object on a device the optimizer would spare at this level.
class SingleOptimizer : public engine::Behaviour {
public:
    DeviceOptimizer::OptimizeLevel optimizeLevel = DeviceOptimizer::High;

    void Awake() override;
};
