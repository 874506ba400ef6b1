#pragma once
#include <cstdint>
#include <string>

namespace KVPlugins::AdMediation {

/// The advert pacing state in the plug-ins' preference store: session start and count, the last
/// rewarded and interstitial shows. Times are local milliseconds since 1970 as decimal text.
class AdMonetizationManager {
public:
    static constexpr const char* SESSION_START_KEY = "kv_ad_monetization_session_start_time";
    static constexpr const char* SESSION_COUNT_KEY = "kv_ad_monetization_user_session_count";
    static constexpr const char* LAST_REWARDED_KEY = "kv_ad_monetization_last_rewarded_shown_time";
    static constexpr const char* LAST_INTERSTITIAL_KEY = "kv_ad_monetization_last_interstitial_shown_time";

    /// The device's local time now, in milliseconds since 1970-01-01 00:00.
    static std::int64_t NowMillis();
    /// A stored time; 0 (1970) when absent or unreadable.
    static std::int64_t ReadTime(const std::string& key);
    static void WriteTime(const std::string& key, std::int64_t millis);

    static void SetSessionStartTime();
    static void SaveUserSessionCount();
    static int GetUserSessionCount();
    static std::string GetSessionStartTime();
    static std::string GetLastRewardedAdShownTime();
    static std::string GetLastInterstitialAdShownTime();
    static void SetLastRewardedAdShownTime();
    static void SetLastInterstitialAdShownTime();
};

}  // namespace KVPlugins::AdMediation
