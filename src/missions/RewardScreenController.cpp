/*
 * Runs the screen shown after a battle: it displays the outcome, works out the reward, animates it
 * and pays it when the player continues. OnEnable fills the labels, objective rows and reward
 * amounts, then hooks up the rewarder for the optional video multiplier. The amounts live in
 * rewardGrindValue and rewardXPValue, which the counters read, the multiplier and the vault limit
 * may change, and GiveReward finally credits. Payment therefore has to come last, from GoToPVP,
 * which also moves the tutorial on and picks the next screen. Number counters run as coroutines
 * and share countAudioPoll, so that the counting sound stops once the last of them is done. PvP
 * results go to their own container, and most of the work here is skipped for them.
 */
#include "missions/RewardScreenController.h"

#include <cmath>
#include <cstdio>

#include "audio/AudioController.h"
#include "combat/units/StatManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engagement/KVAdSupportManager.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/AppRatingLikeUsManager.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/RateOrLikeUsPopup.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/FTUETutorialPopUp.h"
#include "missions/ResultScreenObjectiveTemplate.h"
#include "online/account/AsyncController.h"
#include "plugins/foundation/AndroidUtil.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/PVPRewardScreen.h"
#include "store/rewards/MultiplierReward.h"
#include "store/rewards/Rewarder.h"
#include "store/rewards/RewarderDelegate.h"

using TS = TutorialManager::TutorialState;

namespace {

// Both win states count alike here; the buttons, the payout and the prompts test through this one
// function, so a new kind of win has to be added here to be paid.
bool IsRewardWin(MissionState s) {
    return s == MissionState::Completed || s == MissionState::Completed_Survival;
}

using controls::Show;

// Switches the whole game object that carries the graphic, not just the graphic. An unassigned
// icon is skipped, so a layout may leave one out.
template <class G>
void ShowRewardIcon(const engine::Ref<G>& graphic, bool on) {
    if (graphic) graphic->gameObject()->SetActive(on);
}

using controls::Write;

// Pads to at least two digits but does not cut longer numbers: 7 gives "07", 12 gives "12", 123
// gives "123". Sixteen characters are enough for a 32-bit int with its sign.
std::string RewardTwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

// Names the tutorial states whose reward is fixed instead of read from the mission. The reward
// states are listed beside the victory states because Start calls SetNextState while the screen is
// up, and the payout, which comes later, has to reach the same answer as the display did.
bool RewardScreenController::InFirstTutorialMissions(const TutorialManager* tutorial) {
    if (!tutorial) return false;
    const TS s = tutorial->CurrentState();
    return s == TS::VICTORY_1 || s == TS::REWARDS_CURRENCY_INFO || s == TS::VICTORY_2 || s == TS::REWARD_2;
}

// HudCurrencyAnimation and GiveReward both ask here, so the balance that counts up is the one that
// gets credited. The tutorial check comes first and overrides the mission's own currency; with no
// selected mission the answer is PREMIUM.
eCurrencyType RewardScreenController::RewardCurrency() const {
    if (InFirstTutorialMissions(TutorialManager::Get())) return eCurrencyType::GRIND;
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_CurrentSelectedMission) return eCurrencyType::PREMIUM;
    return gm->m_CurrentSelectedMission->MissionReward().CurrencyReward().GetNonZeroCurrency().type;
}

// Tells the player that the back key is blocked. Update calls it in S5_REWARDS_5, where the screen
// has to be left through its button.
void RewardScreenController::Toast() {
    KVPlugins::AndroidUtil::ShowToast(LocalizationManager::GetTranslation("key_backkey_block"),
                                      KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                      KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

// ---- showing ----

void RewardScreenController::OnEnable() {
    BaseUIController::OnEnable();
    if (auto* share = videoshareBtn ? videoshareBtn->GetComponent<engine::Button>() : nullptr)
        share->SetInteractable(true);
    CheckForRecordedVideoShare();
    // Cleared on each showing, since the component can be enabled again after an earlier win.
    // EnablePVEUI sets it back to true for a win; in PvP it stays false.
    fightWon = false;
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    // These are the balances before this mission's reward, which GoToPVP credits later. The HUD
    // counters then overwrite the label of the rewarded currency with plain digits.
    if (wallet) {
        Write(m_playerGrindCurrency, Extensions::ToUnit(wallet->m_grindCurrency, 2));
        Write(m_playerPremiunCurrency, Extensions::ToUnit(wallet->m_premiumCurrency, 2));
        Write(m_playerIntel, Extensions::ToUnit(wallet->m_intelCurrency, 2));
    }
    CheckIntelMaxed();
    // Claims the back key for this screen. Update ignores the key while the flag is false, and
    // OnDisable gives it back.
    Mainscript::OverrideBackKey = true;
    const bool pvp = gm && gm->m_IsPVP;
    if (pvp)
        Show(PVP_Container, true);
    else
        EnablePVEUI();
    if (auto* tutorial = TutorialManager::Get()) {
        m_Tutstate = tutorial->CurrentState();
        // The comparisons rely on the order in which TutorialState declares its members, so a new
        // state must be inserted at its place in the sequence. Up to S5_MET_THREAT_RATING the back
        // key is not handled by this screen.
        if (m_Tutstate <= TS::S5_MET_THREAT_RATING) Mainscript::OverrideBackKey = false;
        if (m_Tutstate <= TS::S5_REWARDS_5 && gm)
            gm->StartStopTweenAnimation(m_continueBtnWhiteCTA.get(), true, true);
    }
    if (pvp) return;
    // Has to follow EnablePVEUI, which sets fightWon. The label colours and objective rows below
    // depend on it too, through m_colorWonorLose and fightWon.
    KVAdSupportManager::OnMissionEndPVE(fightWon);
    for (auto* label :
         {&m_PVEInfantryValue, &m_PVESamValue, &m_PVEVehcilesValue, &m_PVEAirCraftValue, &m_WonorLoseText})
        if (*label) (*label)->color = m_colorWonorLose;
    SetMissionObjectives();
    ListenToRewarder();
}

// Turns gm->lastmissionState into title, colour, icons and amounts. It handles three outcomes: a
// win, a state numbered above 3 as a loss, and Invalid as an abort. What it stores in
// rewardGrindValue and rewardXPValue is what the counters and GiveReward use later.
void RewardScreenController::EnablePVEUI() {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    Show(PVE_Container, true);
    const MissionState state = gm->lastmissionState;
    auto* tutorial = TutorialManager::Get();
    if (IsRewardWin(state)) {
        Result.Invoke("won");
        fightWon = true;
        m_colorWonorLose = ColorManager::GreenColor();
        Write(m_WonorLoseText, LocalizationManager::GetTranslation("key_missionComplete"));
        CurrencyItem reward;
        if (gm->m_CurrentSelectedMission) {
            auto& rewards = gm->m_CurrentSelectedMission->MissionReward();
            // A mission reward is treated as one currency here: the item returned supplies both
            // the icon to show and the amount.
            reward = rewards.CurrencyReward().GetNonZeroCurrency();
            rewardXPValue = rewards.PlayerXPReward();
        }
        ShowRewardIcon(m_currencyPremiumIcon, reward.type == eCurrencyType::PREMIUM);
        ShowRewardIcon(m_currencyGrindIcon, reward.type == eCurrencyType::GRIND);
        ShowRewardIcon(m_currencyIntellIcon, reward.type == eCurrencyType::INTEL);
        auto* ui = engine::FindObjectOfType<UIManager>();
        // For a Try_Before_Buy mission the amount comes from UIManager, looked up by mission key,
        // in place of the mission's own value. Without a UIManager the mission's value is used.
        if (gm->m_CurrentSelectedMission &&
            gm->m_CurrentSelectedMission->MissionCategory() == eMissionCategory::Try_Before_Buy && ui) {
            rewardGrindValue = ui->GetTBBMissionRewardValue(gm->m_CurrentSelectedMission->m_key);
            engine::Debug::LogError("tbb mission reward");
        } else {
            rewardGrindValue = reward.value;
            engine::Debug::LogError("NON tbb mission reward");
        }
        // Must stay after the general branch, because it overwrites what that set: the grind icon,
        // 250 currency and 5 XP replace the mission's data. RewardCurrency returns GRIND for the
        // same states, so icon and payout agree. Setting lastmissionState to Completed also turns
        // a Completed_Survival into a plain win.
        if (InFirstTutorialMissions(tutorial)) {
            ShowRewardIcon(m_currencyGrindIcon, true);
            ShowRewardIcon(m_currencyPremiumIcon, false);
            rewardGrindValue = 250;
            rewardXPValue = 5;
            gm->lastmissionState = MissionState::Completed;
            // The balance sent with the event is the one before the reward, as nothing has been
            // credited yet. It is "0" when there is no profile or wallet.
            const std::string balance = gm->m_playerProfile && gm->m_playerProfile->Wallet()
                                            ? std::to_string(gm->m_playerProfile->Wallet()->m_grindCurrency)
                                            : "0";
            if (tutorial->CurrentState() == TS::VICTORY_1)
                TutorialManager::SendKVA("FTUE_1", "Mission_1_End", "Source", "1",
                                         std::to_string(rewardGrindValue), balance);
            else if (tutorial->CurrentState() == TS::VICTORY_2)
                TutorialManager::SendKVA("FTUE_2", "Mission_2_End", "Source", "1",
                                         std::to_string(rewardGrindValue), balance);
        }
        Write(PVECurrencyValueTxt, std::to_string(rewardGrindValue));
        Write(XPValueTxt, std::to_string(rewardXPValue));
        return;
    }
    // Relies on the numeric values of MissionState: values from 4 up are losses. ActivateButtons
    // uses the same limit in the form >= 4, so the two must be changed together.
    if (static_cast<int>(state) > 3) {
        engine::Debug::LogError("disabled");
        Result.Invoke("lost");
        m_colorWonorLose = ColorManager::OrangeColor();
        Write(m_WonorLoseText, LocalizationManager::GetTranslation("key_missionFailed"));
        if (gm->LastCompleteObjective()) {
            ShowRewardIcon(m_currencyGrindIcon, true);
            // The zeroes are for display and for the counters. GiveReward checks for a win itself,
            // so a loss pays nothing in either case.
            rewardGrindValue = rewardXPValue = 0;
            Write(XPValueTxt, "0");
            Write(PVECurrencyValueTxt, "0");
        }
        return;
    }
    // An aborted mission shows zero rewards in the losing colour. Unlike the other two outcomes it
    // raises no Result event.
    if (state == MissionState::Invalid) {
        engine::Debug::LogError("disabled");
        rewardGrindValue = rewardXPValue = 0;
        m_colorWonorLose = ColorManager::OrangeColor();
        Write(m_WonorLoseText, LocalizationManager::GetTranslation("key_Aborted"));
        ShowRewardIcon(m_currencyGrindIcon, true);
        Write(XPValueTxt, "0");
        Write(PVECurrencyValueTxt, "0");
    }
}

// Builds one row per entry in gm->m_ResultScreenObjectives and keeps the rows in m_lstObjectives
// for the later animation. It needs fightWon and m_colorWonorLose, so EnablePVEUI must have run
// first. After Failed_HovrenKilled or Invalid no rows are added.
void RewardScreenController::SetMissionObjectives() {
    auto* gm = GlobalManager::Get();
    if (!gm || !m_ObjectiveTemplate) return;
    if (gm->lastmissionState == MissionState::Failed_HovrenKilled ||
        gm->lastmissionState == MissionState::Invalid)
        return;
    for (std::size_t i = 0; i < gm->m_ResultScreenObjectives.size(); ++i) {
        const auto& entry = gm->m_ResultScreenObjectives[i];
        auto* row = engine::Instantiate(m_ObjectiveTemplate->gameObject());
        if (m_ObjectiveGrid) row->transform()->SetParent(m_ObjectiveGrid.get(), false);
        row->SetActive(true);
        row->SetName("objective" + std::to_string(i));
        auto* t = row->GetComponent<ResultScreenObjectiveTemplate>();
        if (t) {
            if (t->m_ObjectiveIcon) {
                // An empty name is not looked up. When there is no sprite, the icon object is
                // switched off so that no blank image is left in the row.
                engine::Sprite* icon = entry.iconName.empty()
                                           ? nullptr
                                           : engine::Resources::Load<engine::Sprite>(
                                                 "UIIcons/ObjectiveChevrons/" + entry.iconName);
                t->m_ObjectiveIcon->sprite = icon;
                t->m_ObjectiveIcon->gameObject()->SetActive(icon != nullptr);
            }
            // Only the progress figure takes the outcome colour; the maximum follows in a smaller
            // size. Progress 3 of 12 reads "03/ 12", and fractions are cut off by the casts.
            Write(t->m_ObjectiveProgress,
                  ColorManager::SetColor(m_colorWonorLose,
                                         RewardTwoDigits(static_cast<int>(entry.ProgressVal))) +
                      "<size=28>/ " + RewardTwoDigits(static_cast<int>(entry.MaxProgressVal)) + "</size>");
            Write(t->m_ObjectiveDescText, LocalizationManager::GetTranslation(entry.Desc));
            // The mark follows the mission's outcome and not the row's own progress, so the rows
            // of one showing share the same tick or cross. The image object itself is switched on
            // later by AnimateStatusimg.
            auto& source = fightWon ? t->m_ObjectiveStatusTickImg : t->m_ObjectiveStatusCrossImg;
            if (t->m_ObjectiveStatus_Img && source) t->m_ObjectiveStatus_Img->sprite = source->sprite;
        }
        m_lstObjectives.push_back(row);
    }
}

void RewardScreenController::Start() {
    BaseUIController::Start();
    StartTextSFX();
    if (auto* tutorial = TutorialManager::Get()) {
        // The end-of-mission event has to go out before SetNextState below, since the switch needs
        // the state the player arrived with.
        switch (tutorial->CurrentState()) {
            case TS::S5_GO_TO_MISSION:
                TutorialManager::SendKVA("FTUE_5", "Mission_5_End");
                break;
            case TS::S4_GO_TO_MISSION:
                TutorialManager::SendKVA("FTUE_4", "Mission_4_End");
                break;
            case TS::S3_GO_TO_MISSION:
                TutorialManager::SendKVA("FTUE_3", "Mission_3_End");
                break;
            default:
                break;
        }
        // PVE_ENDS and S6_REWARD_6 are left in place: GoToPVP has a case of its own for each and
        // must still find them when the player continues.
        if (tutorial->CurrentState() != TS::PVE_ENDS && tutorial->CurrentState() != TS::S6_REWARD_6)
            tutorial->SetNextState();
    }
    StartTextSFX();
    CheckRatingorLikeusPopups();
}

void RewardScreenController::OnDisable() {
    // Silences the counter sound directly, without waiting for StopCountAudio to notice that the
    // counters are done.
    if (auto* audio = AudioController::Instance()) audio->StopUISound("counter");
    Mainscript::OverrideBackKey = false;
}

// Handles the back key in order of precedence: blocked with a message in S5_REWARDS_5, then
// closing the open popup, then the PvP screen's exit, then the same path as continue. The order
// matters, because GoToPVP pays the reward and must not run while a popup is there to be closed.
void RewardScreenController::Update() {
    if (!Mainscript::OverrideBackKey || !engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    auto* tutorial = TutorialManager::Get();
    if (tutorial && tutorial->CurrentState() == TS::S5_REWARDS_5) {
        Toast();
        return;
    }
    if (auto* popups = PopupController::Instance(); popups && !popups->popUpHistory.empty()) {
        popups->DeactivatePopup();
        return;
    }
    // In PvP the PvP result screen settles the match.
    if (auto* gm = GlobalManager::Get(); gm && gm->m_IsPVP) {
        // The direct reference is preferred. Without it the message is sent through the
        // container's objects by method name, so the string has to match the receiver's method.
        if (m_PVPRewardScreen)
            m_PVPRewardScreen->GoToMapScreen();
        else if (PVP_Container)
            PVP_Container->BroadcastMessage("GoToMapScreen");
        return;
    }
    GoToPVP();
}

// The parameter is ignored, so pausing and resuming take the same path. A button that is already
// interactable is left alone, which keeps a continue button that has not been revealed yet hidden.
void RewardScreenController::OnApplicationPause(bool) {
    // An advert takes the game to the background; a video that was cancelled or failed must not leave
    // continue dead.
    if (!continueBtn) return;
    auto* button = continueBtn->GetComponent<engine::Button>();
    if (button && !button->interactable()) {
        button->SetInteractable(true);
        continueBtn->SetActive(true);
    }
}

// ---- video multiplier ----

void RewardScreenController::ListenToRewarder() {
    // The argument true includes inactive children, so the listeners can be attached before the
    // rewarder is switched on.
    auto* rewarder = GetComponentInChildren<Rewarder>(true);
    if (!rewarder) return;
    // Listeners are added once per Rewarder object. OnEnable calls this on each showing, and
    // without the check a second showing would make every event run its handler twice.
    if (m_listenedRewarder.get() != rewarder) {
        m_listenedRewarder = rewarder;
        // The listeners hold engine references and test them before use, because the rewarder may
        // raise an event after this screen is gone.
        engine::Ref<RewardScreenController> self(this);
        engine::Ref<Rewarder> source(rewarder);
        rewarder->RewardAvaliblity.AddListener([self, source](bool available) {
            if (!self) return;
            self->OnVideoRewardAvaliable(available);
            if (available && source) source->ClaimAvaliablity();
        });
        rewarder->RewardDelivery.AddListener([self](RewardFilter rules) {
            if (self) self->OnVideoReward(rules.Rules());
        });
    }
    // The rules are bound to the selected mission, which changes between two showings.
    if (!rewarder->isActiveAndEnabled()) return;
    const bool available = rewarder->rewardsAvaliable();
    OnVideoRewardAvaliable(available);
    if (available) rewarder->ClaimAvaliablity();
}

void RewardScreenController::OnVideoRewardAvaliable(bool state) {
    videoRewardAvaliable = state;
    Show(videoAdBtn, state);
}

// Keeps the delivered rules for OnVideoClick and gives each MultiplierReward the selected
// mission's currency value as its base. Other kinds of reward stay in the list untouched. With no
// selected mission the base is 0.
void RewardScreenController::OnVideoReward(const IReward::List& rewards) {
    multiplierRewards = rewards;
    auto* gm = GlobalManager::Get();
    const float base =
        gm && gm->m_CurrentSelectedMission
            ? static_cast<float>(
                  gm->m_CurrentSelectedMission->MissionReward().CurrencyReward().GetNonZeroCurrency().value)
            : 0.0f;
    for (const auto& rule : multiplierRewards)
        if (auto* multiplier = dynamic_cast<MultiplierReward*>(rule.get())) multiplier->baseGrind = base;
}

void RewardScreenController::SetContinueInteractable(bool on) {
    if (!continueBtn) return;
    if (auto* button = continueBtn->GetComponent<engine::Button>()) button->SetInteractable(on);
}

// Locks continue while the video plays, so the mission cannot be settled before the multiplied
// amount is known. MultiplyReward unlocks it again, and OnApplicationPause does so when no
// callback arrives.
void RewardScreenController::OnVideoClick() {
    videoRewardAvaliable = false;
    SetContinueInteractable(false);
    engine::Ref<RewardScreenController> self(this);
    RewarderDelegate::PlayVideoFor(multiplierRewards, [self] {
        if (self) self->MultiplyReward();
    });
}

// Replaces the pending amount after a finished video; the money itself is still credited by
// GiveReward. Only the first rule in the list is used. Whether or not that is a multiplier,
// continue is unlocked, so the player can leave the screen.
void RewardScreenController::MultiplyReward() {
    KVUtils::Diagnostics::Debug::Log("########  Call Back recieved");
    auto* multiplier = multiplierRewards.empty()
                           ? nullptr
                           : dynamic_cast<MultiplierReward*>(multiplierRewards.front().get());
    if (!multiplier) {
        engine::Debug::LogError("reward screen: a video paid back with no multiplier rule");
        SetContinueInteractable(true);
        ActivateContineBtn();
        return;
    }
    // A base of 200 with an amount of 2 makes the pending reward 400; the cast drops any fraction.
    // The counter then runs from 200 to 400, so the label goes on from the base amount and not
    // from zero.
    rewardGrindValue = static_cast<int>(multiplier->baseGrind * multiplier->amount);
    StartCoroutine(NumberAnimation(
        PVECurrencyValueTxt, rewardGrindValue, 1.0f, [this] { ActivateContineBtn(); },
        static_cast<int>(multiplier->baseGrind)));
    HudCurrencyAnimation(1.0f);
    StartTextSFX();
    SetContinueInteractable(true);
    ActivateContineBtn();
}

// The label is hidden when no UIManager exists, the same as when the limit has not been reached.
void RewardScreenController::CheckIntelMaxed() {
    auto* ui = engine::FindObjectOfType<UIManager>();
    if (m_lblMaxedForVault)
        m_lblMaxedForVault->gameObject()->SetActive(ui && ui->IsPlayerMaxIntelLimitReached());
}

// ---- buttons ----

void RewardScreenController::ActivateButtons() {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    const MissionState s = gm->lastmissionState;
    // A win offers continue alone. An aborted mission offers replay as well, and a loss offers
    // continue and takes replay away when LastCompleteObjective() holds.
    if (IsRewardWin(s)) {
        Show(continueBtn, true);
    } else if (s == MissionState::Invalid) {
        Show(replayBtn, true);
        Show(continueBtn, true);
    } else if (static_cast<int>(s) >= 4) {
        if (gm->LastCompleteObjective()) Show(replayBtn, false);
        Show(continueBtn, true);
    }
}

void RewardScreenController::ActivateContineBtn() {
    Show(continueBtn, true);
}

void RewardScreenController::ReplayFunctionality() {
    if (ParentManager) ParentManager->SwitchState("UGUIConsumables", true, false, false);
}

void RewardScreenController::GoToMap() {
    if (ParentManager) ParentManager->SwitchState("UGUIMapScreen", true, true, true);
    engine::Debug::Log("reward screen: back to the campaign map");
}

// The way out of a PvE result, shared by the continue path and the back key. It settles and pays
// the mission, saves tutorial progress and opens what comes next, depending on the tutorial state.
// Without a TutorialManager it does the plain version: settle, pay, map, update.
void RewardScreenController::GoToPVP() {
    if (KVAdSupportManager::fightEndPlacementValue)
        KVAdSupportManager::ShowInterstitialAd(*KVAdSupportManager::fightEndPlacementValue);
    auto* gm = GlobalManager::Get();
    // This flag is read from MissionManagerScript and goes to OnMissionEnd, while GiveReward
    // decides by gm->lastmissionState. The two have to agree for a mission to be both settled and
    // paid as won.
    const bool won = IsRewardWin(MissionManagerScript::m_MissionState);
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) {
        if (gm) gm->OnMissionEnd(won);
        GiveReward();
        GoToMap();
        AsyncController::Instance().UpdatePlayerGameData();
        return;
    }
    // The state is copied once, and both the payment test and the switch use the copy, so calls
    // that move the tutorial on do not change which case runs.
    const TS s = tutorial->CurrentState();
    if (s == TS::S5_REWARDS_5) tutorial->ClearCTAs();
    // Stepping onto PVE_ENDS ends the tutorial at once, so the mission that closed it meets continue at
    // TUTORIAL_COMPLETED; it
    // is still settled and paid like the ones before it.
    if ((s >= TS::S4_GO_TO_MISSION && s <= TS::PVE_ENDS) || s == TS::TUTORIAL_COMPLETED) {
        if (gm) gm->OnMissionEnd(won);
        GiveReward();
    }
    switch (s) {
        case TS::REWARDS_CURRENCY_INFO:
            tutorial->SaveNextCheckPoint();
            // Paid before the tutorial is incremented: RewardCurrency asks for the live tutorial
            // state, so a change of state beforehand could alter the currency credited.
            GiveReward();
            AsyncController::Instance().UpdatePlayerGameData();
            DataSaveUtility::Instance().SetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", 1);
            // The map is opened only when this returns false; on true the next step is left to the
            // tutorial. The later cases use the same test.
            if (!tutorial->IncrementAndcheckTutorialSceneToLoad()) GoToMap();
            return;
        // Opens the reward popup over this screen, without paying or switching to the map here.
        // The tutorial popup is moved to the end of its siblings afterwards, so that the newly
        // opened popup does not end up after it under a shared parent.
        case TS::REWARD_2: {
            auto* canvas = engine::GameObject::FindWithTag("Canvas");
            if (auto* popups = PopupController::Instance())
                popups->ActivatePopup("FTUERewardScreen(New)", canvas, SlideFrom::RIGHTSIDE);
            if (tutorial->FTUEPOpUp) tutorial->FTUEPOpUp->transform()->SetAsLastSibling();
            return;
        }
        // This state pays and settles itself. The steps run in sequence: pay, settle, save the
        // checkpoint, move to the map step, add one missile strike. UpdatePlayerGameData follows
        // them, once the profile holds both the reward and the consumable.
        case TS::S3_REWARD_3: {
            tutorial->GoToState(TS::S3_REWARD_3_CONSUMABLE, false, true);
            GiveReward();
            if (gm) gm->OnMissionEnd(won);
            tutorial->SaveNextCheckPoint();
            tutorial->GoToState(TS::S4_GO_TO_MAPSCREEN, false, false);
            if (gm && gm->m_playerProfile)
                gm->m_playerProfile->AddConsumables(TypeInfoScript::ConsumableType::LA_MISSILESTRIKE, 1);
            AsyncController::Instance().UpdatePlayerGameData();
            // The state is read again, so the event is sent only if the move to S4_GO_TO_MAPSCREEN
            // really took effect.
            if (TutorialManager::Get() && TutorialManager::Get()->CurrentState() == TS::S4_GO_TO_MAPSCREEN)
                TutorialManager::SendKVA("FTUE_3", "Collect_Airstrike");
            GoToMap();
            return;
        }
        case TS::S4_REWARD_4:
        case TS::S5_REWARDS_5:
            tutorial->SaveNextCheckPoint();
            AsyncController::Instance().UpdatePlayerGameData();
            DataSaveUtility::Instance().SetInt("RA4ZU.HAS_LOCAL_MODIFICATIONS", 1);
            // When the tutorial takes over here, the tier 1 popup flag stays unset and the map is
            // not opened.
            if (tutorial->IncrementAndcheckTutorialSceneToLoad()) return;
            if (gm && gm->m_gameData) gm->m_gameData->SetTier1UnlockedPopUp(true);
            GoToMap();
            return;
        case TS::PVE_ENDS:
        case TS::TUTORIAL_COMPLETED:
            GoToMap();
            AsyncController::Instance().UpdatePlayerGameData();
            return;
        case TS::S6_REWARD_6: {
            if (gm) gm->GiveDefaultConsumable();
            tutorial->SaveNextCheckPoint();
            AsyncController::Instance().UpdatePlayerGameData();
            if (!tutorial->IncrementAndcheckTutorialSceneToLoad()) GoToMap();
            // Comes after the checkpoint and the scene check, which still need S6_REWARD_6 as the
            // current state. The PvP flag is set before SavePlayerFTUEState, so it is in place
            // when the save runs.
            tutorial->GoToState(TS::PVE_ENDS, false, false);
            if (gm && gm->m_playerProfile) {
                if (auto data = gm->m_playerProfile->PlayerData()) data->m_isPvpFtueVisited = true;
                gm->m_playerProfile->SavePlayerFTUEState();
            }
            return;
        }
        default:
            // A state this screen names no step for would leave the player on it: the map takes over.
            GoToMap();
            return;
    }
}

// Credits the amounts as they stand now, including a video multiplier or a vault limit applied
// earlier. Anything but a win returns without paying. Each call pays again, so a path through
// GoToPVP may reach it only once.
void RewardScreenController::GiveReward() {
    auto* gm = GlobalManager::Get();
    if (!gm || !IsRewardWin(gm->lastmissionState)) return;
    CurrencyHolder amount;
    CurrencyByType::SetBalance(amount, RewardCurrency(), rewardGrindValue);
    gm->AddCurrency(amount);
    gm->AddPlayerXp(rewardXPValue);
    engine::Debug::Log("reward paid: " + std::to_string(rewardGrindValue) + " and " +
                       std::to_string(rewardXPValue) + " XP");
}

// ---- prompts ----

void RewardScreenController::CheckRatingorLikeusPopups() {
    auto* gm = GlobalManager::Get();
    if (!gm || !IsRewardWin(gm->lastmissionState) || !gm->m_CurrentSelectedMission) return;
    const auto category = gm->m_CurrentSelectedMission->MissionCategory();
    if (category == eMissionCategory::Grind || category == eMissionCategory::Try_Before_Buy) return;
    auto& save = DataSaveUtility::Instance();
    // A boss or mini boss win raises the count, and a win in another category that gets this far
    // sets it to 0. The first such win only creates the key: three boss wins on a new save store
    // 0, 1 and 2, and an ordinary mission after them stores 0.
    int c = 0;
    if (save.HasKey("BOSSCNT") &&
        (category == eMissionCategory::Boss || category == eMissionCategory::Mini_Boss))
        c = save.GetInt("BOSSCNT", 0) + 1;
    save.SetInt("BOSSCNT", c);
    auto rate = gm->m_AppRatingManager, like = gm->m_AppLikeUsManager;
    std::shared_ptr<AppRatingLikeUsManager> chosen;
    // Rating is chosen on an odd count, or while its prompt has not been counted yet; otherwise
    // like-us is considered. Suppose both were counted once: count 0 asks nothing, count 1 tries
    // rating, count 2 tries like-us. At count 0 like-us is tried only while its own PopupCount is
    // 0.
    if (rate && (c % 2 == 1 || rate->PopupCount() == 0)) {
        chosen = rate;
        chosen->RatingSystemInvoke = [this] { CallRatingPopup(); };
        engine::Debug::Log("reward screen: rating prompt tried (BOSSCNT " + std::to_string(c) + ")");
    } else if (c == 0 && like && like->PopupCount() != 0) {
        return;
    } else if (like) {
        chosen = like;
        chosen->RatingSystemInvoke = [this] { CallLikeUsPopup(); };
        engine::Debug::Log("reward screen: like-us prompt tried (BOSSCNT " + std::to_string(c) + ")");
    }
    // The callback is assigned before the conditions are checked. PopupCount rises only when they
    // hold, so an attempt that was turned down does not use up the first prompt.
    if (chosen && chosen->ValidateConditions(false)) chosen->IncPopupCount();
}

namespace {
// Stops the counter sound first, so it does not run on behind the prompt. The result is null when
// there is no PopupController or the popup is of another type, and callers have to allow for that.
RateOrLikeUsPopup* OpenPrompt(const char* type, const char* title, const char* body, const char* yes) {
    if (auto* audio = AudioController::Instance()) audio->StopUISound("counter");
    auto* popups = PopupController::Instance();
    if (!popups) return nullptr;
    auto* prompt = dynamic_cast<RateOrLikeUsPopup*>(
        popups->ActivatePopup("RateOrLikeUsPopup", nullptr, SlideFrom::RIGHTSIDE));
    if (prompt) prompt->SetPopUpInformation(type, title, body, "key_Remind", yes);
    return prompt;
}

void CloseTopPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

/// The question's answers go to the screen; the prompt opened after a yes keeps its own buttons.
void AskThrough(RateOrLikeUsPopup* prompt, RewardScreenController* screen,
                void (RewardScreenController::*yes)(), void (RewardScreenController::*no)()) {
    if (!prompt) return;
    // The answers hold a checked reference, so pressing a button after the screen has been
    // destroyed does nothing.
    engine::Ref<RewardScreenController> self(screen);
    prompt->m_yesAnswer = [self, yes] {
        if (self) (self.get()->*yes)();
    };
    prompt->m_noAnswer = [self, no] {
        if (self) (self.get()->*no)();
    };
}

// Returns a borrowed pointer: GlobalManager keeps ownership, so it should be used at once and not
// stored. True picks the rating manager, false the like-us one; either can be null.
AppRatingLikeUsManager* PromptManager(bool rating) {
    auto* gm = GlobalManager::Get();
    if (!gm) return nullptr;
    return (rating ? gm->m_AppRatingManager : gm->m_AppLikeUsManager).get();
}
}  // namespace

void RewardScreenController::CallRatingPopup() {
    engine::Debug::LogWarning("rate us pop up");
    AskThrough(OpenPrompt("Rate", "key_Enjoy_confirmation", "key_RATE_US", "key_RATE_US"), this,
               &RewardScreenController::EnjoyGameYesResponse, &RewardScreenController::EnjoyGameNoResponse);
}

void RewardScreenController::CallLikeUsPopup() {
    engine::Debug::LogWarning("like us pop up");
    AskThrough(OpenPrompt("FacebookLike", "key_Likeus_confirmation", "key_LIKE_US", "key_LIKE_US"), this,
               &RewardScreenController::LikeUsYesResponse, &RewardScreenController::LikeUsNoResponse);
}

void RewardScreenController::EnjoyGameYesResponse() {
    SendKVAonRateOrLikeUs("Rate_Us_Popup", "Yes");
    DataSaveUtility::Instance().SetInt("Rateconfirmation", 1);
    // DeactivatePopup is not told which popup to close, so the question must be closed before the
    // next prompt opens; in the reverse order the new prompt could be the one to go. The
    // confirmation is saved on the yes to the question, before the second prompt is answered.
    CloseTopPopup();
    OpenPrompt("Rate", "key_Likeus_Msg", "key_LIKE_US", "key_RATE_US");
}

void RewardScreenController::EnjoyGameNoResponse() {
    SendKVAonRateOrLikeUs("Rate_Us_Popup", "No");
    CloseTopPopup();
    // A refusal is passed to the manager of the prompt that was asked; LikeUsNoResponse does the
    // same with the other manager.
    if (auto* manager = PromptManager(true)) manager->AskedForSession();
}

void RewardScreenController::LikeUsYesResponse() {
    SendKVAonRateOrLikeUs("Like_Us_Popup", "Yes");
    DataSaveUtility::Instance().SetInt("FacebookLikeconfirmation", 1);
    CloseTopPopup();
    OpenPrompt("FacebookLike", "", "key_Likeus_Msg", "key_LIKE_US");
}

void RewardScreenController::LikeUsNoResponse() {
    SendKVAonRateOrLikeUs("Like_Us_Popup", "No");
    CloseTopPopup();
    if (auto* manager = PromptManager(false)) manager->AskedForSession();
}

void RewardScreenController::SendKVAonRateOrLikeUs(const std::string& eventName, const std::string& choice) {
    KVAEvent e;
    e.EventName = eventName;
    e.Param_0 = choice;
    auto* gm = GlobalManager::Get();
    // Without a profile the event is still sent, just without the last-played details.
    if (gm && gm->m_playerProfile) e.FillLastPlayed(*gm->m_playerProfile);
    e.SendEvent();
}

// ---- counters ----

namespace {
/// Frames the counter runs: the duration over the last frame's time, halves to even.
int CounterFrames(float duration) {
    const float dt = engine::Time::deltaTime();
    // One second at 0.02 s a frame gives 50 frames. A frame time of zero, as when time stands
    // still, gives 0 instead of a division by zero, and the counters then move by 1 a frame.
    return dt > 0.0f ? static_cast<int>(std::nearbyint(duration / dt)) : 0;
}
}  // namespace

// Counts a label up to target with sound, one step per frame, then calls onComplete. If start is
// already at or above target, the loop is skipped and the target is written straight away. The
// start value is the last parameter here, but comes right after the label in the overload below.
engine::Routine RewardScreenController::NumberAnimation(engine::Ref<engine::Text> label, int target,
                                                        float duration, std::function<void()> onComplete,
                                                        int start) {
    engine::Debug::Log("########  Number animation started");
    // Marks this counter as running, so that StopCountAudio keeps the sound on. It must be matched
    // by the decrement at the end, otherwise the sound would not be released.
    ++countAudioPoll;
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("counter", true);
    int value = start;
    while (value < target) {
        const int frames = CounterFrames(duration);
        // The frame count is taken anew each frame, so the step follows the current frame rate. A
        // target of 250 over 50 frames moves by 5 a frame. A target of 30 over 50 frames would
        // divide to 0, so the minimum of 1 keeps the loop moving and it ends after 30 frames.
        const int step = std::max(1, frames > 0 ? target / frames : 1);
        value += step;
        if (label) label->SetText(std::to_string(value));
        co_await engine::NextFrame{};
    }
    // May start before the decrement below, because StopCountAudio waits 0.1 s before it first
    // looks at the count.
    StartCoroutine(StopCountAudio());
    // Whole steps can run past the target: 0 to 252 in steps of 5 reaches 255, and this line puts
    // the exact value back.
    if (label) label->SetText(std::to_string(target));
    --countAudioPoll;
    if (onComplete) onComplete();
}

// The silent version for the HUD balances. The step comes from the difference, not the target:
// going from 10000 to 10250 over 50 frames moves by 5 a frame, where 10250 / 50 would jump by 205
// and finish in two frames.
engine::Routine RewardScreenController::NumberAnimation(engine::Ref<engine::Text> label, int start,
                                                        int target, int difference, float duration,
                                                        std::function<void()> onComplete) {
    int value = start;
    while (value < target) {
        const int frames = CounterFrames(duration);
        const int step = std::max(1, frames > 0 ? difference / frames : 1);
        value += step;
        if (label) label->SetText(std::to_string(value));
        co_await engine::NextFrame{};
    }
    if (label) label->SetText(std::to_string(target));
    if (onComplete) onComplete();
}

// Looks every 0.1 s whether a counter is still running and stops the sound when none is. Several
// copies may run at once, since each sounding counter starts one; they all wait for the same
// count.
engine::Routine RewardScreenController::StopCountAudio() {
    while (true) {
        co_await engine::WaitForSeconds(0.1f);
        if (countAudioPoll <= 0) break;
    }
    if (auto* audio = AudioController::Instance()) audio->StopUISound("counter");
    sfxStarted = false;
}

void RewardScreenController::StartTextSFX() {
    // Does nothing while no counter runs, or when the sound was already started here. The flag is
    // cleared by StopCountAudio, so a later round of counters can start it again.
    if (countAudioPoll <= 0 || sfxStarted) return;
    sfxStarted = true;
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("counter", true);
    StartCoroutine(StopCountAudio());
}

// Counts the reward label up from zero over one second while the HUD balance rises beside it.
// Event1Invoke runs when the label is done, whether or not the HUD counter has finished.
void RewardScreenController::CurrencyAnimtion() {
    StartCoroutine(NumberAnimation(
        PVECurrencyValueTxt, rewardGrindValue, 1.0f, [this] { Event1Invoke(); }, 0));
    HudCurrencyAnimation(1.0f);
}

void RewardScreenController::XPAnimtion() {
    StartCoroutine(NumberAnimation(
        XPValueTxt, rewardXPValue, 2.0f, [this] { Event2Invoke(); }, 0));
    UnitsDestroyedAnimation();
}

void RewardScreenController::UnitsDestroyedAnimation() {
    const int heli = static_cast<int>(StatManagerScript::GetStat(498));
    const int soldiers = static_cast<int>(StatManagerScript::GetStat(354));
    const int vehicles = static_cast<int>(StatManagerScript::GetStat(345));
    const int antiAir = static_cast<int>(StatManagerScript::GetStat(372));
    StartCoroutine(NumberAnimation(m_PVEInfantryValue, soldiers, 2.0f, nullptr, 0));
    StartCoroutine(NumberAnimation(m_PVESamValue, antiAir, 2.0f, nullptr, 0));
    // Helicopters have a label of their own, so they are taken off the vehicle figure: 12 vehicles
    // with 3 helicopters show as 9 and 3.
    StartCoroutine(NumberAnimation(m_PVEVehcilesValue, vehicles - heli, 2.0f, nullptr, 0));
    StartCoroutine(NumberAnimation(m_PVEAirCraftValue, heli, 2.0f, nullptr, 0));
}

// Counts the player's balance up by the pending reward; speed is passed on as the duration in
// seconds. It starts from the wallet, so it must run before GiveReward has credited the amount,
// otherwise the label would show the reward twice. A reward of 0 or less leaves the label alone.
void RewardScreenController::HudCurrencyAnimation(float speed) {
    if (rewardGrindValue <= 0) return;
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    // A wallet exists only if the manager and the profile do, so the code below uses both without
    // checking them again.
    if (!wallet) return;
    switch (RewardCurrency()) {
        case eCurrencyType::PREMIUM:
            StartCoroutine(NumberAnimation(m_playerPremiunCurrency, wallet->m_premiumCurrency,
                                           wallet->m_premiumCurrency + rewardGrindValue, rewardGrindValue,
                                           speed, nullptr));
            break;
        case eCurrencyType::INTEL: {
            std::optional<EconomyProgressionData> economy;
            if (gm->m_dataWarehouse && gm->m_playerProfile->m_economyUpgrade)
                economy = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
                    gm->m_playerProfile->m_economyUpgrade->m_upgradeKey);
            // Cuts the intel reward to the room left in the vault: with a capacity of 1000, 950
            // held and a reward of 80, it becomes 50. The change is made to the field itself, so
            // GiveReward later credits 50 as well. Without economy data no limit is applied.
            if (economy && rewardGrindValue + wallet->m_intelCurrency >= economy->m_vaultCapacity)
                rewardGrindValue = economy->m_vaultCapacity - wallet->m_intelCurrency;
            StartCoroutine(NumberAnimation(m_playerIntel, wallet->m_intelCurrency,
                                           wallet->m_intelCurrency + rewardGrindValue, rewardGrindValue,
                                           speed, nullptr));
            break;
        }
        default:
            StartCoroutine(NumberAnimation(m_playerGrindCurrency, wallet->m_grindCurrency,
                                           wallet->m_grindCurrency + rewardGrindValue, rewardGrindValue,
                                           speed, nullptr));
            break;
    }
}

// Reveals the rows from last to first, atime seconds apart, then the rewards. With 3 rows and
// atime 0.5, row 2 starts at 0 s, row 1 at 0.5 s, row 0 at 1 s and AnimateRewards at 1.5 s.
// Without rows the rewards are started with no delay.
void RewardScreenController::CheckForMissionObjectivesAnimation(float atime) {
    const int rows = static_cast<int>(m_lstObjectives.size());
    for (int k = 0; k < rows; ++k)
        StartCoroutine(AnimateMissionObjectives(m_lstObjectives[static_cast<std::size_t>(rows - 1 - k)],
                                                static_cast<float>(k) * atime));
    Invoke("AnimateRewards", static_cast<float>(rows) * atime);
}

engine::Routine RewardScreenController::AnimateMissionObjectives(engine::Ref<engine::GameObject> row,
                                                                 float delay) {
    if (!row) co_return;
    engine::Debug::LogWarning("Animation for =" + row->name());
    co_await engine::WaitForSeconds(delay);
    // The row is checked again because it can be destroyed during the wait.
    if (!row) co_return;
    // All rows share m_tempObj, and the fade's callback reads it 0.3 s later to find its status
    // image. The spacing passed as atime must therefore be longer than the fade, or the next row
    // takes the field over before this one's mark is shown.
    m_tempObj = row->GetComponent<ResultScreenObjectiveTemplate>();
    auto* group = row->GetComponent<engine::CanvasGroup>();
    // Without a canvas group there is nothing to fade, so the mark appears at once.
    if (!group) {
        AnimateStatusimg();
        co_return;
    }
    engine::TweenFade(group, 1.0f, 0.3f)->SetLoops(1)->OnComplete([this] { AnimateStatusimg(); });
}

void RewardScreenController::AnimateStatusimg() {
    if (m_tempObj && m_tempObj->m_ObjectiveStatus_Img)
        m_tempObj->m_ObjectiveStatus_Img->gameObject()->SetActive(true);
}

void RewardScreenController::AnimateRewards() {
    // The two animations are independent, so a layout that lacks one still plays the other.
    if (m_pveRewardsEarnedDT) m_pveRewardsEarnedDT->Play();
    if (m_pveUnitsDestroyedDT) m_pveUnitsDestroyedDT->Play();
}

ENGINE_COMPONENT(RewardScreenController) {
    using R = RewardScreenController;
    // Ties these members to the names by which the engine finds them. The strings have to keep
    // their exact spelling, as in "CurrencyAnimtion" and "ActivateContineBtn", because whatever
    // refers to a member by name would no longer find it. Working values such as rewardGrindValue
    // and multiplierRewards are not registered; they are filled while the screen runs.
    type.Base<BaseUIController>()
        .Field("videoshareBtnText", &R::videoshareBtnText)
        .Field("videoshareBtnDisableColor", &R::videoshareBtnDisableColor)
        .Field("videoshareBtnEnableColor", &R::videoshareBtnEnableColor)
        .Field("PVP_Container", &R::PVP_Container)
        .Field("m_PVPRewardScreen", &R::m_PVPRewardScreen)
        .Field("PVE_Container", &R::PVE_Container)
        .Field("m_WonorLoseText", &R::m_WonorLoseText)
        .Field("m_colorWonorLose", &R::m_colorWonorLose)
        .Field("intelValueTxt", &R::intelValueTxt)
        .Field("VPValueTxt", &R::VPValueTxt)
        .Field("PVECurrencyValueTxt", &R::PVECurrencyValueTxt)
        .Field("XPValueTxt", &R::XPValueTxt)
        .Field("m_currencyGrindIcon", &R::m_currencyGrindIcon)
        .Field("m_currencyPremiumIcon", &R::m_currencyPremiumIcon)
        .Field("m_currencyIntellIcon", &R::m_currencyIntellIcon)
        .Field("replayBtn", &R::replayBtn)
        .Field("videoAdBtn", &R::videoAdBtn)
        .Field("continueBtn", &R::continueBtn)
        .Field("m_continueBtnWhiteCTA", &R::m_continueBtnWhiteCTA)
        .Field("videoshareBtn", &R::videoshareBtn)
        .Field("videoshareBtnTextPVP", &R::videoshareBtnTextPVP)
        .Field("m_playerGrindCurrency", &R::m_playerGrindCurrency)
        .Field("m_playerPremiunCurrency", &R::m_playerPremiunCurrency)
        .Field("m_playerIntel", &R::m_playerIntel)
        .Field("m_lblMaxedForVault", &R::m_lblMaxedForVault)
        .Field("m_ObjectiveTemplate", &R::m_ObjectiveTemplate)
        .Field("m_ObjectiveGrid", &R::m_ObjectiveGrid)
        .Field("m_PVEInfantryValue", &R::m_PVEInfantryValue)
        .Field("m_PVESamValue", &R::m_PVESamValue)
        .Field("m_PVEVehcilesValue", &R::m_PVEVehcilesValue)
        .Field("m_PVEAirCraftValue", &R::m_PVEAirCraftValue)
        .Field("m_pveRewardsEarnedDT", &R::m_pveRewardsEarnedDT)
        .Field("m_pveUnitsDestroyedDT", &R::m_pveUnitsDestroyedDT)
        .Field("PVEevent1", &R::PVEevent1)
        .Field("PVEevent2", &R::PVEevent2)
        .Field("Result", &R::Result)
        .Field("enableRewarder", &R::enableRewarder)
        .Method("CallQuitPopup", &R::CallQuitPopup)
        .Method("YesResponse", &R::YesResponse)
        .Method("NoResponse", &R::NoResponse)
        .Method("CheckForLossCnt", &R::CheckForLossCnt)
        .Method("CheckIntelMaxed", &R::CheckIntelMaxed)
        .Method("CheckForRecordedVideoShare", &R::CheckForRecordedVideoShare)
        .Method("RecordButtonEnableDisable", &R::RecordButtonEnableDisable)
        .Method("VideoShareButtonClicked", &R::VideoShareButtonClicked)
        .Method("GoToPVP", &R::GoToPVP)
        .Method("OnVideoClick", &R::OnVideoClick)
        .Method("MultiplyReward", &R::MultiplyReward)
        .Method("EnjoyGameYesResponse", &R::EnjoyGameYesResponse)
        .Method("EnjoyGameNoResponse", &R::EnjoyGameNoResponse)
        .Method("LikeUsYesResponse", &R::LikeUsYesResponse)
        .Method("LikeUsNoResponse", &R::LikeUsNoResponse)
        .Method("ActivateButtons", &R::ActivateButtons)
        .Method("ActivateButtonsWithDelay", &R::ActivateButtonsWithDelay)
        .Method("CheckForMissionObjectivesAnimation", &R::CheckForMissionObjectivesAnimation)
        .Method("AnimateStatusimg", &R::AnimateStatusimg)
        .Method("AnimateRewards", &R::AnimateRewards)
        .Method("Event1Invoke", &R::Event1Invoke)
        .Method("Event2Invoke", &R::Event2Invoke)
        .Method("HudCurrencyAnimation", &R::HudCurrencyAnimation)
        .Method("ActivateContineBtn", &R::ActivateContineBtn)
        .Method("ButtonClickReplay", &R::ButtonClickReplay)
        .Method("CurrencyAnimtion", &R::CurrencyAnimtion)
        .Method("XPAnimtion", &R::XPAnimtion)
        .Method("UnitsDestroyedAnimation", &R::UnitsDestroyedAnimation)
        .Method("StartTextSFX", &R::StartTextSFX);
}
