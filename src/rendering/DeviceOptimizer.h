#pragma once
#include <vector>

#include "engine/Engine.h"

/// Switches scene objects off on weak Android phones (fewer than three cores), a batch per frame.
class DeviceOptimizer : public engine::Behaviour {
public:
    enum OptimizeLevel : int { Low = 0, Medium = 1, High = 2 };

    std::vector<engine::Ref<engine::GameObject>> itemsToDisable;

    /// Never on iOS; on Android for Medium or High when the processor has fewer than 3 cores.
    static bool ShouldOptimize(OptimizeLevel level);

    void Start() override;

    /// Items handled before each end-of-frame wait.
    static constexpr int kItemsPerFrame = 60;

private:
    engine::Routine DisableItems();
};
