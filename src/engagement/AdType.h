/*
 * Names the kinds of advert a request can ask for and spells them out for log text, with "NONE"
 * for a value outside the enum.
 */
#pragma once
#include <string>

namespace KVPlugins::AdMediation {

enum class AdType { NONE = 0, AD_REWARD_VIDEO = 1, AD_INTERSTITIAL = 2, AD_OFFERWALL = 3 };

inline std::string ToString(AdType type) {
    switch (type) {
        case AdType::AD_REWARD_VIDEO:
            return "AD_REWARD_VIDEO";
        case AdType::AD_INTERSTITIAL:
            return "AD_INTERSTITIAL";
        case AdType::AD_OFFERWALL:
            return "AD_OFFERWALL";
        default:
            return "NONE";
    }
}

}  // namespace KVPlugins::AdMediation
