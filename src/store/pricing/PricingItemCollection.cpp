/*
 * Holds pricing data in memory, turns it from and to JSON, and picks the entry that applies to the
 * user. Reading keeps stored nulls as absent values, which GetItem and to_json then pass over.
 * Merge lays another collection over this one key by key. Entries are held by shared pointer, so
 * after a merge both collections point to the same ones.
 */
#include "store/pricing/PricingItemCollection.h"

#include <algorithm>

#include "plugins/foundation/Debug.h"

namespace KVPlugins::Pricing {

using KVUtils::Diagnostics::Debug;

// The order of userCohortIds decides, not that of the map: with cohorts 7, 3 and entries under "3"
// and "0", 7 finds nothing and the entry of "3" is returned.
std::shared_ptr<PricingItem> PricingItemCollection::GetItem(const std::string& itemName) {
    if (itemName.empty()) {
        Debug::Log("PricingItemCollection->>GetItem->>itemName is null or empty");
        return nullptr;
    }
    // The default cohort is never one of the user's own.
    if (auto zero = std::find(userCohortIds.begin(), userCohortIds.end(), 0); zero != userCohortIds.end())
        userCohortIds.erase(zero);
    if (!items) {
        Debug::Log("PricingItemCollection->>GetItem->>items is null");
        return nullptr;
    }
    auto found = items->find(itemName);
    if (found == items->end()) {
        Debug::Log("PricingItemCollection->>GetItem->>item not exist in pricing data list: " + itemName);
        return nullptr;
    }
    if (!found->second) {
        Debug::Log("PricingItemCollection->>GetItem->>item fetch from pricing item list is null: " +
                   itemName);
        return nullptr;
    }
    const CohortMap& cohorts = *found->second;
    std::shared_ptr<PricingItem> entry;
    for (std::int32_t cohort : userCohortIds) {
        auto it = cohorts.find(std::to_string(cohort));
        if (it != cohorts.end() && it->second) {
            entry = it->second;
            break;
        }
    }
    // A null entry was passed over above like a missing one, so it also leads to the default
    // cohort.
    if (!entry) {
        auto it = cohorts.find("0");
        if (it == cohorts.end() || !it->second) return nullptr;
        entry = it->second;
    }
    // The stamp lands on the collection's own entry, not on a copy, so other holders of the
    // pointer see it too.
    entry->SetName(itemName);
    return entry;
}

// A null argument changes nothing. shouldMergeWithLocalData keeps its own value, and the present
// items stay when the other collection has none.
PricingItemCollection& PricingItemCollection::Merge(const std::shared_ptr<PricingItemCollection>& other) {
    if (!other) return *this;
    serverItemVersion = other->serverItemVersion;
    isError = other->isError;
    userCohortIds = other->userCohortIds;
    if (other->items) {
        if (!items) items.emplace();
        // A key holding cohorts "0" and "3" that arrives with only "0" loses "3"; a stored null
        // replaces the map as well.
        for (const auto& [key, cohorts] : *other->items) (*items)[key] = cohorts;
    }
    return *this;
}

std::shared_ptr<PricingItemCollection> PricingItemCollection::ParseFromJsonString(
    const std::optional<std::string>& json) {
    if (!json || json->empty()) return nullptr;
    // A wrong type found by from_json throws and ends in the same catch as malformed text, so a
    // half-filled collection never gets out.
    try {
        return std::make_shared<PricingItemCollection>(
            nlohmann::json::parse(*json).get<PricingItemCollection>());
    } catch (const std::exception& e) {
        Debug::Log(std::string("PricingItemCollection->>ParseFromJsonString->>Exception: ") + e.what());
        return nullptr;
    }
}

std::string PricingItemCollection::ToJsonString() const {
    return nlohmann::json(*this).dump();
}

void to_json(nlohmann::json& j, const PricingItemCollection& c) {
    j = nlohmann::json::object();
    j["userCohortIds"] = c.userCohortIds;
    if (c.serverItemVersion != 0) j["serverItemVersion"] = c.serverItemVersion;
    if (c.isError) j["error"] = true;
    if (c.shouldMergeWithLocalData) j["shouldMergeWithLocalData"] = true;
    // An empty map is still written, as an empty object, so it reads back as present and IsValid
    // keeps its answer.
    if (c.items) {
        auto& items = j["items"] = nlohmann::json::object();
        for (const auto& [key, cohorts] : *c.items) {
            // A key with a null map drops out of the text, while a key whose entries are all null
            // stays as an empty object.
            if (!cohorts) continue;
            auto& out = items[key] = nlohmann::json::object();
            for (const auto& [cohort, entry] : *cohorts)
                if (entry) out[cohort] = *entry;
        }
    }
}

void from_json(const nlohmann::json& j, PricingItemCollection& c) {
    c = PricingItemCollection();
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "pricing data is not an object", &j);
    // Missing and null both leave the default set by the reset above.
    auto read = [&j](const char* key, auto& out) {
        auto it = j.find(key);
        if (it != j.end() && !it->is_null()) it->get_to(out);
    };
    read("userCohortIds", c.userCohortIds);
    read("serverItemVersion", c.serverItemVersion);
    read("error", c.isError);
    read("shouldMergeWithLocalData", c.shouldMergeWithLocalData);
    auto items = j.find("items");
    if (items == j.end() || items->is_null()) return;
    if (!items->is_object()) throw nlohmann::json::type_error::create(302, "items is not an object", &*items);
    c.items.emplace();
    for (auto it = items->begin(); it != items->end(); ++it) {
        // The slot is made before the null check, so a key with a null map stays known and GetItem
        // can tell it from an unknown one.
        auto& slot = (*c.items)[it.key()];
        if (it->is_null()) continue;
        if (!it->is_object())
            throw nlohmann::json::type_error::create(302, "cohorts are not an object", &*it);
        slot.emplace();
        for (auto e = it->begin(); e != it->end(); ++e)
            (*slot)[e.key()] = e->is_null() ? nullptr : std::make_shared<PricingItem>(e->get<PricingItem>());
    }
}

}  // namespace KVPlugins::Pricing
