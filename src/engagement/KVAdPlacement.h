#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace KVPlugins::AdMediation {

/// One configured placement: its daily caps by country name, the SDKs to ask in order and the
/// placement keys to use with particular SDKs.
class KVAdPlacement {
public:
    static constexpr const char* FREQUENCY_DATE_KEY = "KV_AD_FREQUENCY_COUNT_DATE_";
    static constexpr const char* FREQUENCY_COUNT_KEY = "KV_AD_FREQUENCY_COUNT_FOR_DAYS_";

    std::string name;
    std::optional<std::map<std::string, int>> frequencyPerDay;  ///< keys lower case once loaded
    std::vector<std::string> sdkOrder;
    std::optional<std::map<std::string, std::string>> sdkPlacementKeys;

    std::string GetPlacementKeyForSDK(const std::string& sdkName, const std::string& placementName) const;
    /// Whether today's shows have reached the cap for the country (0 means no cap).
    bool IsAdFrequencyReached(const std::string& countryName) const;
    /// Counts one show on today's local calendar day.
    void SetFrequencyValueForDays() const;
    int GetFrequencyValueForDays() const;
    std::string ToString() const;
};

}  // namespace KVPlugins::AdMediation
