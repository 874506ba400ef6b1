/*
 * Appends each mediation request to one shared call list in order of arrival, then answers from
 * the public flags. A test sets the flags, drives mediation, and reads the list or counts it by
 * method name. With fill true, a show only records, so the test must report its end.
 */
#include "support/RecordingAdSdk.h"

#include "engagement/AdMediationConfig.h"
#include "plugins/country/KVCountryUtil.h"
#include "plugins/services/KVPlayerPref.h"

using KVPlugins::AdMediation::AdMediationManager;
using KVPlugins::AdMediation::AdRequestInfo;
using KVPlugins::AdMediation::AdSdk;

ENGINE_COMPONENT(testsupport::RecordingAdSdk) {}

namespace testsupport {

// The object outlives scene loads because mediation is handed a raw pointer to its component.
RecordingAdSdk* RecordingAdSdk::Create(AdSdk sdk) {
    auto* adapter = engine::GameObject::Create("RecordingAdSdk")->AddComponent<RecordingAdSdk>();
    engine::Object::DontDestroyOnLoad(adapter->gameObject());
    AdMediationManager::RegisterAdSDK(sdk, adapter);
    return adapter;
}

// The stored country and the network lists are written first; the adapter is registered last,
// under the one network those lists name.
RecordingAdSdk* RecordingAdSdk::CreateAsTheOnlyNetworkInIndia() {
    KVPlugins::KVPlayerPref::SetString(KVPlugins::KVCountryUtil::NAME_KEY, "India");
    KVPlugins::KVPlayerPref::SetString(KVPlugins::KVCountryUtil::CODE_KEY, "IN");
    KVPlugins::AdMediation::AdMediationConfig::Initialize(
        R"({"enabledAdSdk":["IRONSOURCE"],"defaultSdkOrderForVideoRewardAds":["IRONSOURCE"],
            "defaultSdkOrderForInterstitialAds":["IRONSOURCE"]})");
    return Create(AdSdk::IRONSOURCE);
}

int RecordingAdSdk::CountCalls(const std::string& method) const {
    int n = 0;
    // Each match adds 1, so a misspelt method name counts 0 instead of failing.
    for (auto& c : calls) n += c.method == method;
    return n;
}

void RecordingAdSdk::PreloadVideoAd(const std::string& placement) {
    calls.push_back({"PreloadVideoAd", placement});
}
void RecordingAdSdk::ShowVideoAd(const std::string& placement, const AdRequestInfo&) {
    calls.push_back({"ShowVideoAd", placement});
    // Recording comes before the failure report, so requests made in response land later in the
    // list.
    if (!fill) AdMediationManager::OnAdRequestFailed();
}
void RecordingAdSdk::PreloadInterstitialAds(const std::string& placement) {
    calls.push_back({"PreloadInterstitialAds", placement});
}
void RecordingAdSdk::ShowInterstitialAds(const std::string& placement, const AdRequestInfo&) {
    calls.push_back({"ShowInterstitialAds", placement});
    if (!fill) AdMediationManager::OnAdRequestFailed();
}
bool RecordingAdSdk::IsRewardVideoAvailable(const std::string& placement) {
    calls.push_back({"IsRewardVideoAvailable", placement});
    return videoAvailable;
}
bool RecordingAdSdk::IsInterstitialAvailable(const std::string& placement) {
    calls.push_back({"IsInterstitialAvailable", placement});
    return interstitialAvailable;
}

}  // namespace testsupport
