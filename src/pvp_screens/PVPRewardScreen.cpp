/*
 * Presents the result of a PvP fight and settles its prize. OnEnable resets the per-result flags,
 * fills the player's card and lets SetOpponentData read the mission state, which decides the
 * stamps, the amounts and fightwon. The animation methods, started by name, count the amounts up
 * on screen without paying anything. The payment happens in AddRewardToWallet, which GoToMapScreen
 * calls according to the tutorial state before or while leaving. Two flags, m_paid and
 * m_continued, keep a result from being paid or continued twice.
 */
#include "pvp_screens/PVPRewardScreen.h"

#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/UtilityClass.h"
#include "core/persistence/CurrencyItem.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAdSupportManager.h"
#include "engine/ui/Button.h"
#include "menu/popups/PopupController.h"
#include "menu/widgets/ColorManager.h"
#include "missions/FTUETutorialPopUp.h"
#include "missions/MissionManagerScript.h"
#include "missions/RewardScreenController.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_Session.h"
#include "pvp/PVPProgressionManager.h"
#include "pvp_screens/FindMatchScreen.h"

ENGINE_COMPONENT(PVPRewardScreen) {
    using P = PVPRewardScreen;
    type.Field("userNametxt", &P::userNametxt)
        .Field("userVPValuetxt", &P::userVPValuetxt)
        .Field("userCombinTRtxt", &P::userCombinTRtxt)
        .Field("userProfilePic", &P::userProfilePic)
        .Field("UsercompareArrow", &P::UsercompareArrow)
        .Field("oppUsernametxt", &P::oppUsernametxt)
        .Field("oppUserpic", &P::oppUserpic)
        .Field("oppUserBasethreatrateTxt", &P::oppUserBasethreatrateTxt)
        .Field("oppUsercompareArrow", &P::oppUsercompareArrow)
        .Field("stampobj", &P::stampobj)
        .Field("stampimge", &P::stampimge)
        .Field("stampText", &P::stampText)
        .Field("playerStampObj", &P::playerStampObj)
        .Field("playerStampImge", &P::playerStampImge)
        .Field("playerStampText", &P::playerStampText)
        .Field("rewardPointsTxt", &P::rewardPointsTxt)
        .Field("matchTimetxt", &P::matchTimetxt)
        .Field("ButtonsContainer", &P::ButtonsContainer)
        .Field("rewardcontroller", &P::rewardcontroller)
        .Field("eventdisplaygroup", &P::eventdisplaygroup)
        .Field("videoshareBtn", &P::videoshareBtn)
        .Field("videoshareBtnText", &P::videoshareBtnText)
        .Field("videoshareBtnEnableColor", &P::videoshareBtnEnableColor)
        .Field("videoshareBtnDisableColor", &P::videoshareBtnDisableColor);
    // These strings are how the methods are reached from outside the code, so they must stay in
    // step with the names used there.
    type.Method("IntelRewardAnimation", &P::IntelRewardAnimation)
        .Method("VPAnimation", &P::VPAnimation)
        .Method("GoToMapScreen", &P::GoToMapScreen)
        .Method("VideoShareButtonClicked", &P::VideoShareButtonClicked)
        .Method("ShareBtnClick", &P::ShareBtnClick);
}

namespace {

using State = MissionManagerScript::MissionState;
using TS = TutorialManager::TutorialState;

// A survival mission ends in its own completed state, so both count as victory; the payment relies
// on this same test.
bool IsWin(State s) {
    return s == State::Completed || s == State::Completed_Survival;
}

using controls::Show;

void Stamp(const engine::Ref<engine::Text>& text, const engine::Ref<engine::Image>& image, const char* key,
           const engine::Color& colour) {
    if (text) {
        text->SetText(LocalizationManager::GetTranslation(key));
        text->color = colour;
    }
    if (image) image->color = colour;
}

}  // namespace

void PVPRewardScreen::OnEnable() {
    // The screen object can be enabled again for another fight, so both guards start anew with
    // each showing.
    m_paid = false;
    m_continued = false;
    Show(videoshareBtn, true);
    m_isRecordingBtnOn = true;
    // Remembered before SetOpponentData replaces the picture; it is the fallback for an opponent
    // without one.
    defaultTexture = oppUserpic ? oppUserpic->texture : engine::Ref<engine::Object>();
    // Has to come before SetOpponentData, which compares this rating with the opponent's defence.
    userAttackTR = FindMatchScreen::SetUserInfoUI(userNametxt.get(), userVPValuetxt.get(),
                                                  userCombinTRtxt.get(), userProfilePic.get());
    SetOpponentData();
    auto* gm = GlobalManager::Get();
    if (matchTimetxt)
        matchTimetxt->SetText(
            GeneralUtils::UtilityClass::CovertTimeToString(gm ? gm->currentPvpmatchsessiontime : 0.0f));
    eventdisplaygroup.SetValues(AsyncController::Instance().Currentleaguedata());
    if (gm && gm->m_IsPVP) {
        // fightwon was set by SetOpponentData above, so this block cannot move ahead of it.
        KVAdSupportManager::OnMissionEndPVP(fightwon);
        // The map's PvP rewarder counts outcomes by their advert placement; the map reports it when it shows.
        if (KVAdSupportManager::fightEndPlacementValue)
            gm->m_unreportedPvpOutcome = *KVAdSupportManager::fightEndPlacementValue;
    }
}

// Combines two sources: name and picture come from the online session, the defence rating from the
// opponent's profile. Either can be missing; the card then shows an empty name, the default
// picture or a rating of 0.
void PVPRewardScreen::SetOpponentData() {
    auto* gm = GlobalManager::Get();
    auto opponent = gm ? gm->m_currentOpponentProfile : nullptr;
    const int defence = opponent ? gm->GetUserPVPBaseThreatRating(opponent.get()) : 0;
    const auto& session = AsyncController::Instance().CurrentSession();
    if (oppUsernametxt) oppUsernametxt->SetText(session ? session->OppnDisplayName() : "");
    if (oppUserpic) {
        auto pic = session ? session->OppnPic() : nullptr;
        oppUserpic->texture = pic ? engine::Ref<engine::Object>(pic.get()) : defaultTexture;
    }
    if (oppUserBasethreatrateTxt) oppUserBasethreatrateTxt->SetText(Extensions::ToUnit(defence, 2));
    FindMatchScreen::CompareAndSetUserWithOpponent(userAttackTR, defence, UsercompareArrow.get(),
                                                   oppUsercompareArrow.get(), oppUserBasethreatrateTxt.get());
    // Without a game state this is Invalid, which is why the winning branch can use gm unchecked.
    const State state = gm ? gm->lastmissionState : State::Invalid;
    const auto& palette = ColorManager::Palette();
    // The winning branch does not show the buttons: they appear when VPAnimation has finished
    // counting. A defeat has nothing to count and shows them at once.
    if (IsWin(state)) {
        fightwon = true;
        Result.Raise("won");
        // Without an opponent profile the intel formula has nothing to read: no intel is won.
        rewardIntelvalue = opponent ? gm->PlayerWinIntelReward(opponent.get()) : 0;
        rewardVPvalue = gm->PlayerWinVictoryPoints();
        // stampText marks the opponent and playerStampText the player, so the two stamps carry
        // opposite results in either branch.
        Stamp(stampText, stampimge, "KEY_Defeat", palette.TextWarning_Color);
        Stamp(playerStampText, playerStampImge, "KEY_victory", palette.Green_Color);
    } else if (state != State::InProgress) {
        // An Invalid state is displayed as a defeat but raises no result, because no fight is
        // known to have ended.
        if (state != State::Invalid) Result.Raise("lost");
        rewardIntelvalue = rewardVPvalue = 0;
        Stamp(stampText, stampimge, "KEY_victory", palette.Green_Color);
        Stamp(playerStampText, playerStampImge, "KEY_Defeat", palette.TextWarning_Color);
        Show(ButtonsContainer, true);
        fightwon = false;
    }
    Show(stampobj, true);
    Show(playerStampObj, true);
    engine::Debug::Log(std::string("pvp result: ") + (fightwon ? "victory" : "defeat") + " against '" +
                       (session ? session->OppnDisplayName() : std::string()) + "', " +
                       std::to_string(rewardIntelvalue) + " intel and " + std::to_string(rewardVPvalue) +
                       " victory points to win");
}

// Moves a label from start to target and then runs done. With a reward controller this takes a
// coroutine on that controller; without one the target is written and done runs before the call
// returns, so callers must cope with both.
void PVPRewardScreen::CountUp(const engine::Ref<engine::Text>& label, int start, int target, float duration,
                              std::function<void()> done) {
    // The reward screen's counter: the whole-number step of the difference per frame, at least 1.
    if (auto* reward = rewardcontroller.get()) {
        reward->StartCoroutine(reward->NumberAnimation(label, start, target, target - start, duration, done));
        return;
    }
    if (label) label->SetText(std::to_string(target));
    if (done) done();
}

void PVPRewardScreen::IntelRewardAnimation() {
    // Two counters run side by side: the won amount on this screen and the wallet total on the
    // reward controller.
    CountUp(rewardPointsTxt, 0, rewardIntelvalue, 1.0f, nullptr);
    AddIntelRewardToWallet();
}

// Despite the name, this changes no wallet: it animates the wallet label towards the total the
// player will see. The payment itself is made by AddRewardToWallet.
void PVPRewardScreen::AddIntelRewardToWallet() {
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    if (rewardIntelvalue > 0 && profile) {
        const int wallet = profile->Wallet()->m_intelCurrency;
        int reward = rewardIntelvalue;
        std::optional<EconomyProgressionData> economy;
        if (gm->m_dataWarehouse && profile->m_economyUpgrade)
            economy = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
                profile->m_economyUpgrade->m_upgradeKey);
        // Limits the displayed gain to the room left in the vault: with 900 in the wallet, a
        // reward of 300 and a capacity of 1000, the reward becomes 100 and the label stops at
        // 1000.
        if (economy && wallet + reward >= economy->m_vaultCapacity)
            reward = economy->m_vaultCapacity - wallet;
        engine::Ref<RewardScreenController> reward_screen = rewardcontroller;
        // The max covers a wallet already above capacity: 1100 against 1000 gives -100, which is
        // raised to 0 so the label does not count down.
        CountUp(rewardcontroller ? rewardcontroller->m_playerIntel : engine::Ref<engine::Text>(), wallet,
                wallet + std::max(reward, 0), 1.0f, [reward_screen] {
                    if (reward_screen) reward_screen->CheckIntelMaxed();
                });
    }
    // Raised even when there is no intel to count, and without waiting for a running counter to
    // end.
    AfterRewardCountEvent.Raise();
}

void PVPRewardScreen::VPAnimation() {
    // The count can outlast the screen, so the callback holds an engine reference and tests it
    // instead of capturing this.
    engine::Ref<PVPRewardScreen> self(this);
    CountUp(userVPValuetxt, 0, rewardVPvalue, 1.0f, [self] {
        if (!self) return;
        if (self->rewardcontroller) self->rewardcontroller->CheckIntelMaxed();
        // On a victory this is what brings up the buttons, so the callback has to run even when
        // rewardVPvalue is 0.
        Show(self->ButtonsContainer, true);
    });
}

// Pays a victory once per showing. A lost or unknown result returns before m_paid is set, and
// later calls after a payment do nothing, so callers need not check first.
void PVPRewardScreen::AddRewardToWallet() {
    auto* gm = GlobalManager::Get();
    if (m_paid || !gm || !IsWin(gm->lastmissionState)) return;
    m_paid = true;
    auto& async = AsyncController::Instance();
    // The prize the match's report saved; a match not reported yet (offline) is paid from the screen's
    // own numbers, and its report, when it goes out, owes nothing more.
    const auto& session = async.CurrentSession();
    // An empty string stands in when there is no session. A false return means no saved prize was
    // paid, and the branch then pays from this screen's values.
    if (!gm->PayAttackPrize(session ? session->customData : std::string())) {
        gm->SetPlayerVictoryPoints();
        gm->AddCurrencyItem(CurrencyItem(eCurrencyType::INTEL, rewardIntelvalue));
        // Records which session has been paid from the screen, so that its later report can
        // recognise it.
        async.m_prizePaidSession = async.CurrentSession();
    }
    // Reached on both payment paths, after the points and intel have been credited.
    async.UpdatePlayerProfileScores(0, 0, AsyncController::Result::Win);
    auto wallet = gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    engine::Debug::Log("pvp result: paid " + std::to_string(rewardIntelvalue) + " intel and " +
                       std::to_string(rewardVPvalue) + " victory points; wallet " +
                       std::to_string(wallet ? wallet->m_intelCurrency : 0) + " intel");
}

// Switches screens through the reward controller's parent manager; without either the call does
// nothing.
void PVPRewardScreen::GoToMap() {
    auto* parent = rewardcontroller ? rewardcontroller->ParentManager.get() : nullptr;
    if (parent) parent->SwitchState("UGUIMapScreen", true, true, true);
}

// Stores the tutorial's progress first, then passes the game data on, and goes to the map only if
// the tutorial did not load a scene of its own. Rewards have to be credited before this call to be
// part of the data passed on.
void PVPRewardScreen::CheckpointStep() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    tutorial->SaveNextCheckPoint();
    AsyncController::Instance().UpdatePlayerGameData();
    if (!tutorial->IncrementAndcheckTutorialSceneToLoad()) GoToMap();
}

void PVPRewardScreen::GoToMapScreen() {
    // The button and then the back key both reach this: one result settles once.
    if (m_continued) return;
    // Set before any work, so a second press during the advert or the screen change is ignored.
    // OnEnable clears it for the next result.
    m_continued = true;
    if (KVAdSupportManager::fightEndPlacementValue)
        KVAdSupportManager::ShowInterstitialAd(*KVAdSupportManager::fightEndPlacementValue);
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) {
        GoToMap();
        AddRewardToWallet();
        return;
    }
    auto* gm = GlobalManager::Get();
    const auto s = tutorial->CurrentState();
    // The lower bound is excluded and the upper one included. These states are paid here, ahead of
    // the switch; a case below that pays again finds m_paid set and changes nothing.
    if (s > TutorialManager::S3_MAPSCREEN_MSG_2 && s <= TutorialManager::S5_REWARDS_5) {
        if (gm) gm->OnMissionEnd(true);
        AddRewardToWallet();
    }
    if (gm && gm->m_IsPVP) {
        auto wallet = gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
        TutorialManager::SendKVA("FTUE_PVP", "PVP_Mission_End", "Source", "2",
                                 std::to_string(rewardIntelvalue),
                                 std::to_string(wallet ? wallet->m_intelCurrency : 0));
    }
    // Reads the state anew instead of using s, so a change made by the calls above is taken into
    // account.
    switch (tutorial->CurrentState()) {
        case TS::REWARDS_CURRENCY_INFO:
            AddRewardToWallet();
            CheckpointStep();
            return;
        case TS::REWARD_2:
        case TS::S3_REWARD_3: {
            auto* canvas = engine::GameObject::FindWithTag("Canvas");
            // These states stay on the result screen and open a reward popup over it instead of
            // leaving for the map.
            if (auto* popups = PopupController::Instance())
                popups->ActivatePopup("FTUERewardScreen(New)", canvas, SlideFrom::RIGHTSIDE);
            // The last sibling is drawn on top, so the tutorial popup stays visible above the
            // reward popup just opened.
            if (tutorial->FTUEPOpUp) tutorial->FTUEPOpUp->transform()->SetAsLastSibling();
            return;
        }
        // No payment in this case itself; it relies on the range check before the switch.
        case TS::S4_REWARD_4:
        case TS::S5_REWARDS_5:
            CheckpointStep();
            return;
        // Goes straight to the map without a checkpoint, unlike the neighbouring reward states.
        case TS::PVE_ENDS:
            AddRewardToWallet();
            GoToMap();
            return;
        case TS::S6_REWARD_6:
            AddRewardToWallet();
            // The consumable and the visited flag are set before CheckpointStep, so they are in
            // place when progress is saved and the game data is passed on.
            if (gm) {
                gm->GiveDefaultConsumable();
                if (auto data = gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr)
                    data->m_isPvpFtueVisited = true;
            }
            CheckpointStep();
            return;
        default:
            return;
    }
}

// Gives label and image the disabled colour and blocks further presses; label, image and button
// are checked separately, so a missing one does not stop the others.
void PVPRewardScreen::VideoShareButtonClicked() {
    if (videoshareBtnText) videoshareBtnText->color = videoshareBtnDisableColor;
    if (videoshareBtn) {
        if (auto* image = videoshareBtn->GetComponent<engine::Image>())
            image->color = videoshareBtnDisableColor;
        if (auto* button = videoshareBtn->GetComponent<engine::Button>()) button->SetInteractable(false);
    }
}
