#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "plugins/foundation/Util.h"
#include "store/pricing/PricingItemCollection.h"

namespace KVPlugins::Pricing {

/// The current pricing client. Sends the saved data's version, receives the enciphered and compressed
/// reply, merges it into the saved copy when the service asks, saves the result and makes it the live
/// collection; falls back to the saved copy, then to the shipped default. The reply is read on one worker
/// thread per refresh and handed to the main thread through the main-thread queue.
class Pricing : public std::enable_shared_from_this<Pricing> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* FILE_NAME = "/items_data_v2.bin";
    static constexpr const char* ENDPOINT = "getItemData2.0";
    static constexpr const char* DEFAULT_RESOURCE_FOLDER = "ZivorivEvedaData/pricing_tool_data/";

    std::string pathForLocalPricingData;
    std::optional<std::string> defaultPricingData;
    std::shared_ptr<PricingItemCollection> localPricingDataCollection;
    std::shared_ptr<PricingItemCollection> pricingItemCollection;

    static Pricing& Instance();
    ~Pricing();

    /// One exchange with the service; the live collection is replaced and then the callback runs, on the
    /// main thread, whatever the outcome.
    void RefreshPricingItems(Callback callback, int timeoutInSec);
    std::shared_ptr<PricingItem> GetItem(const std::string& itemName);
    bool IsInitialized() const { return pricingItemCollection && pricingItemCollection->IsValid(); }
    /// The valid saved copy's version; -1 when there is none.
    double LocalPricingDataVersion();

    /// The shipped default's resource path for the configured platform; nothing when none is configured.
    static std::optional<std::string> DefaultPricingResourcePath();

    /// Waits for a running worker and forgets the instance.
    static void ResetForTests();

private:
    Pricing();
    std::shared_ptr<PricingItemCollection> GetLocalPricingDataCollection();
    void StartWorker(std::optional<Utilities::Bytes> reply, std::string defaultPath,
                     std::chrono::steady_clock::time_point start, Callback callback);
    /// The worker's steps, from reply bytes to the collection to make live.
    std::shared_ptr<PricingItemCollection> ReadReply(const std::optional<Utilities::Bytes>& reply,
                                                     const std::shared_ptr<PricingItemCollection>& local,
                                                     const std::optional<std::string>& defaultText,
                                                     const std::string& defaultPath) const;
    std::shared_ptr<PricingItemCollection> MergerPricingDataCollections(
        std::shared_ptr<PricingItemCollection> reply, const std::shared_ptr<PricingItemCollection>& local,
        const std::optional<std::string>& defaultText, const std::string& defaultPath) const;
    bool SavePricingDataToLocalStorage(const std::shared_ptr<PricingItemCollection>& collection) const;

    std::thread worker;
    static inline std::shared_ptr<Pricing> _instance;
};

}  // namespace KVPlugins::Pricing
