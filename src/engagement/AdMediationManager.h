#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engagement/AdRequestInfo.h"
#include "engagement/AdSdk.h"
#include "engagement/AdType.h"
#include "engagement/KVAdPlacement.h"
#include "engine/Engine.h"

namespace KVPlugins::AdMediation {

class KVAdSDK;
class KVAdRequest;

/// Ad mediation: which adverts are available and showing them by placement through the registered SDK
/// adapters, walking the placement's SDK order until one serves. At most one show runs at a time; every
/// show's callback runs exactly once.
class AdMediationManager {
public:
    using OnAdRequestResult = std::function<void(const AdRequestInfo&)>;
    static constexpr const char* CURRENT_AGE_KEY = "KV_AD_MEDIATION_CURRENT_AGE";

    virtual ~AdMediationManager() = default;
    virtual void InitializeAdSdks() = 0;

    static inline engine::Event<AdType, bool> OnAdAvailabilityChange;

    /// Once per run the session bookkeeping; every time the age; then loads the document and starts SDKs.
    static void InitializeAdMediation(std::unique_ptr<AdMediationManager> manager, float age);
    static void InitializeKVAdMediationPlugin();
    static void OnGameBalancingFileDownloadComplete(const std::string& fileName);
    static AdMediationManager* Instance() { return s_instance.get(); }

    static void SaveCurrentAgeIntoPref(float age);
    static float GetCurrentAgeFromPref();
    static std::string GetSDKKey(const std::string& key, const std::string& defaultValue);

    static void RegisterAdSDK(AdSdk sdk, KVAdSDK* adapter);
    static KVAdSDK* GetSdkInstance(AdSdk sdk);
    static KVAdSDK* GetSdkInstance(const std::string& name);

    static bool IsSDkEnabled(AdSdk sdk, float age);
    static bool CheckAllMonetizationCondition(const KVAdRequest& request, double spendAmount, int userXP);
    static bool CheckTierWiseAdMonetization(AdType adType, double spendAmount, int userXP);
    static bool CheckAdMonetizationConditions(AdType adType);

    static bool IsVideoAdAvailable(const std::string& placement, double spendAmount = 0, int userXP = 0);
    static bool IsInterstitialAdAvailable(const std::string& placement, double spendAmount = 0,
                                          int userXP = 0);
    static void ShowVideoAd(const std::string& placement, OnAdRequestResult callback);
    static void ShowVideoAd(const std::string& placement, double spendAmount, int userXP,
                            OnAdRequestResult callback);
    static void ShowInterstitialAd(const std::string& placement, OnAdRequestResult callback);
    static void ShowInterstitialAd(const std::string& placement, double spendAmount, int userXP,
                                   OnAdRequestResult callback);
    static void ProcessAdRequest(std::shared_ptr<AdRequestInfo> info, OnAdRequestResult callback,
                                 double spendAmount, int userXP);

    static void OnAdRequestSuccess(const std::string& currency, int quantity, bool isVGP);
    static void OnAdRequestFailed();
    static void OnAdRequestFailedFinal();
    static bool HasCurrentRequest() { return s_currentAdRequest != nullptr; }

    static void Log(const std::string& message);

    static void ResetForTests();

private:
    static bool IsAdAvailable(const std::string& placement, AdType adType, double spendAmount, int userXP);
    /// The placement of the loaded document, or one made on the spot with the default order.
    static std::shared_ptr<KVAdPlacement> PlacementFor(const std::string& name, AdType adType);
    /// Makes the request current; a show still running is ended first with a failed record.
    static void MakeCurrent(std::shared_ptr<KVAdRequest> request);

    friend class KVAdRequest;
    static inline std::unique_ptr<AdMediationManager> s_instance;
    static inline std::map<AdSdk, engine::Ref<KVAdSDK>> s_adSdkDict;
    static inline std::shared_ptr<KVAdRequest> s_currentAdRequest;
    static inline bool s_startedThisRun = false;
    static inline bool s_downloadSubscribed = false;
};

}  // namespace KVPlugins::AdMediation
