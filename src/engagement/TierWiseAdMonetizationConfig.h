#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engagement/AdType.h"

namespace KVPlugins::AdMediation {

/// The tier rules: which countries form which tier, and per tier the days since first launch, the
/// player experience and the spend range from which adverts may show.
class TierWiseAdMonetizationConfig {
public:
    enum class Tier {
        TIER_1,
        TIER_2,
        TIER_3,
        TIER_4,
        TIER_5,
        TIER_6,
        TIER_7,
        TIER_8,
        TIER_9,
        TIER_10,
        OTHERS
    };
    struct PaidRange {
        std::optional<int> min, max;
    };
    /// Maps keyed by tier, in the order the document lists them.
    template <class V>
    using TierMap = std::vector<std::pair<Tier, V>>;

    static constexpr const char* FIRST_LAUNCH_KEY = "KV_Ad_First_Launch_Date";

    std::optional<TierMap<std::vector<std::string>>> countriesTierForRewardedAds;
    std::optional<TierMap<std::vector<std::string>>> countriesTierForInterstitialAds;
    std::optional<TierMap<int>> minDaysToShowInterstitialAds;
    std::optional<TierMap<int>> minDaysToShowRewardedAds;
    std::optional<TierMap<int>> minUserXPToShowInterstitialAds;
    std::optional<TierMap<int>> minUserXPToShowRewardedAds;
    std::optional<TierMap<PaidRange>> paidUserRangeToShowAds;

    static std::string ToString(Tier tier);
    static std::optional<Tier> ParseTier(const std::string& name);

    bool IsTierConditionsSatisfied(double spendAmount, AdType adType, int userXP) const;
    Tier GetUserTierBasedOnCountry(AdType adType) const;
    bool IsMinDaysExpiredToShowAds(Tier tier, AdType adType) const;
    bool CanShowAdToPaidUsers(AdType adType, Tier tier, double spendAmount) const;
    bool IsMinXPLevelExpiredToShowAds(Tier tier, AdType adType, int userXP) const;

    static void SetFirstLaunchDate();
    /// Local milliseconds of the first launch; now while none is stored.
    static std::int64_t GetFirstLaunchDate();
    /// The country name the tier rules and daily caps use: "KV_AD_COUNTRY_TEMP" when set, else the
    /// player's country name.
    static std::string UserCountryName();
    std::string ToString() const;
};

}  // namespace KVPlugins::AdMediation
