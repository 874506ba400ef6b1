/*
 * Turns the downloaded advertising document into a configuration object and answers questions
 * about it. Initialize parses the text and replaces the shared instance; the reader helpers throw
 * on a wrong type, and Parse turns any such failure into a null result. The lookups then work on
 * the parsed lists: placements by name, SDK keys with a fallback to the shipped file, and SDK
 * permission by age or country. The shared instance is null after a failed parse and is reset
 * along with the engine's world.
 */
#include "engagement/AdMediationConfig.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/foundations/TextHelpers.h"
#include "engine/core/World.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/foundation/Debug.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"

namespace KVPlugins::AdMediation {

using KVUtils::Diagnostics::Debug;
using Json = nlohmann::ordered_json;
using Tier = TierWiseAdMonetizationConfig::Tier;

namespace {

// Compares exactly, case included, so callers must bring the value into the same case as the list.
bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Readers of downloaded text: a member of the wrong kind makes the document unreadable; a missing or null
// member keeps its default.
[[noreturn]] void Bad(const std::string& key) {
    // Parse catches this and drops the whole document, so one wrong member also discards those
    // already read.
    throw std::runtime_error("member '" + key + "' has the wrong type");
}
const Json* Member(const Json& obj, const std::string& key) {
    // A null member is treated like an absent one, which lets a document switch a setting back to
    // its default.
    auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return nullptr;
    return &*it;
}
int Int(const Json& v, const std::string& key) {
    // A number written with a fraction is refused even when it is whole: 2 passes, 2.0 does not.
    if (!v.is_number_integer() && !v.is_number_unsigned()) Bad(key);
    const auto n = v.get<long long>();
    // The value is read as 64 bits first so that the range can be checked before narrowing:
    // 3000000000 is refused instead of wrapping to a negative int.
    if (n < INT32_MIN || n > INT32_MAX) Bad(key);
    return static_cast<int>(n);
}
std::string Text(const Json& v, const std::string& key) {
    if (!v.is_string()) Bad(key);
    return v.get<std::string>();
}
std::vector<std::string> TextList(const Json& v, const std::string& key) {
    if (!v.is_array()) Bad(key);
    std::vector<std::string> out;
    // One element that is not a string, null included, fails the entire list.
    for (auto& e : v) out.push_back(Text(e, key));
    return out;
}
const Json& Object(const Json& v, const std::string& key) {
    if (!v.is_object()) Bad(key);
    return v;
}
template <class F>
void ReadIf(const Json& obj, const std::string& key, F&& f) {
    // The reader runs at once and only for a present, non-null member, so lambdas passed here may
    // capture locals by reference.
    if (auto* v = Member(obj, key)) f(*v);
}
std::vector<std::string> UpperAll(std::vector<std::string> list) {
    for (auto& s : list) s = TextHelpers::ToUpper(s);
    return list;
}

// Keeps pairs in document order instead of a map.
std::vector<std::pair<AdSdk, std::vector<std::string>>> SdkCountryMap(const Json& v, const std::string& key) {
    std::vector<std::pair<AdSdk, std::vector<std::string>>> out;
    for (auto& [name, list] : Object(v, key).items()) {
        const AdSdk sdk = ParseAdSdk(name);
        // Unknown SDK names are skipped before their list is read, so a document may name SDKs
        // this build does not know.
        if (sdk == AdSdk::NONE) continue;
        // A null list becomes an empty one, which neither blocks nor restricts the SDK in
        // IsSDKEnabledForCountry.
        out.emplace_back(sdk, list.is_null() ? std::vector<std::string>{} : TextList(list, key));
    }
    return out;
}

// Tells a missing section from an empty one: without the member the result has no value, while {}
// gives a present map with no entries.
template <class V, class F>
std::optional<TierWiseAdMonetizationConfig::TierMap<V>> TierMapOf(const Json& tiers, const std::string& key,
                                                                  F&& read) {
    std::optional<TierWiseAdMonetizationConfig::TierMap<V>> result;
    ReadIf(tiers, key, [&](const Json& v) {
        result.emplace();
        for (auto& [name, value] : Object(v, key).items()) {
            auto tier = TierWiseAdMonetizationConfig::ParseTier(name);
            // An unknown tier is passed over without checking its value. For a known tier, null
            // reaches the reader, and the readers passed in below refuse it.
            if (!tier) continue;
            result->emplace_back(*tier, read(value, key));
        }
    });
    return result;
}

// Members that are absent leave their optional unset, while an empty object or list sets it to an
// empty value.
std::shared_ptr<KVAdPlacement> ReadPlacement(const Json& v) {
    const Json& p = Object(v, "placements");
    auto placement = std::make_shared<KVAdPlacement>();
    ReadIf(p, "name", [&](const Json& x) { placement->name = Text(x, "name"); });
    ReadIf(p, "frequencyPerDay", [&](const Json& x) {
        // Country codes are lower-cased as keys, so lookups need lower case too. If "US" and "us"
        // both appear, they share one key and the later cap wins.
        placement->frequencyPerDay.emplace();
        for (auto& [country, cap] : Object(x, "frequencyPerDay").items())
            (*placement->frequencyPerDay)[TextHelpers::ToLower(country)] = Int(cap, "frequencyPerDay");
    });
    ReadIf(p, "sdkOrder", [&](const Json& x) { placement->sdkOrder = TextList(x, "sdkOrder"); });
    ReadIf(p, "sdkPlacementKeys", [&](const Json& x) {
        placement->sdkPlacementKeys.emplace();
        for (auto& [sdk, key] : Object(x, "sdkPlacementKeys").items())
            (*placement->sdkPlacementKeys)[sdk] = Text(key, "sdkPlacementKeys");
    });
    return placement;
}

}  // namespace

std::string AdMonetizationKeys::ToString() const {
    // Each inner list is a pair that starts with a string, so the JSON library builds an object
    // here and not an array.
    return Json{{"interstitialDelayOnConsecutiveLaunch", interstitialDelayOnConsecutiveLaunch},
                {"interstitialDelayInSec", interstitialDelayInSec},
                {"interstitialDelayOnRewardedAdsInSec", interstitialDelayOnRewardedAdsInSec},
                {"interstitialDelayAfterLaunchInSec", interstitialDelayAfterLaunchInSec}}
        .dump();
}

// Gives either a complete configuration or null, never a half-filled one.
std::shared_ptr<AdMediationConfig> AdMediationConfig::Parse(const std::string& text) {
    try {
        // Malformed text throws here, and valid JSON whose top level is not an object, such as [],
        // is refused on the next line.
        const Json doc = Json::parse(text);
        const Json& root = Object(doc, "document");
        auto c = std::make_shared<AdMediationConfig>();
        ReadIf(root, "shouldDisableAdSdksForAllCountries", [&](const Json& v) {
            if (!v.is_boolean()) Bad("shouldDisableAdSdksForAllCountries");
            c->shouldDisableAdSdksForAllCountries = v.get<bool>();
        });
        ReadIf(root, "safeAgeForChildren",
               [&](const Json& v) { c->safeAgeForChildren = Int(v, "safeAgeForChildren"); });
        // Runs after the read, so it corrects both a document value and a default: 0 or -5 becomes
        // 13, while 1 is kept.
        if (c->safeAgeForChildren < 1) c->safeAgeForChildren = 13;
        // Named pairs, not structured bindings: lambdas capture bindings only from clang 16 on.
        for (const auto& entry :
             {std::pair{"sdkNotAllowedForChildrenList", &c->sdkNotAllowedForChildrenList},
              std::pair{"enabledCountryList", &c->enabledCountryList},
              std::pair{"disabledCountryList", &c->disabledCountryList},
              std::pair{"enabledAdSdk", &c->enabledAdSdk},
              std::pair{"defaultSdkOrderForVideoRewardAds", &c->defaultSdkOrderForVideoRewardAds},
              std::pair{"defaultSdkOrderForInterstitialAds", &c->defaultSdkOrderForInterstitialAds}})
            ReadIf(root, entry.first, [&](const Json& v) { *entry.second = TextList(v, entry.first); });
        // Has to follow the loop that fills these lists. The children's list and the country lists
        // keep the document's spelling, so comparisons with them depend on its case.
        c->enabledAdSdk = UpperAll(c->enabledAdSdk);
        c->defaultSdkOrderForVideoRewardAds = UpperAll(c->defaultSdkOrderForVideoRewardAds);
        c->defaultSdkOrderForInterstitialAds = UpperAll(c->defaultSdkOrderForInterstitialAds);
        ReadIf(root, "sdkKeys", [&](const Json& v) {
            // Key names are stored as written, and a null value here fails the document rather
            // than being skipped.
            for (auto& [k, value] : Object(v, "sdkKeys").items()) c->sdkKeys[k] = Text(value, "sdkKeys");
        });
        ReadIf(root, "adMonetizationKeys", [&](const Json& v) {
            const Json& o = Object(v, "adMonetizationKeys");
            // Starts from the struct's own defaults, so a section that names one delay leaves the
            // other three at theirs.
            AdMonetizationKeys keys;
            for (const auto& entry :
                 {std::pair{"interstitialDelayOnConsecutiveLaunch",
                            &keys.interstitialDelayOnConsecutiveLaunch},
                  std::pair{"interstitialDelayInSec", &keys.interstitialDelayInSec},
                  std::pair{"interstitialDelayOnRewardedAdsInSec", &keys.interstitialDelayOnRewardedAdsInSec},
                  std::pair{"interstitialDelayAfterLaunchInSec", &keys.interstitialDelayAfterLaunchInSec}})
                ReadIf(o, entry.first, [&](const Json& x) { *entry.second = Int(x, entry.first); });
            c->adMonetizationKeys = keys;
        });
        ReadIf(root, "enableAdSdkForCountry",
               [&](const Json& v) { c->enableAdSdkForCountry = SdkCountryMap(v, "enableAdSdkForCountry"); });
        ReadIf(root, "disableAdSdkForCountry", [&](const Json& v) {
            c->disableAdSdkForCountry = SdkCountryMap(v, "disableAdSdkForCountry");
        });
        ReadIf(root, "placements", [&](const Json& v) {
            // The list itself must be an array; null elements in it are dropped, but any other
            // element that is not an object fails the document.
            if (!v.is_array()) Bad("placements");
            for (auto& p : v)
                if (!p.is_null()) c->placements.push_back(ReadPlacement(p));
        });
        ReadIf(root, "tierWiseAdMonetizationConfig", [&](const Json& v) {
            const Json& t = Object(v, "tierWiseAdMonetizationConfig");
            // Set as soon as the section is an object, even an empty one, so "no section" and
            // "section without limits" stay distinct.
            c->hasTierSection = true;
            auto& tiers = c->tierWiseAdMonetizationConfig;
            tiers.countriesTierForRewardedAds =
                TierMapOf<std::vector<std::string>>(t, "countriesTierForRewardedAds", TextList);
            tiers.countriesTierForInterstitialAds =
                TierMapOf<std::vector<std::string>>(t, "countriesTierForInterstitialAds", TextList);
            tiers.minDaysToShowInterstitialAds = TierMapOf<int>(t, "minDaysToShowInterstitialAds", Int);
            tiers.minDaysToShowRewardedAds = TierMapOf<int>(t, "minDaysToShowRewardedAds", Int);
            tiers.minUserXPToShowInterstitialAds = TierMapOf<int>(t, "minUserXPToShowInterstitialAds", Int);
            tiers.minUserXPToShowRewardedAds = TierMapOf<int>(t, "minUserXPToShowRewardedAds", Int);
            tiers.paidUserRangeToShowAds = TierMapOf<TierWiseAdMonetizationConfig::PaidRange>(
                t, "paidUserRangeToShowAds", [](const Json& r, const std::string& key) {
                    TierWiseAdMonetizationConfig::PaidRange range;
                    // The object check here covers the "max" read below as well. Either bound may
                    // be missing and then keeps its default; errors name the section, not the
                    // bound.
                    ReadIf(Object(r, key), "min", [&](const Json& x) { range.min = Int(x, key); });
                    ReadIf(r, "max", [&](const Json& x) { range.max = Int(x, key); });
                    return range;
                });
        });
        return c;
    } catch (const std::exception& e) {
        // Covers both the JSON library's exceptions and those thrown by Bad.
        Debug::LogException(std::string("AdMediationConfig: unreadable document: ") + e.what());
        return nullptr;
    }
}

void AdMediationConfig::Initialize(const std::string& text) {
    Debug::Log("AdMediationConfig.Initialize()->> Start");
    // An unreadable text stores null, so an earlier good configuration is not kept and later key
    // lookups return the caller's default.
    s_instance = Parse(text);
}

std::shared_ptr<KVAdPlacement> AdMediationConfig::GetPlacementInfo(const std::string& name) const {
    // Both names are lowered for the comparison, so "Home" finds "HOME". With duplicates the first
    // placement in the document wins.
    const std::string wanted = TextHelpers::ToLower(name);
    for (auto& p : placements)
        if (TextHelpers::ToLower(p->name) == wanted) return p;
    return nullptr;
}

// Tries the current configuration, then the shipped file, then the given default. The shipped file
// is consulted only when a configuration is loaded but lacks the key; with no configuration at all
// the default is returned directly.
std::string AdMediationConfig::GetConfigKeyForSDK(const std::string& key, const std::string& defaultValue) {
    std::string result = defaultValue;
    if (s_instance) {
        // A key that is present with an empty string counts as found, so neither the shipped file
        // nor the default replaces it.
        if (auto it = s_instance->sdkKeys.find(key); it != s_instance->sdkKeys.end()) {
            result = it->second;
        } else if (auto shipped = GameBalancing::GameBalancingPlugin::GetDefaultFileData(FILE_NAME, false)) {
            // The shipped file is parsed again on each lookup that misses. The copy is local and
            // does not alter the shared instance.
            if (auto doc = Parse(*shipped)) {
                if (auto d = doc->sdkKeys.find(key); d != doc->sdkKeys.end()) {
                    result = d->second;
                    Debug::Log("AdMediationConfig GetSDKKey()->>Returning Value from default file");
                }
            }
        } else {
            Debug::Log(
                std::string("AdMediationConfig GetSDKKey()->>No Ad mediation config file present in build, "
                            "FileName: ") +
                FILE_NAME);
        }
    }
    Debug::Log("AdMediationConfig GetSDKKey()->> Key:" + key + ", Value: " + result);
    return result;
}

// A negative age never counts as a child's. With a limit of 13, an age of 12.5 does and 13 does
// not. The SDK's name is lowered before the search, so list entries match only when written in
// lower case.
bool AdMediationConfig::IsSDKNotEnabledForChildren(AdSdk sdk, float age) const {
    const bool child =
        age >= 0 && age < static_cast<float>(safeAgeForChildren) &&
        Contains(sdkNotAllowedForChildrenList, TextHelpers::ToLower(AdMediation::ToString(sdk)));
    Debug::Log("AdMediationManager.InitializeAdSDK()->>AdSDK: " + AdMediation::ToString(sdk) +
               " isNotAllowedForChildren: " + (child ? "True" : "False"));
    return child;
}

// Decides from the two per-SDK country maps alone. An SDK found in neither is enabled, but an
// unknown country disables every SDK.
bool AdMediationConfig::IsSDKEnabledForCountry(AdSdk sdk) const {
    const std::string code = KVCountryUtil::GetCountryCode();
    if (code.empty()) {
        Debug::Log(
            "KVAdMediation->IsSDKEnabledForCountry->>User Country is null or empty so returning false");
        return false;
    }
    bool enabled = true;
    for (auto& [s, list] : disableAdSdkForCountry)
        if (s == sdk && Contains(list, code)) enabled = false;
    // Runs after the block list and overrides it: with US in both lists, a US player gets the SDK.
    // A non-empty allow list also shuts out everyone else, so with only IN allowed, US is refused.
    // An empty list leaves the earlier answer alone.
    for (auto& [s, list] : enableAdSdkForCountry)
        if (s == sdk && !list.empty()) enabled = Contains(list, code);
    return enabled;
}

std::string AdMediationConfig::ToString() const {
    // A summary and not a round trip: placements appear only as a count, and the SDK keys, country
    // maps and tier settings are left out, so Parse could not rebuild the object from it.
    Json j = {{"shouldDisableAdSdksForAllCountries", shouldDisableAdSdksForAllCountries},
              {"safeAgeForChildren", safeAgeForChildren},
              {"sdkNotAllowedForChildrenList", sdkNotAllowedForChildrenList},
              {"enabledCountryList", enabledCountryList},
              {"disabledCountryList", disabledCountryList},
              {"enabledAdSdk", enabledAdSdk},
              {"defaultSdkOrderForVideoRewardAds", defaultSdkOrderForVideoRewardAds},
              {"defaultSdkOrderForInterstitialAds", defaultSdkOrderForInterstitialAds},
              {"placements", placements.size()}};
    return j.dump();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset,
                                        [] { AdMediationConfig::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins::AdMediation
