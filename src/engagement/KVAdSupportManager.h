#pragma once
#include <optional>
#include <string>

#include "engagement/AdMediationManager.h"

/// The game's advert facade: its placements, availability, rewarded videos and interstitials (never
/// during the first-time tutorial, with the game's audio paused while they play), the fight-end placement,
/// offer-wall grants and the memory test for adverts.
class KVAdSupportManager {
public:
    using AdRequestInfo = KVPlugins::AdMediation::AdRequestInfo;
    using Callback = KVPlugins::AdMediation::AdMediationManager::OnAdRequestResult;

    static constexpr const char* CLASS_NAME = "KVAdSupportManager";
    static constexpr const char* MAIN_MENU = "main_menu";
    static constexpr const char* GAME_LAUNCH = "game_launch";
    static constexpr const char* GAME_EXIT = "game_exit";
    static constexpr const char* LEVEL_UP = "level_up";
    static constexpr const char* STORE = "store";
    static constexpr const char* IAP_STORE = "iap_store";
    static constexpr const char* LIVE_EVENT = "live_event";
    static constexpr const char* PVP_WIN = "pvp_win";
    static constexpr const char* PVP_LOSS = "pvp_loss";
    static constexpr const char* BOSS_WIN = "boss_win";
    static constexpr const char* BOSS_LOSS = "boss_loss";
    static constexpr const char* CLUSTER_GRIND_WIN = "cluster_grind_win";
    static constexpr const char* CLUSTER_GRIND_LOSS = "cluster_grind_loss";
    static constexpr const char* IAP_STORE_VIDEO_REWARD = "iap_store_video_reward";
    static constexpr const char* IAP_STORE_OFFERWALL = "Free_Gold_Offerwall";
    static constexpr const char* PLACEMENT_EXIT = "Exit";
    static constexpr const char* PLACEMENT_RACE_END = "Race_End";
    static inline const std::string IRONSOURCE_REWARD_PLACEMENT = "PLACEMENT";
    static inline const std::string IRONSOURCE_REWARD_NONE = "NONE";

    /// The placement of the interstitial shown on leaving a result screen; nothing before the first fight.
    static inline std::optional<std::string> fightEndPlacementValue;

    static bool IsVideoAvailable(const std::string& placement);
    static bool IsInterstitialAvailable(const std::string& placement);
    static void ShowVideoRewardAd(const std::string& placement, Callback callback = nullptr);
    static void ShowInterstitialAd(const std::string& placement, Callback callback = nullptr);
    /// After `delay` seconds of game time, on the plug-in host, when an interstitial is still available.
    static void ShowInterstitialAd_Delay(const std::string& placement, float delay,
                                         Callback callback = nullptr);
    /// False only while the first-time tutorial is before PVE_ENDS.
    static bool CanShowAds();
    static void OnAdResult(const AdRequestInfo& info);
    static void ReleaseReward(const AdRequestInfo& info, int rewardAmount = 0);
    static void ReleaseOfferWallRewardReward(const std::string& currencyName, int amount);
    static void GiveReward(const std::string& rewardType, int quantity);
    static bool IsDeviceCapableToShowAds();
    static void OnMissionEndPVE(bool isMissionCompleted);
    static void OnMissionEndPVP(bool isMissionCompleted);
    static void KVAEventOnVideoShareClicked();

private:
    static void PauseGameAudio();
    static void ResumeGameAudio();
};
