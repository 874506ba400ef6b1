#pragma once
#include <string>

#include "engagement/AdRequestInfo.h"
#include "engine/Engine.h"

namespace KVPlugins::AdMediation {

/// An ad SDK's adapter: a scene component kept across scenes that registers itself with ad mediation,
/// starts shows and reports their end through AdMediationManager::OnAdRequestSuccess / OnAdRequestFailed.
class KVAdSDK : public engine::Behaviour {
public:
    virtual void PreloadVideoAd(const std::string& placement) = 0;
    virtual void ShowVideoAd(const std::string& placement, const AdRequestInfo& info) = 0;
    virtual void PreloadInterstitialAds(const std::string& placement) = 0;
    virtual void ShowInterstitialAds(const std::string& placement, const AdRequestInfo& info) = 0;
    virtual bool IsRewardVideoAvailable(const std::string& placement) = 0;
    virtual bool IsInterstitialAvailable(const std::string& placement) = 0;
};

}  // namespace KVPlugins::AdMediation
