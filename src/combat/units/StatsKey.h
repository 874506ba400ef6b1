#pragma once
#include <string_view>

/// The keys of the level statistics table, numbered without gaps; `Count` closes the list. Readers ask for
/// some by number, so the numbering is fixed.
enum class StatsKey : int {
#define STATS_KEY(name) name,
#include "combat/units/StatsKeyList.inc"
#undef STATS_KEY
};
// Numbers are stored and asked for: the last of the shipped keys keeps its place.
static_assert(static_cast<int>(StatsKey::AASiteStandardCurrency) == 578);

/// Member name of a key (empty outside 0 to Count).
std::string_view StatsKeyName(StatsKey key);
/// The key with that exact member name, or -1.
int StatsKeyFromName(std::string_view name);
