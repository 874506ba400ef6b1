#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "store/pricing/ItemCollection.h"

/// The game's reordered copy of the older pricing list: Price1 to Price3 become the Coins, Cash and Time
/// prices whatever order the service sent the currencies in.
class PricingToolWrapper {
public:
    using List = std::shared_ptr<KVPlugins::Pricing::Deprecated::ItemCollection>;
    using Callback = std::function<void(List)>;

    static constexpr const char* COINS = "Coins";
    static constexpr const char* CASH = "Cash";
    static constexpr const char* TIME = "Time";

    /// Routine: builds the copy, pausing 0.05 seconds after every 100 items, and hands it to the callback.
    static engine::Routine GetModifiedPricingList(List list, Callback callback);
    /// The same copy at once.
    static List GetModifiedPricingList(const List& list);
    /// The price under the first of Currency1..Currency3 that is exactly the name; -1 when none is.
    static float GetPrice(const KVPlugins::Pricing::Deprecated::Item& item, const std::string& currencyName);

private:
    /// The copy to reorder, or nothing when the list does not survive a JSON round trip.
    static List Copy(const List& list, bool& usable);
    static void Reorder(KVPlugins::Pricing::Deprecated::Item& item);
};
