/*
 * Routes refreshes and item lookups to one of two pricing clients and gives callers the same item
 * type from both. The choice is made on first use from the project's two service addresses and,
 * when both are set, a game variable. The older client's list is kept here after a refresh and
 * converted on lookup; the current client keeps its own data. Until a refresh has delivered a list
 * with entries, lookups on the older client give nothing.
 */
#include "store/pricing/PricingPlugin.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "engine/core/World.h"
#include "plugins/foundation/Debug.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/ProjectManager.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingTool.h"

namespace KVPlugins::Pricing {

using Deprecated::PricingTool;
using KVUtils::Diagnostics::Debug;

PricingPlugin& PricingPlugin::Instance() {
    if (!_instance) _instance = std::make_unique<PricingPlugin>();
    return *_instance;
}

void PricingPlugin::ResetForTests() {
    _instance.reset();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetPricingPluginWithWorld(engine::World::Phase::Reset,
                                                     [] { PricingPlugin::ResetForTests(); });
}  // namespace

// The result sticks, even when it was reached without a project, so the project settings must be
// in place before the first call. ResetForTests drops it with the instance.
bool PricingPlugin::ShouldUseOldPlugin() {
    if (isPluginVersionDecided) return shouldUseOldPlugin;
    auto project = ProjectManager::GetInstance();
    const bool legacySet = project && !project->pricingToolUrl.empty();
    const bool currentSet = project && !project->pricingToolUrl_v2.empty();
    // Without a current address the older client is taken, even if its own address is empty too.
    if (!currentSet) {
        shouldUseOldPlugin = true;
    } else if (!legacySet) {
        shouldUseOldPlugin = false;
    } else {
        const auto value = GameBalancing::GameBalancingPlugin::GetVariableValue(USE_NEW_PLUGIN_VARIABLE);
        Debug::Log("PricingPlugin->>ShouldUseOldPlugin->>KV_SHOULD_USE_NEW_PRICING_PLUGIN = " +
                   value.value_or("Null"));
        // Only "true" in any letter case picks the current client: "TRUE" does, while "1" or a
        // missing variable keeps the older one.
        shouldUseOldPlugin = TextHelpers::ToLower(value.value_or("")) != "true";
    }
    isPluginVersionDecided = true;
    Debug::Log(std::string("PricingPlugin->>ShouldUseOldPlugin->>Result: ") +
               (shouldUseOldPlugin ? "True" : "False"));
    return shouldUseOldPlugin;
}

bool PricingPlugin::IsInitialized() {
    // An empty list counts as not initialized, just like a missing one.
    if (ShouldUseOldPlugin()) return itemCollection_oldPlugin && !itemCollection_oldPlugin->empty();
    return Pricing::Instance().IsInitialized();
}

std::shared_ptr<PricingItem> PricingPlugin::GetItem(const std::string& itemName) {
    if (!IsInitialized()) {
        Debug::Log("KVPricingPlugins.GetItem->>PricingPlugin is not initialized");
        return nullptr;
    }
    if (!ShouldUseOldPlugin()) return Pricing::Instance().GetItem(itemName);
    if (!itemCollection_oldPlugin) return nullptr;
    auto legacy = itemCollection_oldPlugin->GetItem(itemName);
    // Each lookup builds a new PricingItem, so what the caller changes in it does not reach the
    // older list.
    return legacy ? std::make_shared<PricingItem>(*legacy) : nullptr;
}

void PricingPlugin::RefreshPricingItems(std::function<void()> callback, int timeoutInSec) {
    if (!ShouldUseOldPlugin()) {
        Pricing::Instance().RefreshPricingItems(std::move(callback), timeoutInSec);
        return;
    }
    PricingTool::Instance().Initialize([callback](std::shared_ptr<Deprecated::ItemCollection> list) {
        // The facade may have been replaced meanwhile (tests); the answer belongs to the live one.
        Instance().itemCollection_oldPlugin = std::move(list);
        // Runs after the list is stored, so the callback can already look items up. The list may
        // be null, and then IsInitialized stays false.
        if (callback) callback();
    });
}

}  // namespace KVPlugins::Pricing
