/*
 * Start launches a coroutine that walks the list and deactivates its objects if the device
 * qualifies.
 */
#include "rendering/DeviceOptimizer.h"

#include "engine/platform/Application.h"
#include "engine/rendering/SystemInfo.h"

bool DeviceOptimizer::ShouldOptimize(OptimizeLevel level) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return false;
    // Two cores qualify and three do not; Low is refused whatever the core count.
    return (level == Medium || level == High) && engine::SystemInfo::processorCount() < 3;
}

void DeviceOptimizer::Start() {
    StartCoroutine(DisableItems());
}

engine::Routine DeviceOptimizer::DisableItems() {
    for (std::size_t i = 0; i < itemsToDisable.size(); ++i) {
        if (ShouldOptimize(High))
            if (auto* item = itemsToDisable[i].get()) item->SetActive(false);
        // Index 0 is excluded because 0 % 60 is also 0; the waits come after indices 60, 120 and
        // so on.
        if (i > 0 && i % kItemsPerFrame == 0) co_await engine::WaitForEndOfFrame{};
    }
}

ENGINE_COMPONENT(DeviceOptimizer) {
    type.Field("itemsToDisable", &DeviceOptimizer::itemsToDisable);
}
