#include "HomeAdvert.h"

#include <cstdio>

#include "engagement/KVAdSupportManager.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/services/KVPlayerPref.h"

namespace HomeAdvert {

void StageCountry(const std::string& nameAndCode) {
    const auto comma = nameAndCode.find(',');
    if (comma == std::string::npos) return;
    using KVPlugins::KVCountryUtil;
    using KVPlugins::KVPlayerPref;
    if (!KVPlayerPref::GetString(KVCountryUtil::CODE_KEY).value_or("").empty()) return;
    KVPlayerPref::SetString(KVCountryUtil::NAME_KEY, nameAndCode.substr(0, comma));
    KVPlayerPref::SetString(KVCountryUtil::CODE_KEY, nameAndCode.substr(comma + 1));
    std::printf("  country: %s (desktop stand-in for the country service)\n", nameAndCode.c_str());
}

void ShowHomeInterstitial() {
    const char* placement = KVAdSupportManager::MAIN_MENU;
    if (!KVAdSupportManager::IsInterstitialAvailable(placement) || !KVAdSupportManager::CanShowAds()) {
        std::printf("  home screen: no interstitial available at '%s'\n", placement);
        return;
    }
    KVAdSupportManager::ShowInterstitialAd(
        placement, [placement](const KVAdSupportManager::AdRequestInfo& info) {
            KVAdSupportManager::OnAdResult(info);
            std::printf("interstitial at '%s' %s\n", placement,
                        info.isRequestSuccessfull ? "shown and closed" : "failed");
        });
}

}  // namespace HomeAdvert
