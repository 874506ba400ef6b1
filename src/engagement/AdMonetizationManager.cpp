/*
 * Keeps advert timestamps and a session counter in the preference store. Times pass through one
 * pair of helpers: WriteTime turns milliseconds into decimal text and ReadTime parses it back,
 * while the setters stamp NowMillis() under a fixed key. The string getters format the parsed
 * number again, so a time that was not stored comes back as "0".
 */
#include "engagement/AdMonetizationManager.h"

#include <charconv>
#include <chrono>

#include "engine/Engine.h"
#include "plugins/foundation/Debug.h"
#include "plugins/services/KVPlayerPref.h"

namespace KVPlugins::AdMediation {

using KVUtils::Diagnostics::Debug;

std::int64_t AdMonetizationManager::NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(engine::WallClock::Now().time_since_epoch())
        .count();
}

std::int64_t AdMonetizationManager::ReadTime(const std::string& key) {
    const std::string text = KVPlayerPref::GetString(key, "").value_or("");
    std::int64_t ms = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), ms);
    // The whole text must be one number: "1234" gives 1234, while empty text, "12x" or a value too
    // large for 64 bits gives 0.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return 0;
    return ms;
}

void AdMonetizationManager::WriteTime(const std::string& key, std::int64_t millis) {
    KVPlayerPref::SetString(key, std::to_string(millis));
}

void AdMonetizationManager::SetSessionStartTime() {
    WriteTime(SESSION_START_KEY, NowMillis());
    // Reads the time back through the store, so the log shows what was saved.
    Debug::Log("AdMonetizationManager.SetSessionStartTime()->>Time: " + GetSessionStartTime());
}

void AdMonetizationManager::SaveUserSessionCount() {
    // An absent count reads as 0, so the first call stores 1.
    KVPlayerPref::SetInt(SESSION_COUNT_KEY, KVPlayerPref::GetInt(SESSION_COUNT_KEY, 0) + 1);
}

int AdMonetizationManager::GetUserSessionCount() {
    const int count = KVPlayerPref::GetInt(SESSION_COUNT_KEY, 0);
    Debug::Log("AdMonetizationManager.GetUserSessionCount()->>Count: " + std::to_string(count));
    return count;
}

std::string AdMonetizationManager::GetSessionStartTime() {
    return std::to_string(ReadTime(SESSION_START_KEY));
}
std::string AdMonetizationManager::GetLastRewardedAdShownTime() {
    return std::to_string(ReadTime(LAST_REWARDED_KEY));
}
std::string AdMonetizationManager::GetLastInterstitialAdShownTime() {
    return std::to_string(ReadTime(LAST_INTERSTITIAL_KEY));
}
void AdMonetizationManager::SetLastRewardedAdShownTime() {
    WriteTime(LAST_REWARDED_KEY, NowMillis());
}
void AdMonetizationManager::SetLastInterstitialAdShownTime() {
    WriteTime(LAST_INTERSTITIAL_KEY, NowMillis());
}

}  // namespace KVPlugins::AdMediation
