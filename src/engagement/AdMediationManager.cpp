/*
 * Decides whether an advert may be offered for a placement and runs the shows, with all state in
 * static members shared by every caller. Start-up records the session and the player's age, loads
 * the mediation document, then lets the installed manager register its SDK adapters, which are
 * accepted only once a document is loaded. Availability queries and shows pass the same tier,
 * pacing and daily-limit checks. A show then becomes the single current request, and the adapters'
 * success or failure reports act on whichever request is current at that moment.
 */
#include "engagement/AdMediationManager.h"

#include <algorithm>
#include <cctype>

#include "core/foundations/TextHelpers.h"
#include "engagement/AdMediationConfig.h"
#include "engagement/AdMonetizationManager.h"
#include "engagement/KVAdRequest.h"
#include "engagement/KVAdSDK.h"
#include "engine/core/World.h"
#include "plugins/PluginsManager.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/foundation/Debug.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/KVPlayerPref.h"

namespace KVPlugins::AdMediation {

using KVUtils::Diagnostics::Debug;

namespace {
// The comparison is exact and case-sensitive, so callers must pass the value in the same spelling
// as the list.
bool MediationListContains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
// Works in fractional seconds: the cast comes before the division, so a stamp of 8500 read at
// 10000 gives 1.5 rather than 1.
double SecondsSince(std::int64_t millis) {
    return static_cast<double>(AdMonetizationManager::NowMillis() - millis) / 1000.0;
}
}  // namespace

void AdMediationManager::Log(const std::string& message) {
    Debug::Log("KVAdMediation->" + message);
}

// ---- start-up and configuration ----

void AdMediationManager::InitializeAdMediation(std::unique_ptr<AdMediationManager> manager, float age) {
    // Calling this again in the same run updates the age and the manager but must not count
    // another session or restart the launch delay that interstitials wait for.
    if (!s_startedThisRun) {
        AdMonetizationManager::SetSessionStartTime();
        AdMonetizationManager::SaveUserSessionCount();
        TierWiseAdMonetizationConfig::SetFirstLaunchDate();
        s_startedThisRun = true;
    }
    // Saved before any SDK starts, because IsAdAvailable takes no age argument and reads this
    // stored value instead.
    SaveCurrentAgeIntoPref(age);
    // The manager has to be in place before the document is loaded, since loading ends by calling
    // InitializeAdSdks on it. With a null manager the document still loads, but no adapters are
    // started.
    s_instance = std::move(manager);
    // The flag keeps one handler on the event however often start-up runs; a second handler would
    // reload the document and start the SDKs twice for each download.
    if (!s_downloadSubscribed) {
        GameBalancing::GameBalancingPlugin::OnFileDownloadComplete +=
            [](const std::string& name) { OnGameBalancingFileDownloadComplete(name); };
        s_downloadSubscribed = true;
    }
    InitializeKVAdMediationPlugin();
}

// Runs at start-up and again after each download of the document, so an InitializeAdSdks override
// must cope with repeated calls.
void AdMediationManager::InitializeKVAdMediationPlugin() {
    Debug::Log("KVAdMediationManager.InitializeKVAdMediationPlugin()->> Start");
    const std::string text = PluginsManager::GetFileData(AdMediationConfig::FILE_NAME).value_or("");
    // A missing file and an empty one are treated alike: the method leaves early, and a document
    // loaded before stays in force.
    if (text.empty()) {
        Debug::Log("KVAdMediationManager.InitializeKVAdMediationPlugin()->> fileData is null or empty");
        return;
    }
    // The document must be loaded before InitializeAdSdks, because RegisterAdSDK looks up its
    // enabled list and turns away every adapter while there is none.
    AdMediationConfig::Initialize(text);
    if (s_instance) s_instance->InitializeAdSdks();
    Debug::Log("KVAdMediationManager.InitializeKVAdMediationPlugin()->> Finish");
}

void AdMediationManager::OnGameBalancingFileDownloadComplete(const std::string& fileName) {
    Debug::Log("KVAdMediationManager.OnGameBalancingFileDownloadComplete()->>File Name:" + fileName);
    // The event reports other downloaded files too, so only an exact match on the document's name
    // leads to a reload.
    if (fileName != AdMediationConfig::FILE_NAME) return;
    Debug::Log(
        "KVAdMediationManager.OnGameBalancingFileDownloadComplete()->>File Downloaded from server, Now "
        "Reinitialize again");
    InitializeKVAdMediationPlugin();
}

void AdMediationManager::SaveCurrentAgeIntoPref(float age) {
    KVPlayerPref::SetFloat(CURRENT_AGE_KEY, age);
}

// Gives 0 when no age was ever saved, which lies below the child age of at least 1 that a loaded
// document holds.
float AdMediationManager::GetCurrentAgeFromPref() {
    return KVPlayerPref::GetFloat(CURRENT_AGE_KEY, 0.0f);
}

std::string AdMediationManager::GetSDKKey(const std::string& key, const std::string& defaultValue) {
    return AdMediationConfig::GetConfigKeyForSDK(key, defaultValue);
}

// ---- adapters ----

void AdMediationManager::RegisterAdSDK(AdSdk sdk, KVAdSDK* adapter) {
    auto config = AdMediationConfig::GetInstance();
    // An adapter refused here is not remembered; it has to be registered again after a document
    // that enables it has been loaded.
    if (!config || !MediationListContains(config->enabledAdSdk, ToString(sdk))) {
        Debug::Log("KVAdMediationManager.RegisterAdSDK()->>" + ToString(sdk) +
                   " is disabled from Config file");
        return;
    }
    // A later registration for the same SDK replaces the earlier one. Reloading the document does
    // not clear this map, so an entry alone does not mean the SDK may serve; IsAdAvailable asks
    // IsSDkEnabled again on each query.
    s_adSdkDict[sdk] = adapter;
    Debug::Log("KVAdMediationManager.RegisterAdSDK()->>Register Ad SDK, " + ToString(sdk) +
               ", Object: " + (adapter ? adapter->gameObject()->name() : std::string("Null")));
}

KVAdSDK* AdMediationManager::GetSdkInstance(AdSdk sdk) {
    auto it = s_adSdkDict.find(sdk);
    return it == s_adSdkDict.end() ? nullptr : it->second.get();
}

// Takes the name in any letter case, and gives null both for a name that parses to NONE and for an
// SDK without a registered adapter.
KVAdSDK* AdMediationManager::GetSdkInstance(const std::string& name) {
    const AdSdk sdk = ParseAdSdk(TextHelpers::ToUpper(name));
    return sdk == AdSdk::NONE ? nullptr : GetSdkInstance(sdk);
}

// ---- eligibility ----

bool AdMediationManager::IsSDkEnabled(AdSdk sdk, float age) {
    // The tests run from the SDK itself to the player's country, and the first one that decides
    // ends the method. Without a document, or with an empty enabled list, no SDK is allowed.
    auto config = AdMediationConfig::GetInstance();
    if (!config) {
        Log("IsSDkEnabled->>AdMediationConfig is not initialize, SDK: " + ToString(sdk));
        return false;
    }
    if (config->enabledAdSdk.empty()) {
        Log("IsSDkEnabled->>AdMediationConfig.enabledAdSdk list is null or empty");
        return false;
    }
    if (!MediationListContains(config->enabledAdSdk, ToString(sdk))) {
        Log("IsSDkEnabled->>AdMediationConfig.enabledAdSdk not contains sdk, Returning False");
        return false;
    }
    if (config->IsSDKNotEnabledForChildren(sdk, age)) {
        Log("IsSDkEnabled->>IsSDKNotEnabledForChildren->>True, returning False");
        return false;
    }
    if (!config->IsSDKEnabledForCountry(sdk)) {
        Log("IsSDkEnabled->>IsSDKEnabledForCountry->>False");
        return false;
    }
    // This switch comes before the country lists, so a country in enabledCountryList cannot
    // override it.
    if (config->shouldDisableAdSdksForAllCountries) {
        Log("IsSDkEnabled->>shouldDisableAdSdksForAllCountries->>True, Returning False");
        return false;
    }
    const std::string code = KVCountryUtil::GetCountryCode();
    // The enabled list is read first, so a country named in both lists counts as enabled. A
    // country in neither list falls through to the final true.
    if (!config->enabledCountryList.empty() && MediationListContains(config->enabledCountryList, code)) {
        Log("IsSDkEnabled->>EnabledInCountry->>True, Returning True");
        return true;
    }
    if (!config->disabledCountryList.empty() && MediationListContains(config->disabledCountryList, code)) {
        Log("IsSDkEnabled->>DisabledInCountry->>True, Returning False");
        return false;
    }
    Log("IsSDkEnabled->>True");
    return true;
}

bool AdMediationManager::CheckTierWiseAdMonetization(AdType adType, double spendAmount, int userXP) {
    auto config = AdMediationConfig::GetInstance();
    // Tier rules are optional: without a document or a tier section this check lets the request
    // through, and refusing for a missing document is left to the callers.
    if (!config || !config->hasTierSection) {
        Debug::Log("AdMediationManager.CheckTierWiseAdMonetization()->>TierWiseAdMonetization is null");
        return true;
    }
    return config->tierWiseAdMonetizationConfig.IsTierConditionsSatisfied(spendAmount, adType, userXP);
}

bool AdMediationManager::CheckAdMonetizationConditions(AdType adType) {
    // Rewarded videos skip all the pacing below, which applies to interstitials only.
    if (adType == AdType::AD_REWARD_VIDEO) return true;
    auto config = AdMediationConfig::GetInstance();
    if (!config || !config->adMonetizationKeys || adType != AdType::AD_INTERSTITIAL) {
        Debug::Log("AdMediationManager.CheckMonetization()->>Ad Monetization Keys are null");
        return true;
    }
    const auto& keys = *config->adMonetizationKeys;
    const int sessions = AdMonetizationManager::GetUserSessionCount();
    Debug::Log("AdMediationManager.CheckMonetization()->>SessionCount: " + std::to_string(sessions) +
               ", interstitialDelayOnConsecutiveLaunch: " +
               std::to_string(keys.interstitialDelayOnConsecutiveLaunch));
    // This and the three delays use a strict comparison, so reaching the limit is not enough: with
    // a setting of 2, a session count of 2 is refused and 3 passes.
    if (!(sessions > keys.interstitialDelayOnConsecutiveLaunch)) {
        Debug::Log("AdMediationManager.CheckMonetization()->>SessionCount are Less");
        return false;
    }
    // Measured from the time written once per run by InitializeAdMediation, so a second call to
    // that method does not prolong the wait.
    const double sinceLaunch =
        SecondsSince(AdMonetizationManager::ReadTime(AdMonetizationManager::SESSION_START_KEY));
    if (!(sinceLaunch > keys.interstitialDelayAfterLaunchInSec)) {
        Debug::Log("AdMediationManager.CheckMonetization()->>Launch Delay Not Expired");
        return false;
    }
    // Keeps an interstitial from following closely on a rewarded video. With a delay of 30, an
    // interstitial 30.0 seconds later is still refused and one at 30.5 passes this test.
    const double sinceRewarded =
        SecondsSince(AdMonetizationManager::ReadTime(AdMonetizationManager::LAST_REWARDED_KEY));
    if (!(sinceRewarded > keys.interstitialDelayOnRewardedAdsInSec)) {
        Debug::Log("AdMediationManager.CheckMonetization()->>Interstitial Delay After Reward Ad Not Expired");
        return false;
    }
    const double sinceInterstitial =
        SecondsSince(AdMonetizationManager::ReadTime(AdMonetizationManager::LAST_INTERSTITIAL_KEY));
    if (!(sinceInterstitial > keys.interstitialDelayInSec)) {
        Debug::Log(
            "AdMediationManager.CheckMonetization()->>Interstitial Delay After Interstitial Ad Not Expired");
        return false;
    }
    return true;
}

// The request must carry both its info and its placement, as neither is tested for null. The
// checks stop at the first refusal, so the daily limit is consulted only when tier and pacing
// rules have passed.
bool AdMediationManager::CheckAllMonetizationCondition(const KVAdRequest& request, double spendAmount,
                                                       int userXP) {
    const AdType type = request.adReqInfo->adTypeEnum;
    return CheckTierWiseAdMonetization(type, spendAmount, userXP) && CheckAdMonetizationConditions(type) &&
           !request.placementInfo->IsAdFrequencyReached(TierWiseAdMonetizationConfig::UserCountryName());
}

// ---- availability and shows ----

std::shared_ptr<KVAdPlacement> AdMediationManager::PlacementFor(const std::string& name, AdType adType) {
    auto config = AdMediationConfig::GetInstance();
    if (config)
        if (auto p = config->GetPlacementInfo(name)) return p;
    // The result is never null, so callers can use it directly. A placement built here is not
    // added to the document, and the next call for the same name builds a new one.
    auto p = std::make_shared<KVAdPlacement>();
    p->name = name;
    // Any type other than an interstitial gets the rewarded video order.
    if (config)
        p->sdkOrder = adType == AdType::AD_INTERSTITIAL ? config->defaultSdkOrderForInterstitialAds
                                                        : config->defaultSdkOrderForVideoRewardAds;
    return p;
}

bool AdMediationManager::IsAdAvailable(const std::string& placement, AdType adType, double spendAmount,
                                       int userXP) {
    if (Debug::IsEditor()) return false;
    if (placement.empty()) {
        Debug::Log("KVAdMediationManager.IsAdAvailable()->>Ad Not Available, Placement is: Null");
        return false;
    }
    auto config = AdMediationConfig::GetInstance();
    if (!config) {
        Debug::Log("KVAdMediationManager.IsAdAvailable()->>Ad Mediation Config Not initialize, Placement: " +
                   placement);
        return false;
    }
    // An unknown placement is only logged, not refused, because PlacementFor supplies the default
    // order for it.
    if (!config->GetPlacementInfo(placement))
        Debug::Log(
            "KVAdMediationManager.IsAdAvailable()->>Placement is not exist in ad mediation config file, "
            "Using defualt settings, Placement is: " +
            placement);
    // This request only carries data into the checks. It has no callback and is never made
    // current, so a query does not disturb a show in progress.
    KVAdRequest request(std::make_shared<AdRequestInfo>(adType, placement, RequestType::AD_PRELOAD),
                        PlacementFor(placement, adType), nullptr);
    if (!CheckAllMonetizationCondition(request, spendAmount, userXP)) return false;
    const auto& order = request.placementInfo->sdkOrder;
    if (order.empty()) {
        Debug::Log("KVAdRequest.IsAdAvailable()->>SDk Order is Null, No Ad Available for placement: " +
                   placement);
        return false;
    }
    const float age = GetCurrentAgeFromPref();
    // One ready SDK is enough. With an order of A, B, C where A is not enabled and B has no advert
    // ready, the answer depends on C alone.
    for (const auto& name : order) {
        const AdSdk sdk = ParseAdSdk(TextHelpers::ToUpper(name));
        if (!IsSDkEnabled(sdk, age)) continue;
        auto* adapter = GetSdkInstance(sdk);
        if (!adapter) {
            Debug::Log("KVAdRequest.IsAdAvailable()->>sdkInstance is null for:  = " + name);
            continue;
        }
        // The key is looked up with the name as the order spells it, not with the upper-case form
        // used for parsing.
        const std::string key = request.placementInfo->GetPlacementKeyForSDK(name, placement);
        if (adType == AdType::AD_REWARD_VIDEO && adapter->IsRewardVideoAvailable(key)) return true;
        if (adType == AdType::AD_INTERSTITIAL && adapter->IsInterstitialAvailable(key)) return true;
    }
    Debug::Log("KVAdRequest.IsAdAvailable()->>No Ad Available for placement: " + placement);
    return false;
}

bool AdMediationManager::IsVideoAdAvailable(const std::string& placement, double spendAmount, int userXP) {
    return IsAdAvailable(placement, AdType::AD_REWARD_VIDEO, spendAmount, userXP);
}

bool AdMediationManager::IsInterstitialAdAvailable(const std::string& placement, double spendAmount,
                                                   int userXP) {
    return IsAdAvailable(placement, AdType::AD_INTERSTITIAL, spendAmount, userXP);
}

// Spend and XP count as 0 here, and the tier rules judge the player by those values; callers with
// real figures should use the longer overload.
void AdMediationManager::ShowVideoAd(const std::string& placement, OnAdRequestResult callback) {
    ShowVideoAd(placement, 0, 0, std::move(callback));
}
void AdMediationManager::ShowVideoAd(const std::string& placement, double spendAmount, int userXP,
                                     OnAdRequestResult callback) {
    // A rewarded video requested as AD_SHOW is the one combination for which OnAdRequestSuccess
    // sets shouldReleaseReward.
    ProcessAdRequest(
        std::make_shared<AdRequestInfo>(AdType::AD_REWARD_VIDEO, placement, RequestType::AD_SHOW),
        std::move(callback), spendAmount, userXP);
}
void AdMediationManager::ShowInterstitialAd(const std::string& placement, OnAdRequestResult callback) {
    ShowInterstitialAd(placement, 0, 0, std::move(callback));
}
void AdMediationManager::ShowInterstitialAd(const std::string& placement, double spendAmount, int userXP,
                                            OnAdRequestResult callback) {
    ProcessAdRequest(
        std::make_shared<AdRequestInfo>(AdType::AD_INTERSTITIAL, placement, RequestType::AD_SHOW),
        std::move(callback), spendAmount, userXP);
}

void AdMediationManager::MakeCurrent(std::shared_ptr<KVAdRequest> request) {
    // One show at a time: a show still in progress is dropped without a report, and the adapter's next
    // report belongs to the new one.
    s_currentAdRequest = std::move(request);
}

// Repeats the checks made by the availability queries, since time or the document may have changed
// in between. Each refusal reports through the callback before this method returns, so callers
// must be ready for it to run inside their own call.
void AdMediationManager::ProcessAdRequest(std::shared_ptr<AdRequestInfo> info, OnAdRequestResult callback,
                                          double spendAmount, int userXP) {
    Debug::Log("KVAdMediationManager.ProcessAdRequest()->> Ad Request : " + info->ToString());
    // Builds a request around a bare placement carrying just the name and sends it through the
    // normal final failure path, so a refusal looks to the caller like a show that no SDK could
    // serve.
    auto failAtOnce = [&] {
        auto spot = std::make_shared<KVAdPlacement>();
        spot->name = info->placementKey;
        MakeCurrent(std::make_shared<KVAdRequest>(info, spot, callback));
        OnAdRequestFailedFinal();
    };
    if (Debug::IsEditor()) {
        Debug::Log("KVAdMediationManager.ProcessAdrequest()->>Not Work in Editor, AdReqInfo: " +
                   info->ToString());
        return failAtOnce();
    }
    if (!AdMediationConfig::GetInstance()) {
        Debug::Log("KVAdMediationManager.IsAdAvailable()->>Ad Mediation Config Not initialize, Placement: " +
                   info->placementKey);
        return failAtOnce();
    }
    if (info->placementKey.empty()) {
        // Without a name no SDK can be asked; the caller still hears back once.
        Debug::Log("KVAdMediationManager.ProcessAdrequest()->>Placement is Null or empty" + info->ToString());
        return failAtOnce();
    }
    // The callback is passed without being moved, because failAtOnce still needs it if the checks
    // below refuse.
    auto request =
        std::make_shared<KVAdRequest>(info, PlacementFor(info->placementKey, info->adTypeEnum), callback);
    if (!CheckAllMonetizationCondition(*request, spendAmount, userXP)) {
        Debug::Log(
            "KVAdMediationManager.ProcessAdrequest()->>CheckAllMonetizationCondition: False, AdReqInfo: " +
            info->ToString());
        return failAtOnce();
    }
    // Must come before the request starts its work: an adapter that reports straight away is
    // matched to the current request, and its report would otherwise be lost or reach an older
    // one.
    MakeCurrent(request);
    request->ProcessAdRequest();
}

// ---- adapter reports ----

void AdMediationManager::OnAdRequestSuccess(const std::string& currency, int quantity, bool isVGP) {
    // The local copy keeps the request and its info alive after the static pointer is cleared
    // below, while the callback is still reading them.
    auto current = s_currentAdRequest;
    if (!current) {
        Debug::Log("KVAdMediationManager.OnAdRequestSuccess()->> currentAdRequest is null");
        return;
    }
    auto& info = *current->adReqInfo;
    info.currency = currency;
    info.quantity = quantity;
    info.isVGPRequested = isVGP;
    if (!current->callback) return;
    info.isRequestFailed = false;
    // An interstitial reaches the callback as successful but without shouldReleaseReward being set
    // here.
    if (info.adTypeEnum == AdType::AD_REWARD_VIDEO && info.adRequestType == RequestType::AD_SHOW)
        info.shouldReleaseReward = true;
    info.isRequestSuccessfull = true;
    // Called on the success path only; neither failure handler touches the placement's daily
    // record.
    current->placementInfo->SetFrequencyValueForDays();
    // Cleared before the callback runs, so the callback can start another show without this method
    // wiping out the new request afterwards.
    s_currentAdRequest = nullptr;
    current->callback(info);
}

// A failure from one adapter is not the end of the show: the request stays current and its
// ProcessAdRequest is called again to carry on. The caller hears nothing until success or the
// final failure.
void AdMediationManager::OnAdRequestFailed() {
    auto current = s_currentAdRequest;  // kept alive while the walk goes on
    if (!current) return;
    Debug::Log("KVAdMediationManager.OnAdRequestFailed()->> Ad Request: " + current->adReqInfo->ToString());
    current->ProcessAdRequest();
}

void AdMediationManager::OnAdRequestFailedFinal() {
    Debug::Log("KVAdMediationManager.OnAdRequestFailedFinal()->> Called");
    // Taking and clearing the pointer in one step means a second final report finds nothing and
    // returns, so the callback is not run twice. It also leaves room for the callback to start a
    // new show.
    auto current = std::exchange(s_currentAdRequest, nullptr);
    if (!current) {
        Debug::Log("KVAdMediationManager.OnAdRequestFailedFinal()->>CurrentAdRequest ref is null");
        return;
    }
    current->adReqInfo->isRequestFailed = true;
    if (current->callback) current->callback(*current->adReqInfo);
}

// Clears the in-memory state only; the saved age is not removed here. As the run flag is reset
// too, the next InitializeAdMediation does its session bookkeeping again.
void AdMediationManager::ResetForTests() {
    s_instance.reset();
    s_adSdkDict.clear();
    s_currentAdRequest.reset();
    s_startedThisRun = false;
    OnAdAvailabilityChange.Clear();
    AdMediationConfig::ResetForTests();
    // The download event is cleared with the plug-ins' state; subscribe again on the next start.
    s_downloadSubscribed = false;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetAdMediationManagerWithWorld(engine::World::Phase::Reset,
                                                          [] { AdMediationManager::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins::AdMediation
