/*
 * Answers two questions about a configured placement: which key a given SDK knows it by, and
 * whether it has used up its shows for today. The daily count lives in the preference store as a
 * date and a number, both keyed by the placement's name, so placements are counted separately. A
 * count is valid only while its date falls on the current local day.
 */
#include "engagement/KVAdPlacement.h"

#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>

#include "core/foundations/TextHelpers.h"
#include "engagement/AdMonetizationManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/KVPlayerPref.h"

namespace KVPlugins::AdMediation {

using KVUtils::Diagnostics::Debug;

namespace {
/// The local calendar day of a local time in milliseconds.
std::int64_t Day(std::int64_t millis) {
    using namespace std::chrono;
    // Rounds down to whole days: 86,399,999 ms is day 0 and 86,400,000 ms is day 1. The input is
    // already local time, so no zone conversion belongs here.
    return floor<days>(sys_time<milliseconds>(milliseconds(millis))).time_since_epoch().count();
}
}  // namespace

std::string KVAdPlacement::GetPlacementKeyForSDK(const std::string& sdkName,
                                                 const std::string& placementName) const {
    if (!sdkPlacementKeys) return placementName;
    if (auto it = sdkPlacementKeys->find(sdkName); it != sdkPlacementKeys->end()) return it->second;
    // The exact spelling wins; the upper-case form is tried only after it misses, so "Fyber" can
    // still find a "FYBER" entry.
    if (auto it = sdkPlacementKeys->find(TextHelpers::ToUpper(sdkName)); it != sdkPlacementKeys->end()) {
        Debug::Log("KVAdPlacement.GetPlacementKeyForSDK()->>Returnin Alias Placement Key for " + sdkName +
                   "=" + it->second);
        return it->second;
    }
    return placementName;
}

bool KVAdPlacement::IsAdFrequencyReached(const std::string& countryName) const {
    if (!frequencyPerDay) {
        Debug::Log("KVAdPlacement.IsAdFrequencyReached()->>frequency dict is null");
        return false;
    }
    // Lower case matches the loaded keys of frequencyPerDay.
    const std::string country = TextHelpers::ToLower(countryName);
    int cap = 0;
    // An unknown or empty country falls back to the "others" entry, and without one the cap stays
    // 0.
    if (auto it = frequencyPerDay->find(country); !country.empty() && it != frequencyPerDay->end())
        cap = it->second;
    else if (auto others = frequencyPerDay->find("others"); others != frequencyPerDay->end())
        cap = others->second;
    else
        Debug::Log("KVAdPlacement.IsAdFrequencyReached()->>No value found for frequency setting to 0");
    const int count = GetFrequencyValueForDays();
    // With a cap of 3, a count of 2 still allows a show and a count of 3 does not; a cap of 0 or
    // less never blocks.
    const bool reached = cap > 0 && count >= cap;
    Debug::Log(std::string("isFrequencyReached: ") + (reached ? "True" : "False") +
               ", userCountry: " + country + ", configFileFrequencyValue: " + std::to_string(cap) +
               ", SavedFrequency:" + std::to_string(count));
    return reached;
}

int KVAdPlacement::GetFrequencyValueForDays() const {
    const auto stored = AdMonetizationManager::ReadTime(FREQUENCY_DATE_KEY + name);
    // A count from another day reads as 0 without being rewritten; the next
    // SetFrequencyValueForDays() replaces it. A date that was never stored reads as 1970 and so
    // takes the same path.
    if (Day(stored) != Day(AdMonetizationManager::NowMillis())) return 0;
    return KVPlayerPref::GetInt(FREQUENCY_COUNT_KEY + name, 0);
}

void KVAdPlacement::SetFrequencyValueForDays() const {
    const auto now = AdMonetizationManager::NowMillis();
    if (Day(AdMonetizationManager::ReadTime(FREQUENCY_DATE_KEY + name)) != Day(now)) {
        Debug::Log("KVAdPlacement.SetFrequencyValue()->>reseting date");
        AdMonetizationManager::WriteTime(FREQUENCY_DATE_KEY + name, now);
        // Starts at 1, not 0, because the show being counted is the first of the new day.
        KVPlayerPref::SetInt(FREQUENCY_COUNT_KEY + name, 1);
        return;
    }
    KVPlayerPref::SetInt(FREQUENCY_COUNT_KEY + name, KVPlayerPref::GetInt(FREQUENCY_COUNT_KEY + name, 0) + 1);
}

std::string KVAdPlacement::ToString() const {
    nlohmann::json j = {{"name", name}, {"sdkOrder", sdkOrder}};
    // Unset maps are left out of the JSON, which keeps them distinct from empty ones.
    if (frequencyPerDay) j["frequencyPerDay"] = *frequencyPerDay;
    if (sdkPlacementKeys) j["sdkPlacementKeys"] = *sdkPlacementKeys;
    return j.dump();
}

}  // namespace KVPlugins::AdMediation
