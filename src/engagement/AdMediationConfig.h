#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engagement/AdMonetizationKeys.h"
#include "engagement/AdSdk.h"
#include "engagement/KVAdPlacement.h"
#include "engagement/TierWiseAdMonetizationConfig.h"

namespace KVPlugins::AdMediation {

/// The ad mediation document "kv_ad_mediation_config.txt": which SDKs may serve whom, in which order per
/// placement, with pacing, daily caps and tier rules. One document is loaded at a time; it is kept
/// normalised (lists present, SDK names upper case, a child age of at least 1, a tier section).
class AdMediationConfig {
public:
    static constexpr const char* FILE_NAME = "kv_ad_mediation_config.txt";

    bool shouldDisableAdSdksForAllCountries = false;
    int safeAgeForChildren = 13;
    std::vector<std::string> sdkNotAllowedForChildrenList;
    std::vector<std::string> enabledCountryList;
    std::vector<std::string> disabledCountryList;
    std::vector<std::string> enabledAdSdk;
    std::vector<std::string> defaultSdkOrderForVideoRewardAds;
    std::vector<std::string> defaultSdkOrderForInterstitialAds;
    std::map<std::string, std::string> sdkKeys;
    std::optional<AdMonetizationKeys> adMonetizationKeys;
    std::vector<std::pair<AdSdk, std::vector<std::string>>> enableAdSdkForCountry;
    std::vector<std::pair<AdSdk, std::vector<std::string>>> disableAdSdkForCountry;
    std::vector<std::shared_ptr<KVAdPlacement>> placements;
    TierWiseAdMonetizationConfig tierWiseAdMonetizationConfig;
    /// Whether the document had a tier section (the rules pass at once without one).
    bool hasTierSection = false;

    /// Parses and normalises; nothing (logged) for text that is not a well-formed document.
    static std::shared_ptr<AdMediationConfig> Parse(const std::string& text);
    /// Makes the parsed text the loaded document, or nothing when it does not parse.
    static void Initialize(const std::string& text);
    static std::shared_ptr<AdMediationConfig> GetInstance() { return s_instance; }
    static std::shared_ptr<AdMediationConfig> Instance() { return s_instance; }
    static std::string GetConfigKeyForSDK(const std::string& key, const std::string& defaultValue);
    static void ResetForTests() { s_instance.reset(); }

    std::shared_ptr<KVAdPlacement> GetPlacementInfo(const std::string& name) const;
    bool IsSDKNotEnabledForChildren(AdSdk sdk, float age) const;
    bool IsSDKEnabledForCountry(AdSdk sdk) const;
    std::string ToString() const;

private:
    static inline std::shared_ptr<AdMediationConfig> s_instance;
};

}  // namespace KVPlugins::AdMediation
