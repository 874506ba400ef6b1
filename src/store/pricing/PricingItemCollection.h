#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/pricing/PricingItem.h"

namespace KVPlugins::Pricing {

/// The pricing service's data: per item key one entry per user cohort, the user's cohorts in order of
/// preference, the data's version and the service's error and merge flags.
class PricingItemCollection {
public:
    /// Cohort id (decimal text) to entry; an absent entry is a stored null.
    using CohortMap = std::map<std::string, std::shared_ptr<PricingItem>>;
    /// Item key to its cohorts; an absent map is a stored null.
    using ItemMap = std::map<std::string, std::optional<CohortMap>>;

    std::vector<std::int32_t> userCohortIds;
    double serverItemVersion = 0;
    bool isError = false;
    bool shouldMergeWithLocalData = false;
    std::optional<ItemMap> items;

    bool IsValid() const { return !isError && items.has_value(); }
    double PricingListVersion() const { return serverItemVersion; }
    const std::optional<ItemMap>& Items() const { return items; }
    bool ShouldMergeWithLocalData() const { return shouldMergeWithLocalData; }
    bool IsError() const { return isError; }

    /// The entry of the user's first cohort that has one, else of the default cohort "0"; stamped with
    /// the key. Nothing when the key is unknown or no cohort matches.
    std::shared_ptr<PricingItem> GetItem(const std::string& itemName);
    /// Takes the other's version, flags and cohorts, and replaces the whole cohort map of each of its keys.
    PricingItemCollection& Merge(const std::shared_ptr<PricingItemCollection>& other);

    /// Nothing for empty text or text that does not parse.
    static std::shared_ptr<PricingItemCollection> ParseFromJsonString(const std::optional<std::string>& json);
    /// Null and default values left out.
    std::string ToJsonString() const;
};

void to_json(nlohmann::json& j, const PricingItemCollection& c);
void from_json(const nlohmann::json& j, PricingItemCollection& c);

}  // namespace KVPlugins::Pricing
