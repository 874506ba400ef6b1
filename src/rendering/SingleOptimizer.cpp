/*
 * Decides once, in Awake, whether its object stays active on this device.
 */
#include "rendering/SingleOptimizer.h"

void SingleOptimizer::Awake() {
    if (DeviceOptimizer::ShouldOptimize(optimizeLevel)) gameObject()->SetActive(false);
}

ENGINE_COMPONENT(SingleOptimizer) {
    type.Field("optimizeLevel", &SingleOptimizer::optimizeLevel);
}
