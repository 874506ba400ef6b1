/*
 * Stands between the game and ad mediation: it checks that an advert may be shown, pauses the
 * audio for interstitials and passes the request on. Requests without a callback end in
 * OnAdResult, which resumes the audio. Mission ends choose the placement kept in
 * fightEndPlacementValue for later use, and offer-wall rewards are turned into currency on the
 * GlobalManager. Refusals along the way are mostly silent early returns, so a caller can't assume
 * that its callback will run.
 */
#include "engagement/KVAdSupportManager.h"

#include <cctype>

#include "audio/AudioController.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/CurrencyItem.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engine/Engine.h"
#include "engine/rendering/SystemInfo.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/KVRuntarManager.h"

using KVPlugins::AdMediation::AdMediationManager;
using KVUtils::Diagnostics::Debug;

namespace {
const char* Bool(bool b) {
    return b ? "True" : "False";
}

// The placement is taken by value because the coroutine outlives the call that started it; a
// reference could dangle by the time the wait ends.
engine::Routine ShowInterstitialAd_Routine(std::string placement, float delay,
                                           KVAdSupportManager::Callback cb) {
    co_await engine::WaitForSeconds(delay);
    // Availability is checked after the wait, since it may have changed meanwhile.
    // ShowInterstitialAd then applies the tutorial rule too.
    if (KVAdSupportManager::IsInterstitialAvailable(placement))
        KVAdSupportManager::ShowInterstitialAd(placement, std::move(cb));
}
}  // namespace

bool KVAdSupportManager::IsVideoAvailable(const std::string& placement) {
    const bool available = AdMediationManager::IsVideoAdAvailable(placement);
    Debug::Log(std::string(CLASS_NAME) + "IsVideoAvailable()->>Video for placement: " + placement +
               " Availablity:- " + Bool(available));
    return available;
}

bool KVAdSupportManager::IsInterstitialAvailable(const std::string& placement) {
    const bool available = AdMediationManager::IsInterstitialAdAvailable(placement);
    Debug::Log(std::string(CLASS_NAME) + "IsInterstitialAvailable()->>Interstitial for placement: " +
               placement + " Availablity :- " + Bool(available));
    return available;
}

void KVAdSupportManager::ShowVideoRewardAd(const std::string& placement, Callback callback) {
    // Nothing is reported when no video is available: the callback is not called.
    if (!IsVideoAvailable(placement)) return;
    Debug::Log("KVAdSupportManager.ShowVideoRewardAd placement :-" + placement);
    // A caller's callback replaces OnAdResult; the two are not chained.
    AdMediationManager::ShowVideoAd(placement, callback ? std::move(callback) : Callback(&OnAdResult));
}

void KVAdSupportManager::ShowInterstitialAd(const std::string& placement, Callback callback) {
    // Both checks come before the audio is paused, so a refused request leaves the sound playing.
    if (!IsInterstitialAvailable(placement) || !CanShowAds()) return;
    Debug::Log("KVAdSupportManager.ShowInterstitialAd placement :-" + placement);
    PauseGameAudio();
    AdMediationManager::ShowInterstitialAd(placement, callback ? std::move(callback) : Callback(&OnAdResult));
}

void KVAdSupportManager::ShowInterstitialAd_Delay(const std::string& placement, float delay,
                                                  Callback callback) {
    // The plug-in host runs the coroutine; without it the request is dropped and the callback is
    // not called.
    auto* host = KVPlugins::KVRuntarManager::runtarManager.get();
    if (!host) return;
    host->StartCoroutine(
        ShowInterstitialAd_Routine(placement, delay, callback ? std::move(callback) : Callback(&OnAdResult)));
}

bool KVAdSupportManager::CanShowAds() {
    auto* tutorial = TutorialManager::Get();
    // Relies on the tutorial states being ordered. PVE_ENDS itself already allows adverts, and so
    // does having no tutorial manager.
    return !tutorial || tutorial->CurrentState() >= TutorialManager::PVE_ENDS;
}

void KVAdSupportManager::OnAdResult(const AdRequestInfo& info) {
    Debug::Log(std::string(CLASS_NAME) + "OnAdResult()->>" + info.ToString());
    // Runs whatever the outcome, so a failed advert does not leave the game silent.
    ResumeGameAudio();
    if (info.isRequestSuccessfull && info.shouldReleaseReward) ReleaseReward(info);
}

// Only logs and grants nothing; the amount parameter is unnamed because it is not used.
void KVAdSupportManager::ReleaseReward(const AdRequestInfo& info, int) {
    // The callers' own handlers grant rewarded-video rewards.
    Debug::Log(std::string(CLASS_NAME) + "ReleaseReward()->>" + info.ToString());
}

void KVAdSupportManager::ReleaseOfferWallRewardReward(const std::string& currencyName, int amount) {
    // Makes the match ignore case: "Premium" and "premium" both select PREMIUM.
    const std::string upper = TextHelpers::ToUpper(currencyName);
    std::optional<eCurrencyType> type;
    if (upper == "PREMIUM") type = eCurrencyType::PREMIUM;
    if (upper == "INTEL") type = eCurrencyType::INTEL;
    if (upper == "GRIND") type = eCurrencyType::GRIND;
    // An unknown name is logged with its amount and grants nothing, rather than falling back to
    // some default currency.
    if (!type) {
        engine::Debug::LogWarning("KVAdSupportManager: no currency named '" + currencyName + "'; " +
                                  std::to_string(amount) + " not granted");
        return;
    }
    auto* gm = GlobalManager::Get();
    // Without a GlobalManager there is no place to put the currency, so the grant is dropped with
    // a warning and not kept for later.
    if (!gm) {
        engine::Debug::LogWarning("KVAdSupportManager: no game state to grant " + currencyName + " to");
        return;
    }
    CurrencyItem item;
    item.type = *type;
    item.value = amount;
    gm->AddCurrencyItem(item);
}

void KVAdSupportManager::GiveReward(const std::string& rewardType, int quantity) {
    Debug::Log("Releasing Rewad from Ads Manager: Rewardtype: " + rewardType +
               ", Quantity: " + std::to_string(quantity));
    // Rewards given by type name share the offer wall's currency names and its handling of unknown
    // ones.
    ReleaseOfferWallRewardReward(rewardType, quantity);
}

bool KVAdSupportManager::IsDeviceCapableToShowAds() {
    const int mb = engine::SystemInfo::systemMemorySize();
    // The limit is exclusive: a device reporting 512 is refused and one reporting 513 passes.
    const bool capable = mb > 512;
    Debug::Log("Memory: " + std::to_string(mb) +
               (capable ? ", IsDeviceCapableToShowAds--->>>Returning  true"
                        : ", IsDeviceCapableToShowAds--->>>Returning false"));
    return capable;
}

void KVAdSupportManager::OnMissionEndPVE(bool isMissionCompleted) {
    Debug::Log(std::string("OnMissionCompleted PVE: ") + Bool(isMissionCompleted));
    auto* gm = GlobalManager::Get();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    // With no selected mission the placement from an earlier fight stays in force.
    if (!mission) return;
    Debug::Log("OnMissionEnd: MissionCategory PVE : " +
               std::to_string(static_cast<int>(mission->m_missionCategory)));
    switch (mission->m_missionCategory) {
        // Progression and Grind share one pair of placements, as Boss and Mini_Boss do below; the
        // result picks the win or loss half.
        case eMissionCategory::Progression:
        case eMissionCategory::Grind:
            fightEndPlacementValue = isMissionCompleted ? CLUSTER_GRIND_WIN : CLUSTER_GRIND_LOSS;
            break;
        case eMissionCategory::Boss:
        case eMissionCategory::Mini_Boss:
            fightEndPlacementValue = isMissionCompleted ? BOSS_WIN : BOSS_LOSS;
            break;
        // Other categories leave the earlier placement unchanged.
        default:
            break;
    }
}

void KVAdSupportManager::OnMissionEndPVP(bool isMissionCompleted) {
    Debug::Log(std::string("OnMissionCompleted PVP: ") + Bool(isMissionCompleted));
    // PVP needs no mission lookup, since the result alone decides the placement.
    fightEndPlacementValue = isMissionCompleted ? PVP_WIN : PVP_LOSS;
}

void KVAdSupportManager::KVAEventOnVideoShareClicked() {
    KVAEvent e;
    e.EventName = "Video_Share";
    e.Param_0 = "Clicked";
    auto* gm = GlobalManager::Get();
    // Without a profile the event is still sent, with slots 5 to 8 empty.
    if (gm && gm->m_playerProfile) {
        e.FillLastPlayed(*gm->m_playerProfile);
    }
    e.SendEvent();
}

void KVAdSupportManager::PauseGameAudio() {
    // Does nothing when no audio controller exists, so adverts do not depend on one.
    if (auto* audio = AudioController::Instance()) audio->PauseAudio();
}

void KVAdSupportManager::ResumeGameAudio() {
    if (auto* audio = AudioController::Instance()) audio->ResumeAudio();
}
