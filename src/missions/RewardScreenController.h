#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/persistence/CurrencyItem.h"
#include "engine/Engine.h"
#include "engine/ui/ValueChangedEvent.h"
#include "menu/animation/AnimationClassEvents.h"
#include "menu/navigation/BaseUIController.h"
#include "missions/TutorialManager.h"
#include "store/rewards/IReward.h"

namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine
class PVPRewardScreen;
class ResultScreenObjectiveTemplate;
class Rewarder;

/// The menu screen that closes a campaign mission: shows the result, the objectives, the units destroyed,
/// the reward and the XP, and on continue runs the mission-end bookkeeping, pays the reward and returns to
/// the campaign map. During the tutorial it pays the tutorial's fixed rewards and moves the tutorial on.
class RewardScreenController : public BaseUIController {
public:
    engine::Ref<engine::Text> videoshareBtnText;
    engine::Color videoshareBtnDisableColor = engine::Color::white();
    engine::Color videoshareBtnEnableColor = engine::Color::white();
    engine::Ref<engine::GameObject> PVP_Container;
    /// The PvP result screen inside the PvP container; it settles a match on the back key.
    engine::Ref<PVPRewardScreen> m_PVPRewardScreen;
    engine::Ref<engine::GameObject> PVE_Container;
    engine::Ref<engine::Text> m_WonorLoseText;
    engine::Color m_colorWonorLose = engine::Color::white();
    engine::Ref<engine::Text> intelValueTxt;  ///< PvP amounts, filled by the PvP result screen
    engine::Ref<engine::Text> VPValueTxt;
    engine::Ref<engine::Text> PVECurrencyValueTxt;
    engine::Ref<engine::Text> XPValueTxt;
    int rewardIntelvalue = 0;  ///< PvP amounts, not set by this screen
    int rewardVPvalue = 0;
    int rewardGrindValue = 0;  ///< the amount continue pays, in the reward's currency
    int rewardXPValue = 0;
    engine::Ref<engine::Image> m_currencyGrindIcon;
    engine::Ref<engine::Image> m_currencyPremiumIcon;
    engine::Ref<engine::Image> m_currencyIntellIcon;
    engine::Ref<engine::GameObject> replayBtn;
    engine::Ref<engine::GameObject> videoAdBtn;
    engine::Ref<engine::GameObject> continueBtn;
    /// The continue button's call-to-action glow during the tutorial.
    engine::Ref<engine::TweenAnimation> m_continueBtnWhiteCTA;
    engine::Ref<engine::GameObject> videoshareBtn;
    engine::Ref<engine::Text> videoshareBtnTextPVP;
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
    AnimationClassEvents PVEevent1;  ///< the reward counter finished
    AnimationClassEvents PVEevent2;  ///< the XP counter finished
    /// Raised with "won" or "lost" when the campaign view is filled.
    engine::ValueChangedEvent<std::string> Result;
    IReward::List multiplierRewards;  ///< the deliverable video rules, handed over by the rewarder
    bool videoRewardAvaliable = false;
    bool enableRewarder = false;
    bool fightWon = false;
    TutorialManager::TutorialState m_Tutstate = TutorialManager::NONE;
    bool m_isRecordingBtnOn = false;
    bool sfxStarted = false;
    int countAudioPoll = 0;
    std::string BOSSCNT;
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
    /// Asks whether to quit the game: yes quits, no closes the question.
    void CallQuitPopup();
    void YesResponse();
    void NoResponse();
    void CheckForLossCnt() {}
    int GetPlayerGrindCurrency() const;
    int GetPlayerPremiumCurrency() const;
    int GetPlayerIntel() const;
    // The video-share button, which the screen keeps hidden.
    void CheckForRecordedVideoShare();
    void RecordButtonEnableDisable(bool enable);
    void VideoShareButtonClicked();
    /// Shows or hides `root`; shown, its buttons follow `interactable` and its pictures and texts are opaque
    /// when interactable, half transparent otherwise, through the whole subtree.
    void FadeinAnimation4AllChild(engine::GameObject* root, bool interactable, bool show);
    /// Counts 1, 2, ... up to `value` into the label, `delay` seconds apart.
    engine::Routine TextAnimation(engine::Ref<engine::Text> label, int value, float delay);
    /// Counts from `start` to `end` into the label, `delay` seconds apart.
    engine::Routine TextAnimation(engine::Ref<engine::Text> label, int start, int end, float delay);
    /// Eases the label's number towards `amount` over `duration` seconds.
    engine::Routine TextAnimation1(engine::Ref<engine::Text> label, int amount, float duration);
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
