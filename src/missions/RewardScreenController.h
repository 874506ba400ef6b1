#pragma once
#include <functional>
#include <string>
#include <vector>

#include "arsenal/CurrencyItem.h"
#include "engine/Engine.h"
#include "menu/AnimationClassEvents.h"
#include "menu/BaseUIController.h"
#include "missions/TutorialManager.h"
#include "store/rewards/IReward.h"

namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine
class ResultScreenObjectiveTemplate;
class Rewarder;

/// The menu screen that closes a campaign mission: shows the result, the objectives, the units destroyed,
/// the reward and the XP, and on continue runs the mission-end bookkeeping, pays the reward and returns to
/// the campaign map. During the tutorial it pays the tutorial's fixed rewards and moves the tutorial on.
class RewardScreenController : public BaseUIController {
public:
    engine::Ref<engine::GameObject> PVP_Container;
    engine::Ref<engine::GameObject> PVE_Container;
    engine::Ref<engine::Text> m_WonorLoseText;
    engine::Color m_colorWonorLose = engine::Color::white();
    engine::Ref<engine::Text> PVECurrencyValueTxt;
    engine::Ref<engine::Text> XPValueTxt;
    int rewardGrindValue = 0;  ///< the amount continue pays, in the reward's currency
    int rewardXPValue = 0;
    engine::Ref<engine::Image> m_currencyGrindIcon;
    engine::Ref<engine::Image> m_currencyPremiumIcon;
    engine::Ref<engine::Image> m_currencyIntellIcon;
    engine::Ref<engine::GameObject> replayBtn;
    engine::Ref<engine::GameObject> videoAdBtn;
    engine::Ref<engine::GameObject> continueBtn;
    engine::Ref<engine::GameObject> videoshareBtn;
    engine::Ref<engine::Text> m_playerGrindCurrency;
    engine::Ref<engine::Text> m_playerPremiunCurrency;
    engine::Ref<engine::Text> m_playerIntel;
    engine::Ref<engine::Text> m_lblMaxedForVault;
    engine::Ref<ResultScreenObjectiveTemplate> m_ObjectiveTemplate;
    engine::Ref<engine::Transform> m_ObjectiveGrid;
    std::vector<engine::Ref<engine::GameObject>> m_lstObjectives;
    engine::Ref<engine::Text> m_PVEInfantryValue;
    engine::Ref<engine::Text> m_PVESamValue;
    engine::Ref<engine::Text> m_PVEVehcilesValue;
    engine::Ref<engine::Text> m_PVEAirCraftValue;
    engine::Ref<engine::TweenAnimation> m_pveRewardsEarnedDT;
    engine::Ref<engine::TweenAnimation> m_pveUnitsDestroyedDT;
    AnimationClassEvents PVEevent1;   ///< the reward counter finished
    AnimationClassEvents PVEevent2;   ///< the XP counter finished
    IReward::List multiplierRewards;  ///< the deliverable video rules, handed over by the rewarder
    bool videoRewardAvaliable = false;
    bool fightWon = false;
    TutorialManager::TutorialState m_Tutstate = TutorialManager::NONE;
    bool m_isRecordingBtnOn = false;
    bool sfxStarted = false;
    int countAudioPoll = 0;
    engine::Ref<ResultScreenObjectiveTemplate> m_tempObj;  ///< the objective row being revealed

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void EnablePVEUI();
    void SetMissionObjectives();
    /// Continue (and the back key): settles the mission.
    void GoToPVP();
    void GiveReward();
    void ActivateButtons();
    void ActivateButtonsWithDelay(float delay) { Invoke("ActivateButtons", delay); }
    void ActivateContineBtn();
    void ButtonClickReplay() { ReplayFunctionality(); }
    void ReplayFunctionality();
    void CheckIntelMaxed();
    // The video multiplier.
    void OnVideoRewardAvaliable(bool state);
    void OnVideoReward(const IReward::List& rewards);
    void OnVideoClick();
    void MultiplyReward();
    void CheckRatingorLikeusPopups();
    void CallRatingPopup();
    void CallLikeUsPopup();
    // Answers to the prompt's confirmation question.
    void EnjoyGameYesResponse();
    void EnjoyGameNoResponse();
    void LikeUsYesResponse();
    void LikeUsNoResponse();
    static void SendKVAonRateOrLikeUs(const std::string& eventName, const std::string& choice);

    // Counters (the screen's animations start them).
    void CurrencyAnimtion();
    void XPAnimtion();
    void UnitsDestroyedAnimation();
    void HudCurrencyAnimation(float speed);
    void StartTextSFX();
    /// Reveals the objective rows from the last to the first, `atime` seconds apart, then the panels.
    void CheckForMissionObjectivesAnimation(float atime);
    void AnimateStatusimg();
    void AnimateRewards();
    void Event1Invoke() { PVEevent1.Invoke(); }
    void Event2Invoke() { PVEevent2.Invoke(); }
    /// Counts `label` from `start` to `target` over `duration` seconds with the counting sound.
    engine::Routine NumberAnimation(engine::Ref<engine::Text> label, int target, float duration,
                                    std::function<void()> onComplete, int start);
    /// The same without sound, stepping by `difference` divided by the frames.
    engine::Routine NumberAnimation(engine::Ref<engine::Text> label, int start, int target, int difference,
                                    float duration, std::function<void()> onComplete);
    engine::Routine StopCountAudio();
    engine::Routine AnimateMissionObjectives(engine::Ref<engine::GameObject> row, float delay);

    /// The currency continue pays in: the reward's first non-zero currency, grind in the first tutorial
    /// missions.
    eCurrencyType RewardCurrency() const;

private:
    void GoToMap();
    /// Listens to the rewarder placed under the screen: its availability and its handed-out rules.
    void ListenToRewarder();
    void SetContinueInteractable(bool on);
    engine::Ref<Rewarder> m_listenedRewarder;
    static bool InFirstTutorialMissions(const TutorialManager* tutorial);
    static void Toast();
};
