/*
 * Decides whether an advert of a given type may show to this player. The country picks a tier, and
 * that tier selects the minimum days since first launch, the minimum experience and the spend
 * range; all three checks must pass. A tier without its own entry falls back to the OTHERS entry,
 * and a rule with neither does not restrict by its value. The first launch date lives in the
 * player preferences and has to be stored before the day count can grow.
 */
#include "engagement/TierWiseAdMonetizationConfig.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "core/foundations/TextHelpers.h"
#include "engagement/AdMonetizationManager.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/foundation/Debug.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/KVPlayerPref.h"

namespace KVPlugins::AdMediation {

using KVUtils::Diagnostics::Debug;
using Tier = TierWiseAdMonetizationConfig::Tier;

namespace {
// Indexed by the enum's numeric value, so the names must keep the order of Tier, with OTHERS last.
constexpr const char* kTierNames[] = {"TIER_1", "TIER_2", "TIER_3", "TIER_4",  "TIER_5", "TIER_6",
                                      "TIER_7", "TIER_8", "TIER_9", "TIER_10", "OTHERS"};

/// The tier's entry, else the OTHERS entry, else nothing.
template <class V>
const V* GetValueFromDictByTier(const std::optional<TierWiseAdMonetizationConfig::TierMap<V>>& map, Tier tier,
                                const std::string& logPrefix) {
    // The returned pointer refers into the map itself and is valid only while that map is
    // unchanged. For example, with entries TIER_1 = 2 and OTHERS = 5, asking for TIER_3 yields 5.
    if (!map) {
        Debug::Log(logPrefix + " is null");
        return nullptr;
    }
    // The map is a plain list, so if a tier is listed twice the first entry wins.
    for (auto& [t, v] : *map)
        if (t == tier) return &v;
    Debug::Log(logPrefix + " does not contains " + TierWiseAdMonetizationConfig::ToString(tier) +
               ", will search for OTHERS key");
    for (auto& [t, v] : *map)
        if (t == Tier::OTHERS) return &v;
    Debug::Log(logPrefix + " does not contains OTHERS tier");
    return nullptr;
}
}  // namespace

std::string TierWiseAdMonetizationConfig::ToString(Tier tier) {
    return kTierNames[static_cast<int>(tier)];
}

std::optional<Tier> TierWiseAdMonetizationConfig::ParseTier(const std::string& name) {
    // OTHERS doubles as the loop bound, so a tier added after it would not be parsed. Names must
    // match exactly, including case.
    for (int i = 0; i <= static_cast<int>(Tier::OTHERS); ++i)
        if (name == kTierNames[i]) return static_cast<Tier>(i);
    return std::nullopt;
}

std::string TierWiseAdMonetizationConfig::UserCountryName() {
    auto temp = GameBalancing::GameBalancingPlugin::GetVariableValue("KV_AD_COUNTRY_TEMP");
    // An override that is set but empty counts as not set.
    if (temp && !temp->empty()) return *temp;
    return KVCountryUtil::GetCountry();
}

// Compares country names without regard to case. An empty country, a missing map or a country
// listed nowhere all end in OTHERS.
Tier TierWiseAdMonetizationConfig::GetUserTierBasedOnCountry(AdType adType) const {
    const std::string country = TextHelpers::ToLower(UserCountryName());
    if (country.empty()) {
        Debug::Log("TierWiseAdMonetizationConfig.GetUserTierBasedOnCountry()->>user country is null");
        return Tier::OTHERS;
    }
    // Every type other than interstitial uses the rewarded map, so the same player can be in
    // different tiers for the two kinds of advert.
    const auto& map =
        adType == AdType::AD_INTERSTITIAL ? countriesTierForInterstitialAds : countriesTierForRewardedAds;
    if (!map)
        Debug::Log("TierWiseAdMonetizationConfig.GetUserTierBasedOnCountry()->>countriesTierDict is null");
    Tier result = Tier::OTHERS;
    if (map) {
        // Tiers are tried in listed order and the search stops at the first hit, so a country
        // listed under two tiers belongs to the earlier one.
        for (auto& [tier, countries] : *map) {
            bool found = false;
            for (auto& c : countries) found = found || TextHelpers::ToLower(c) == country;
            if (found) {
                result = tier;
                break;
            }
        }
    }
    Debug::Log("TierWiseAdMonetizationConfig.GetUserTierBasedOnCountry()->>userTier = " + ToString(result) +
               ", UserCountry: " + country);
    return result;
}

bool TierWiseAdMonetizationConfig::IsMinDaysExpiredToShowAds(Tier tier, AdType adType) const {
    const bool interstitial = adType == AdType::AD_INTERSTITIAL;
    const int* value =
        GetValueFromDictByTier(interstitial ? minDaysToShowInterstitialAds : minDaysToShowRewardedAds, tier,
                               interstitial ? "minDaysToShowInterstitialAds" : "minDaysToShowRewardedAds");
    // Without an entry the minimum is 0, which asks for no waiting time.
    const int minDays = value ? *value : 0;
    // Days are kept as a fraction, not as calendar days: with a minimum of 2, 47 hours is about
    // 1.96 and fails, while 48 hours is exactly 2 and passes. Until a first launch date is stored
    // the age stays near zero.
    const double days =
        static_cast<double>(AdMonetizationManager::NowMillis() - GetFirstLaunchDate()) / 86'400'000.0;
    const bool expired = days >= minDays;
    if (Debug::DebugLogEnabled())
        Debug::LogFormat(
            "IsMinDaysExpiredToShowAds->>minDaysForTier:{0}, isMinDaysExpires:{1}, AdType:{2}, {3}",
            {minDays, expired, KVPlugins::AdMediation::ToString(adType), ToString(tier)});
    return expired;
}

// The spend range splits players into three groups. With min 5 and max 50, a spend of 3 allows
// every type, 5 to 50 inclusive allows only rewarded video, and 51 allows nothing.
bool TierWiseAdMonetizationConfig::CanShowAdToPaidUsers(AdType adType, Tier tier, double spendAmount) const {
    const PaidRange* range = GetValueFromDictByTier(paidUserRangeToShowAds, tier, "paidUserRangeToShowAds");
    // Both bounds are needed; if either is missing the rule is skipped and the advert is allowed.
    if (!range || !range->min || !range->max) {
        Debug::Log(
            "TierWiseAdMonetizationConfig.CanShowAdToPaidUsers()->>paidRangeDict is null or no min and "
            "max value defined");
        return true;
    }
    bool ok;
    std::string what;
    if (spendAmount >= *range->min && spendAmount <= *range->max) {
        ok = adType == AdType::AD_REWARD_VIDEO;
        what = "Rewarded will show";
    } else if (spendAmount < *range->max) {
        // Spends inside the range were handled above, so with min not above max this branch means
        // a spend below min.
        ok = true;
        what = "All Ads will show";
    } else {
        ok = false;
        what = "No Ad will show";
    }
    if (Debug::DebugLogEnabled())
        Debug::LogFormat("CanShowAdToPaidUsers->>AdType:{0}, UserTierCountry:{1}, SpendAmount:{2}, {3}",
                         {KVPlugins::AdMediation::ToString(adType), ToString(tier), spendAmount, what});
    return ok;
}

bool TierWiseAdMonetizationConfig::IsMinXPLevelExpiredToShowAds(Tier tier, AdType adType, int userXP) const {
    const bool interstitial = adType == AdType::AD_INTERSTITIAL;
    const int* value = GetValueFromDictByTier(
        interstitial ? minUserXPToShowInterstitialAds : minUserXPToShowRewardedAds, tier,
        interstitial ? "minUserXPToShowInterstitialAds" : "minUserXPToShowRewardedAds");
    const int minXP = value ? *value : 0;
    // Reaching the minimum exactly is enough, and a tier without any entry uses 0.
    const bool expired = userXP >= minXP;
    if (Debug::DebugLogEnabled())
        Debug::LogFormat(
            "IsMinXPLevelExpiredToShowAds->>minXPForTier:{0}, isMinXPExpired:{1}, AdType:{2}, "
            "userXP:{3}, {4}",
            {minXP, expired, KVPlugins::AdMediation::ToString(adType), userXP, ToString(tier)});
    return expired;
}

bool TierWiseAdMonetizationConfig::IsTierConditionsSatisfied(double spendAmount, AdType adType,
                                                             int userXP) const {
    // The tier depends on the advert type, so it is worked out once here and shared by the three
    // checks.
    const Tier tier = GetUserTierBasedOnCountry(adType);
    // The results are stored before being combined so that each check runs and writes its log
    // line, even when an earlier one has failed.
    const bool days = IsMinDaysExpiredToShowAds(tier, adType);
    const bool paid = CanShowAdToPaidUsers(adType, tier, spendAmount);
    const bool xp = IsMinXPLevelExpiredToShowAds(tier, adType, userXP);
    return days && paid && xp;
}

// Writes the date only when none is stored, so repeated calls keep the original first launch.
void TierWiseAdMonetizationConfig::SetFirstLaunchDate() {
    if (!KVPlayerPref::HasKey(FIRST_LAUNCH_KEY))
        AdMonetizationManager::WriteTime(FIRST_LAUNCH_KEY, AdMonetizationManager::NowMillis());
}

std::int64_t TierWiseAdMonetizationConfig::GetFirstLaunchDate() {
    if (!KVPlayerPref::HasKey(FIRST_LAUNCH_KEY)) return AdMonetizationManager::NowMillis();
    return AdMonetizationManager::ReadTime(FIRST_LAUNCH_KEY);
}

// Absent rules are left out of the JSON, and the ordered type keeps tiers in their listed order,
// which makes the text follow the configuration.
std::string TierWiseAdMonetizationConfig::ToString() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    auto put = [&](const char* key, const auto& map) {
        if (!map) return;
        nlohmann::ordered_json m = nlohmann::ordered_json::object();
        for (auto& [tier, v] : *map) m[ToString(tier)] = v;
        j[key] = m;
    };
    put("countriesTierForRewardedAds", countriesTierForRewardedAds);
    put("countriesTierForInterstitialAds", countriesTierForInterstitialAds);
    put("minDaysToShowInterstitialAds", minDaysToShowInterstitialAds);
    put("minDaysToShowRewardedAds", minDaysToShowRewardedAds);
    put("minUserXPToShowInterstitialAds", minUserXPToShowInterstitialAds);
    put("minUserXPToShowRewardedAds", minUserXPToShowRewardedAds);
    // Written by hand because each bound is optional: a range with only max set appears with "max"
    // alone.
    if (paidUserRangeToShowAds) {
        nlohmann::ordered_json m = nlohmann::ordered_json::object();
        for (auto& [tier, r] : *paidUserRangeToShowAds) {
            nlohmann::ordered_json range = nlohmann::ordered_json::object();
            if (r.min) range["min"] = *r.min;
            if (r.max) range["max"] = *r.max;
            m[ToString(tier)] = range;
        }
        j["paidUserRangeToShowAds"] = m;
    }
    return j.dump();
}

}  // namespace KVPlugins::AdMediation
