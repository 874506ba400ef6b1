/*
 * Splits the text at its first comma and stores both halves as preferences; text without a comma
 * changes nothing.
 */
#include "HomeAdvert.h"

#include <cstdio>

#include "plugins/country/KVCountryUtil.h"
#include "plugins/services/KVPlayerPref.h"

namespace HomeAdvert {

void StageCountry(const std::string& nameAndCode) {
    const auto comma = nameAndCode.find(',');
    if (comma == std::string::npos) return;
    using KVPlugins::KVCountryUtil;
    using KVPlugins::KVPlayerPref;
    // Only the code decides: a name stored without a code is overwritten along with it.
    if (!KVPlayerPref::GetString(KVCountryUtil::CODE_KEY).value_or("").empty()) return;
    KVPlayerPref::SetString(KVCountryUtil::NAME_KEY, nameAndCode.substr(0, comma));
    KVPlayerPref::SetString(KVCountryUtil::CODE_KEY, nameAndCode.substr(comma + 1));
    std::printf("  country: %s (desktop stand-in for the country service)\n", nameAndCode.c_str());
}

}  // namespace HomeAdvert
