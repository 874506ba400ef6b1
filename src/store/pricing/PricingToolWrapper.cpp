/*
 * Produces a copy of the older client's list in which each item's three prices stand in a fixed
 * order: coins, cash, time. Copy duplicates the list and reports whether the result may be
 * changed; Reorder then handles it item by item. One form is a routine that pauses between batches
 * and answers by callback, the other does it in one go.
 */
#include "store/pricing/PricingToolWrapper.h"

#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVJsonHelper.h"

using KVPlugins::Pricing::Deprecated::Item;
using KVPlugins::Pricing::Deprecated::ItemCollection;
using KVUtils::Diagnostics::Debug;

PricingToolWrapper::List PricingToolWrapper::Copy(const List& list, bool& usable) {
    usable = false;
    if (!list) {
        // Offline, or on the current client, there is no older list: nothing to copy, and nothing went wrong.
        Debug::Log("PricingToolWrapper()->>modified pricing list is null");
        return list;
    }
    // A round trip through JSON gives items of their own, so reordering leaves the caller's list
    // alone.
    const std::string json = nlohmann::json(*list).dump();
    auto copy = KVPlugins::KVJsonHelper::Deserialize<ItemCollection>(json);
    if (!copy) {
        Debug::Log("PricingToolWrapper()->>modified pricing list is null");
        // This is the caller's own list, so usable stays false and it is not reordered.
        return list;
    }
    usable = true;
    return std::make_shared<ItemCollection>(std::move(*copy));
}

void PricingToolWrapper::Reorder(Item& item) {
    // All three are read before the first is set, since setting one could overwrite a price still
    // needed. Cash 5 and coins 100 become 100, 5, -1.
    const float coins = GetPrice(item, COINS);
    const float cash = GetPrice(item, CASH);
    const float time = GetPrice(item, TIME);
    item.SetPrice1(static_cast<std::int32_t>(coins));
    item.SetPrice2(static_cast<std::int32_t>(cash));
    item.SetPrice3(static_cast<std::int32_t>(time));
}

engine::Routine PricingToolWrapper::GetModifiedPricingList(List list, Callback callback) {
    bool usable = false;
    List copy = Copy(list, usable);
    if (usable) {
        int done = 0;
        for (auto& [name, item] : *copy) {
            Reorder(item);
            // A list of 250 items pauses twice, after 100 and after 200.
            if (++done % 100 == 0) co_await engine::WaitForSecondsRealtime(0.05f);
        }
    }
    if (callback) callback(copy);
}

PricingToolWrapper::List PricingToolWrapper::GetModifiedPricingList(const List& list) {
    bool usable = false;
    List copy = Copy(list, usable);
    if (usable)
        for (auto& [name, item] : *copy) Reorder(item);
    return copy;
}

float PricingToolWrapper::GetPrice(const Item& item, const std::string& currencyName) {
    for (int n = 1; n <= 3; ++n)
        if (item.Currency_(n) == currencyName) return static_cast<float>(item.Price_(n));
    // Marks a currency the item does not have.
    return -1.0f;
}
