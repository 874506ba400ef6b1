/*
 * Fills the pricing singleton directly, without a request; what is set stays until it is replaced
 * or cleared.
 */
#include "support/PricingSetUp.h"

#include "store/pricing/Pricing.h"
#include "store/pricing/PricingItemCollection.h"
#include "store/pricing/PricingPlugin.h"

namespace testsupport {

namespace {

// Both flags are needed: the version counts as decided, and the decision is against the old
// plug-in.
void UseCurrentClient() {
    auto& facade = KVPlugins::Pricing::PricingPlugin::Instance();
    facade.isPluginVersionDecided = true;
    facade.shouldUseOldPlugin = false;
}

}  // namespace

void SetPricing(const std::map<std::string, std::shared_ptr<KVPlugins::Pricing::PricingItem>>& entries) {
    using namespace KVPlugins::Pricing;
    UseCurrentClient();
    auto collection = std::make_shared<PricingItemCollection>();
    // The user's cohort 0 has to match the "0" under which each item is filed below.
    collection->userCohortIds = {0};
    collection->items.emplace();
    for (const auto& [key, item] : entries)
        (*collection->items)[key] = PricingItemCollection::CohortMap{{"0", item}};
    Pricing::Instance().pricingItemCollection = collection;
}

void SetPricingItems(const std::string& items) {
    using namespace KVPlugins::Pricing;
    UseCurrentClient();
    // The text is spliced in unchanged, so it must be a complete JSON object; {} gives an empty
    // item map.
    Pricing::Instance().pricingItemCollection =
        PricingItemCollection::ParseFromJsonString(R"({"userCohortIds":[0],"items":)" + items + "}");
}

void ClearPricing() {
    UseCurrentClient();
    KVPlugins::Pricing::Pricing::Instance().pricingItemCollection.reset();
}

}  // namespace testsupport
