#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Routine.h"
#include "store/pricing/ItemCollection.h"

namespace KVPlugins::Pricing::Deprecated {

/// The older pricing client: asks the service for the list's version and fetches the whole list only when
/// it differs from the saved one; keeps the list enciphered in "item_data.bin", else falls back to the
/// shipped list. Requests run as routines on the plug-in host; saving and loading run on one worker thread
/// per refresh, and the result reaches the main thread through the main-thread queue.
class PricingTool : public std::enable_shared_from_this<PricingTool> {
public:
    using Callback = std::function<void(std::shared_ptr<ItemCollection>)>;

    static constexpr const char* VERSION_KEY = "KV_PRICING_DATA_VERSION";
    static constexpr const char* DEFAULT_VERSION = "0.0.0";
    static constexpr const char* FILE_NAME = "/item_data.bin";
    /// Each request's own wait, in 0.3-second steps of real time.
    static constexpr float WAIT_BUDGET_SECONDS = 10.0f;
    static constexpr float WAIT_STEP_SECONDS = 0.3f;
    static constexpr int HTTP_TIMEOUT_SECONDS = 20;

    std::optional<std::string> serverPricingVersion;
    std::string pathUpdatedPricingData;
    std::optional<std::string> defaultPricingData;
    std::shared_ptr<ItemCollection> finalPricingItems;

    static PricingTool& Instance();
    ~PricingTool();

    /// Runs a refresh; the callback gets the list in use (or nothing) on the main thread.
    void Initialize(Callback callback);
    std::shared_ptr<ItemCollection> GetItems();

    /// A list reply (or the shipped list) to a collection: nothing when empty, malformed or without "Items".
    static std::shared_ptr<ItemCollection> ParseServerResponse(const std::optional<std::string>& text,
                                                               const std::string& debugLabel, bool decrypt);
    /// Enciphers the list over the saved file; whether it was written.
    bool SaveServerPricingDataToStorage(const std::shared_ptr<ItemCollection>& list) const;
    /// The shipped list's resource path for the device's platform; empty for another platform.
    static std::string DefaultPricingResourcePath();

    /// Waits for a running worker and forgets the instance.
    static void ResetForTests();

private:
    struct Exchange;

    PricingTool();
    void RefreshPricingData(Callback callback);
    static engine::Routine RunRefresh(std::shared_ptr<PricingTool> self, Callback callback);
    static engine::Routine AwaitReply(std::shared_ptr<Exchange> exchange, float budget, std::string label);
    static engine::Routine GetServerPricingVersion(std::shared_ptr<PricingTool> self, float budget);
    /// `saved` is the list version kept on the device: the list is asked for only when the service's differs.
    static engine::Routine GetPricingItemsFromServer(std::shared_ptr<PricingTool> self, float budget,
                                                     std::string saved, std::shared_ptr<ItemCollection>* out);
    std::string RequestBody(const char* action, const std::string& savedVersion) const;
    std::shared_ptr<ItemCollection> GetLocalItemCollection(
        const std::optional<std::string>& defaultText) const;
    void JoinWorker();

    std::thread worker;
    static inline std::shared_ptr<PricingTool> _instance;
};

}  // namespace KVPlugins::Pricing::Deprecated
