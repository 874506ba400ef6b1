/*
 * Expands the key list a second time, as strings, so that a name's index is its key's number. Both
 * lookups rest on that match: one indexes the array, the other searches a map built from it.
 */
#include "combat/units/StatsKey.h"

#include <iterator>
#include <string>
#include <unordered_map>

namespace {

constexpr std::string_view kNames[] = {
#define STATS_KEY(name) #name,
#include "combat/units/StatsKeyList.inc"
#undef STATS_KEY
};
static_assert(std::size(kNames) == static_cast<std::size_t>(StatsKey::Count) + 1);

}  // namespace

std::string_view StatsKeyName(StatsKey key) {
    const int i = static_cast<int>(key);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[static_cast<std::size_t>(i)]
                                                             : std::string_view{};
}

int StatsKeyFromName(std::string_view name) {
    // Built once, on the first call. The map's views point into the static name array, so they
    // stay valid for the whole run.
    static const std::unordered_map<std::string_view, int> byName = [] {
        std::unordered_map<std::string_view, int> m;
        for (std::size_t i = 0; i < std::size(kNames); ++i) m.emplace(kNames[i], static_cast<int>(i));
        return m;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? -1 : it->second;
}
