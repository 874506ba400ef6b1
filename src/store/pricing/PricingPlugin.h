#pragma once
#include <functional>
#include <memory>
#include <string>

#include "store/pricing/ItemCollection.h"
#include "store/pricing/PricingItem.h"

namespace KVPlugins::Pricing {

/// The one place the game asks for server-side prices and store flags by item key. Chooses the current
/// or the older pricing client once per run and shows both as `PricingItem`s. Main thread only.
class PricingPlugin {
public:
    static constexpr const char* USE_NEW_PLUGIN_VARIABLE = "KV_SHOULD_USE_NEW_PRICING_PLUGIN";

    std::shared_ptr<Deprecated::ItemCollection> itemCollection_oldPlugin;
    bool isPluginVersionDecided = false;
    bool shouldUseOldPlugin = false;

    static PricingPlugin& Instance();

    /// Asks the chosen client for fresh data; the callback runs on the main thread once it has finished,
    /// whatever the outcome. The older client keeps its own waits and ignores the time-out.
    void RefreshPricingItems(std::function<void()> callback, int timeoutInSec);
    bool IsInitialized();
    /// The entry for the key; nothing when there is no data or no entry, and the caller keeps the
    /// catalogue's value.
    std::shared_ptr<PricingItem> GetItem(const std::string& itemName);
    /// The client choice, made on the first call.
    bool ShouldUseOldPlugin();

    static void ResetForTests();

private:
    static inline std::unique_ptr<PricingPlugin> _instance;
};

}  // namespace KVPlugins::Pricing
