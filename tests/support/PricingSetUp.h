#pragma once
#include <map>
#include <memory>
#include <string>

#include "store/pricing/PricingItem.h"

namespace testsupport {

/// Makes the current pricing client live with one entry per key, in the default cohort 0.
void SetPricing(const std::map<std::string, std::shared_ptr<KVPlugins::Pricing::PricingItem>>& entries);
/// Makes the current pricing client live with `items`, the service's item map as JSON text
/// (`{"KEY":{"0":{...}}}`), for the default cohort 0.
void SetPricingItems(const std::string& items);
/// Leaves the current pricing client without items, as before its first reply.
void ClearPricing();

}  // namespace testsupport
