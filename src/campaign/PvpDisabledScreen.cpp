/*
 * Builds a button for each campaign tier and shows the selected tier's progress, reward,
 * starter-pack offer and way into PvP. Start creates the buttons, and OnEnable decides what is
 * visible. SetCampaignProgressUIDetails counts finished missions into m_progressValue and
 * m_progressMax, which the jiggle and the reward popup read later. A click on another unlocked
 * tier stores the selection first, then recounts, refills the map and repaints the buttons through
 * messages. The starter pack hangs on one flag in campaign::Flags() plus a countdown, and
 * StartPackTimerOver ends both the flag and the display.
 */
#include "campaign/PvpDisabledScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "campaign/CampaignServices.h"
#include "campaign/MapScreen.h"
#include "campaign/MapScreenUIController.h"
#include "campaign/TierIconsController.h"
#include "campaign/TierLockedPopUp.h"
#include "campaign/TierRewardPopup.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/StringOperations.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menu/animation/TransitionHandler.h"
#include "menu/display/AspectRatioHandler.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/AdditionalContentPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "missions/MissionDataManager.h"
#include "missions/TutorialManager.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/AndroidUtil.h"
#include "store/StoreIAPManager.h"

// The progress counters, m_starterPackShown and m_FTUEMissionIfTier1 are not registered, because
// they are worked out at run time. OnGetRewardPress, ShowStarterPack and the PvP press handlers
// are registered by name.
ENGINE_COMPONENT(PvpDisabledScreen) {
    using P = PvpDisabledScreen;
    type.Base<BaseUIController>();
    type.Field("m_btnTemplateTierButton", &P::m_btnTemplateTierButton);
    type.Field("m_tierButtonContainer", &P::m_tierButtonContainer);
    type.Field("m_tierInfoContainer", &P::m_tierInfoContainer);
    type.Field("m_campaignProgressSlider", &P::m_campaignProgressSlider);
    type.Field("m_campaignProgressPercent", &P::m_campaignProgressPercent);
    type.Field("m_lblCampaignProgress", &P::m_lblCampaignProgress);
    type.Field("m_clusterMissionsCount", &P::m_clusterMissionsCount);
    type.Field("m_bossMiniBossMissionsCount", &P::m_bossMiniBossMissionsCount);
    type.Field("m_miniBossMissionsCompletedInfo", &P::m_miniBossMissionsCompletedInfo);
    type.Field("m_nextBossMissionTargetImage", &P::m_nextBossMissionTargetImage);
    type.Field("m_mainBossMissionTargetImage", &P::m_mainBossMissionTargetImage);
    type.Field("m_containerMiniBossInfo", &P::m_containerMiniBossInfo);
    type.Field("m_containerBossInfo", &P::m_containerBossInfo);
    type.Field("m_lblTierBossName", &P::m_lblTierBossName);
    type.Field("m_lbltargetNeutralized", &P::m_lbltargetNeutralized);
    type.Field("m_lblNextTarget", &P::m_lblNextTarget);
    type.Field("m_priorityMissionImage", &P::m_priorityMissionImage);
    type.Field("m_tierIconImage", &P::m_tierIconImage);
    type.Field("m_pvpContentPanel", &P::m_pvpContentPanel);
    type.Field("m_pvpStartedPack", &P::m_pvpStartedPack);
    type.Field("m_starterpackTimer", &P::m_starterpackTimer);
    type.Field("m_storeOffrBtn", &P::m_storeOffrBtn);
    type.Field("m_storeBtn", &P::m_storeBtn);
    type.Field("m_jiggleAnimation", &P::m_jiggleAnimation);
    type.Field("m_tierRewardBtn", &P::m_tierRewardBtn);
    type.Field("leagueinfo", &P::leagueinfo);
    type.Field("m_starterPackProductId", &P::m_starterPackProductId);
    type.Method("ShowStarterPack", &P::ShowStarterPack);
    type.Method("OnGetRewardPress", &P::OnGetRewardPress);
    type.Method("OnPVPButtonClickEvent", &P::OnPVPButtonClickEvent);
    type.Method("OnPVPButtonAnalytics", &P::OnPVPButtonAnalytics);
    type.Method("CallAdditionalContentPopup", &P::CallAdditionalContentPopup);
    type.Method("EnableDisableMiniBossInfo", &P::EnableDisableMiniBossInfo);
    type.Method("EnableDisableBossInfo", &P::EnableDisableBossInfo);
}

namespace {

using controls::Show;

using controls::Write;

// The result can be empty, so callers test it before they register or read a countdown.
std::shared_ptr<TimerManager> DisabledScreenTimers() {
    return AsyncController::Instance().m_timeManager;
}

engine::Ref<engine::Sprite> MissionSprite(const std::string& image) {
    return engine::Resources::Load<engine::Sprite>("UIIcons/MissionsIcon/" + image);
}

}  // namespace

// Without mission data no buttons are made; the rest of the screen still works. The layout change
// comes last and applies to 18:9 displays only.
void PvpDisabledScreen::Start() {
    BaseUIController::Start();
    if (auto* missions = campaign::Missions())
        for (const auto& tier : missions->m_tierMissions) InstantiateTiersOnScreen(tier);
    if (AspectRatioHandler::m_bIs18To9 && m_tierButtonContainer)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(m_tierButtonContainer->transform())) {
            rect->SetOffsetMin(engine::Vector2(0, 0));
            rect->SetOffsetMax(engine::Vector2(0, 20));
        }
}

// Copies the template button for one tier. The copy goes into the tier container or, if none is
// set, beside the template itself. A null tier is skipped.
void PvpDisabledScreen::InstantiateTiersOnScreen(const std::shared_ptr<TierbaseMissions>& tier) {
    if (!tier || !m_btnTemplateTierButton) return;
    auto* copy = engine::Instantiate(m_btnTemplateTierButton.get(),
                                     m_tierButtonContainer ? m_tierButtonContainer->transform()
                                                           : m_btnTemplateTierButton->transform()->parent(),
                                     false);
    if (!copy) return;
    copy->SetName("TierIndex_" + std::to_string(tier->m_tierIndex));
    copy->SetActive(true);
    // The tier has to be handed over before ToggleStates below, because the controller asks
    // m_tierInfo whether the tier is unlocked and treats a missing one as locked.
    auto* controller = copy->GetComponent<TierIconsController>();
    if (controller) controller->m_tierInfo = tier;
    // The listener holds the tier by shared pointer and the screen and button by Ref, and tests
    // both Refs at click time, since either object may be gone by then.
    if (auto* button = copy->GetComponent<engine::Button>())
        button->onClick.AddListener(
            [self = engine::Ref<PvpDisabledScreen>(this), tier, ref = engine::Ref<engine::GameObject>(copy)] {
                if (self && ref)
                    self->TierButtonClickEvent(tier, ref.get(), ref->GetComponent<TierIconsController>());
            });
    // Setting m_isOn as well as the look matters: a later click message repaints each button from
    // m_isOn, so a button that was only painted would lose its highlight.
    if (controller && tier->m_tierIndex == campaign::SelectedTier()) {
        controller->m_isOn = true;
        controller->ToggleStates(true);
    }
}

// The order counts here: the tutorial check can end the method early, and SetupStarterPack must
// run before ShowStoreButton, which reads m_starterPackShown.
void PvpDisabledScreen::OnEnable() {
    BaseUIController::OnEnable();
    // Only tier 1 contains the tutorial missions. Their number is later subtracted from both the
    // finished and the total count, so progress starts at zero once they are done.
    m_FTUEMissionIfTier1 = campaign::SelectedTier() > 1 ? 0 : TutorialManager::m_totalPVEFTUEMissions;
    // While a tutorial exists and has not reached S5_REWARDS_5, the offer, its timer, the tier
    // buttons and the reward button stay hidden, and nothing below is set up.
    if (campaign::Tutorial()) {
        const bool show = campaign::TutorialState() >= TutorialManager::S5_REWARDS_5;
        for (auto* go :
             {m_pvpStartedPack.get(), m_starterpackTimer ? m_starterpackTimer->gameObject() : nullptr,
              m_tierButtonContainer.get(), m_tierRewardBtn.get()})
            Show(go, show);
        if (!show) return;
    }
    SetupStarterPack();
    leagueinfo.ShowWhenLeagueArrives(this);
    auto* profile = campaign::Profile();
    auto progress = profile ? profile->GetTierDataOfPlayer(campaign::SelectedTier()) : nullptr;
    auto* flags = campaign::Flags();
    if (progress && progress->m_isRewardClaimed)
        Show(m_tierRewardBtn.get(), false);
    else if (flags && flags->MapScreenVisits() > 2)
        Jiggle();
    ShowStoreButton();
}

void PvpDisabledScreen::OnDisable() {}

// Shows the offer only if the store knows the product, the flag is still on and the configured
// length is at least one hour. With no configured value the default of 48 hours applies; a value
// of 0.5 shows no offer.
void PvpDisabledScreen::SetupStarterPack() {
    auto* flags = campaign::Flags();
    auto* store = StoreIAPManager::Instance();
    const bool inStore = store && store->GetItemForKey(m_starterPackProductId);
    // Cleared first so that a pack which fails one of the conditions below does not stay marked as
    // shown from an earlier enable.
    m_starterPackShown = false;
    if (inStore && flags && flags->ShowStarterPack()) {
        const float hours = static_cast<float>(
            PluginsManager::ReadVariable<double>(m_starterPackProductId, "starter pack length")
                .value_or(kDefaultStarterPackHours));
        if (hours >= 1.0f) {
            if (auto timers = DisabledScreenTimers())
                timers->RegisterTimeEvent(
                    m_starterPackProductId,
                    [self = engine::Ref<PvpDisabledScreen>(this)] {
                        // The countdown can end after this screen is destroyed. The flag is then
                        // cleared directly, so the offer still expires for the next time the
                        // screen is built.
                        if (self)
                            self->StartPackTimerOver();
                        else if (auto* f = campaign::Flags())
                            f->SetShowStarterPack(false);
                    },
                    TimerManager::eUnitType::HOURS, hours, false);
            m_starterPackShown = true;
        }
    }
    Show(m_pvpStartedPack.get(), m_starterPackShown);
    if (m_starterpackTimer) m_starterpackTimer->gameObject()->SetActive(m_starterPackShown);
}

// While the starter pack is shown both store buttons keep their current state. Otherwise exactly
// one of them is visible, depending on whether an offer is running.
void PvpDisabledScreen::ShowStoreButton() {
    if (m_starterPackShown) return;
    auto* gm = campaign::Game();
    const bool offer = gm && gm->m_notificationManager && gm->m_notificationManager->IsAnyOfferRunning();
    Show(m_storeOffrBtn.get(), offer);
    Show(m_storeBtn.get(), !offer);
}

void PvpDisabledScreen::Update() {
    BaseUIController::Update();
    auto* flags = campaign::Flags();
    // The label is written only while the flag is on, so the text stops changing once
    // StartPackTimerOver has cleared it. Seconds are rounded down: 3599.8 left is formatted as
    // 3599.
    if (flags && flags->ShowStarterPack() && m_starterpackTimer && DisabledScreenTimers())
        m_starterpackTimer->SetText(GeneralUtils::StringOperations::ConvertToTimeString(
            std::floor(DisabledScreenTimers()->GetTimeRemainingInSeconds(m_starterPackProductId)), 0));
    // When the back key is overridden, releasing it only tells the player that it is blocked; no
    // navigation happens here.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && Mainscript::OverrideBackKey)
        KVPlugins::AndroidUtil::ShowToast(campaign::Localize("key_backkey_block"),
                                          KVPlugins::AndroidUtil::ToastDuration::LENGTH_SHORT,
                                          KVPlugins::AndroidUtil::ToastPosition::CENTER_BOTTOM);
}

void PvpDisabledScreen::SetAllUIInfo() {
    SetCampaignProgressUIDetails();
    Show(m_pvpContentPanel.get(), false);
}

// Both counters come from the last SetCampaignProgressUIDetails run and are 0 before the first.
// The value is clamped there, so the result stays within 0 and 1. The casts avoid integer
// division: 4 of 10 gives 0.4, not 0.
float PvpDisabledScreen::ProgressFraction() const {
    // A tier without counted missions has no progress to show (and nothing to claim).
    return m_progressMax > 0 ? static_cast<float>(m_progressValue) / static_cast<float>(m_progressMax) : 0.0f;
}

// Recounts the selected tier and rewrites its texts, slider and target pictures. It reads
// campaign::SelectedTier(), so a new selection must be stored before the call. Without missions or
// a profile it returns at once and the old numbers stay.
void PvpDisabledScreen::SetCampaignProgressUIDetails() {
    auto* missions = campaign::Missions();
    auto* profile = campaign::Profile();
    if (!missions || !profile) return;
    const int tier = campaign::SelectedTier();
    const int f = m_FTUEMissionIfTier1;
    // Both info containers start hidden, and the last call also resets the caption to the
    // next-target text.
    EnableDisableMiniBossInfo(false);
    EnableDisableBossInfo(false);
    EnableDisableNeutralizedInfo(false);
    const auto p = missions->GetMissionsForCategory(eMissionCategory::Progression, tier, 0);
    const auto m = missions->GetMissionsForCategory(eMissionCategory::Mini_Boss, tier, 0);
    const auto b = missions->GetMissionsForCategory(eMissionCategory::Boss, tier, 0);
    // Counts the list entries the profile has completed for this tier. A null entry adds nothing
    // here, yet it still counts in the list's size and so in the total.
    auto done = [&](const auto& list) {
        int n = 0;
        for (const auto& x : list) n += x && profile->IsMissionComplete(x->m_key, tier);
        return n;
    };
    const int pd = done(p), md = done(m), bd = done(b);
    const int total = static_cast<int>(p.size() + m.size() + b.size());
    // With 10 progression, 3 mini-boss and 1 boss missions and an offset of 4, the maximum is 14 -
    // 4 = 10. If 7, 1 and 0 of them are done, the value is 8 - 4 = 4, which shows as 40%.
    m_progressMax = total - f;
    // The slider keeps its value between its bounds.
    m_progressValue = std::clamp(pd + md + bd - f, 0, std::max(m_progressMax, 0));
    if (m_campaignProgressSlider) {
        m_campaignProgressSlider->SetMaxValue(static_cast<float>(std::max(m_progressMax, 0)));
        m_campaignProgressSlider->SetValue(static_cast<float>(m_progressValue));
    }
    // A mini-boss qualifies as next target when it is unfinished and its linked mission is empty
    // or done. The loop does not stop at the first match, so with several candidates the last in
    // the list supplies the picture.
    for (const auto& x : m)
        if (x && !profile->IsMissionComplete(x->m_key, tier) &&
            (x->m_linkedMission.empty() || profile->IsMissionComplete(x->m_linkedMission, tier)) &&
            m_nextBossMissionTargetImage)
            m_nextBossMissionTargetImage->sprite = MissionSprite(x->m_missionImage);
    Write(m_miniBossMissionsCompletedInfo, std::to_string(md) + "/" + std::to_string(m.size()));
    // The main boss picture is set only once all mini-bosses are finished. A tier with no
    // mini-bosses passes at once, since 0 equals 0.
    if (md == static_cast<int>(m.size()) && m_mainBossMissionTargetImage)
        for (const auto& x : b)
            if (x) m_mainBossMissionTargetImage->sprite = MissionSprite(x->m_missionImage);
    // The test for a positive maximum keeps a tier without counted missions from being called
    // complete on 0 == 0.
    const bool complete = m_progressMax > 0 && m_progressValue == m_progressMax;
    Write(m_lblCampaignProgress, campaign::Localize(complete ? "KEY_TierComplete" : "KEY_TierProgress"));
    // Rounded up, so any progress at all shows at least 1%: 1 of 30 is 3.33 and reads 4%.
    Write(m_campaignProgressPercent,
          std::to_string(static_cast<int>(std::ceil(ProgressFraction() * 100.0f))) + "%");
    Write(m_clusterMissionsCount,
          std::to_string(std::abs(pd - f)) + "/" + std::to_string(std::abs(static_cast<int>(p.size()) - f)));
    // Bosses and mini-bosses share one counter without the tutorial offset: 1 of 3 mini-bosses and
    // 0 of 1 bosses reads 1/4.
    Write(m_bossMiniBossMissionsCount,
          std::to_string(bd + md) + "/" + std::to_string(static_cast<int>(b.size() + m.size())));
    Show(m_tierInfoContainer.get(), campaign::TutorialAtLeast(TutorialManager::S5_REWARDS_5));
    // Tiers count from 1 and the icon list from 0, so tier 3 uses index 2. For a tier outside 1 to
    // 3, or a list that is too short, the previous picture stays.
    const int i = tier - 1;
    if (m_priorityMissionImage && i >= 0 && i < 3 && i < static_cast<int>(m_tierIconImage.size()))
        m_priorityMissionImage->sprite = m_tierIconImage[static_cast<std::size_t>(i)];
}

void PvpDisabledScreen::EnableDisableMiniBossInfo(bool on) {
    Show(m_containerMiniBossInfo.get(), on);
}

// The boss name is looked up only when the panel is switched on, so a missing name logs its error
// only then.
void PvpDisabledScreen::EnableDisableBossInfo(bool on) {
    Show(m_containerBossInfo.get(), on);
    if (on && m_lblTierBossName) m_lblTierBossName->SetText(GetTierBossName());
}

void PvpDisabledScreen::EnableDisableNeutralizedInfo(bool on) {
    if (m_lbltargetNeutralized) m_lbltargetNeutralized->gameObject()->SetActive(on);
    Write(m_lblNextTarget, campaign::Localize(on ? "KEY_TierNeutralized" : "KEY_NextTarget"));
}

std::string PvpDisabledScreen::GetTierBossName() const {
    // The table's keys count tiers from 1, as the selected tier does ("KEY_MainBossName_tier_1").
    const std::string key = "KEY_MainBossName_tier_" + std::to_string(campaign::SelectedTier());
    const std::string text = campaign::Localize(key);
    // A result that is empty or merely repeats the key counts as a missing translation. It is
    // logged and replaced by an empty string, so the raw key never reaches the label.
    if (text.empty() || text == key) {
        engine::Debug::LogError("Tier boss name for key " + key + " not found");
        return "";
    }
    return text;
}

// An unlocked tier is selected unless it already is; a locked one, or any tier while there is no
// profile, opens the locked popup instead. The reward button is refreshed last so that it follows
// the new selection.
void PvpDisabledScreen::TierButtonClickEvent(std::shared_ptr<TierbaseMissions> tier, engine::GameObject*,
                                             TierIconsController* controller) {
    campaign::PlayUISound("button_click");
    auto* profile = campaign::Profile();
    if (tier && profile && profile->IsTierUnlockedForPlayer(tier->m_tierIndex)) {
        if (tier->m_tierIndex != campaign::SelectedTier()) TierBtnsClickedFunctionality(tier, controller);
    } else if (tier) {
        if (auto* popups = PopupController::Instance())
            if (auto* popup =
                    popups->ActivatePopup(PopupNames::TierLockedPopUp, nullptr, SlideFrom::RIGHTSIDE))
                if (auto* locked = popup->GetComponent<TierLockedPopUp>())
                    locked->SetPopUpInfo(tier->m_tierIndex);
    }
    RefreshTierRewardBtn();
}

// Expects a non-null tier, which TierButtonClickEvent has checked. The selection is stored through
// the UI manager, or straight in the game object when no manager is found, before anything that
// reads it runs.
void PvpDisabledScreen::TierBtnsClickedFunctionality(std::shared_ptr<TierbaseMissions> tier,
                                                     TierIconsController* controller) {
    auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    if (ui)
        ui->SetCurrentSelectedTier(tier->m_tierIndex);
    else if (auto* gm = campaign::Game())
        gm->m_currentSeledtedTier = tier->m_tierIndex;
    SetCampaignProgressUIDetails();
    if (auto* map = engine::FindObjectOfType<MapScreenUIController>())
        map->PopulateMissionsForTier(tier->m_tierIndex);
    SendMenuEvent("Tier", "Tier_Index_" + std::to_string(tier->m_tierIndex), "");
    // m_isOn has to be set between these two messages: the tier buttons clear it on the first and
    // repaint from it on the second. Set earlier it would be wiped, set later the clicked button
    // would be painted inactive.
    MessageManagerScript::SetAllTiersInactive();
    if (controller) controller->m_isOn = true;
    MessageManagerScript::TierButtonClicked();
}

// The button hides only when the profile reports the reward as claimed. With no profile or no data
// for the tier it stays visible.
void PvpDisabledScreen::RefreshTierRewardBtn() {
    auto* profile = campaign::Profile();
    auto progress = profile ? profile->GetTierDataOfPlayer(campaign::SelectedTier()) : nullptr;
    Show(m_tierRewardBtn.get(), !(progress && progress->m_isRewardClaimed));
    auto* flags = campaign::Flags();
    if (flags && flags->MapScreenVisits() > 2) Jiggle();
}

// Resets the visit counter first, even if there is no animation to play, so more than two new
// visits are needed before the next jiggle. A finished tier loops the animation; an unfinished one
// plays it without the loop.
void PvpDisabledScreen::Jiggle() {
    if (auto* flags = campaign::Flags()) flags->SetMapScreenVisits(0);
    auto* handler = m_jiggleAnimation ? m_jiggleAnimation->GetComponent<TransitionHandler>() : nullptr;
    if (!handler) return;
    if (m_progressMax > 0 && m_progressValue == m_progressMax)
        handler->SetToLoop();
    else
        handler->RemoveLoop();
    handler->Play();
}

void PvpDisabledScreen::OnGetRewardPress() {
    const int tier = campaign::SelectedTier();
    SendMenuEvent("VIP_Reward_Tap", "Tier " + std::to_string(tier) + "_VIP_Reward", "VIP_Reward_Tap");
    auto* popups = PopupController::Instance();
    auto* popup =
        popups ? popups->ActivatePopup(PopupNames::TierRewardPopup, nullptr, SlideFrom::RIGHTSIDE) : nullptr;
    if (!popup) return;
    // The popup receives the fraction from 0 to 1, not the rounded percentage in the label.
    if (auto* reward = popup->GetComponent<TierRewardPopup>()) reward->SetTierInfo(ProgressFraction(), tier);
    // Claiming happens while the popup is open, so the button is checked again on closing. The Ref
    // covers the case where the screen has gone first.
    popup->OnClosed = [self = engine::Ref<PvpDisabledScreen>(this)] {
        if (self) self->RefreshTierRewardBtn();
    };
}

// If the flag went off before the press, the offer is cleaned up as if the countdown had ended,
// and the player stays here.
void PvpDisabledScreen::ShowStarterPack() {
    auto* flags = campaign::Flags();
    if (!flags || !flags->ShowStarterPack()) {
        StartPackTimerOver();
        return;
    }
    SendMenuEvent("StarterPack", "StarterPack", "StarterPack");
    // Set before the state switch so that the landing screen already finds it on arrival. The
    // switch goes to the manager two levels up, not to the direct parent.
    m_canShowStarterPack = true;
    auto* container = ParentManager.get();
    if (auto* root = container ? container->ParentManager.get() : nullptr)
        root->SwitchState(MenuScreenNames::HANGARSCREEN, true, true, true);
}

// Reached from the countdown and from a press on an expired offer. Repeating it does no harm, as
// it only turns things off.
void PvpDisabledScreen::StartPackTimerOver() {
    if (auto* flags = campaign::Flags()) flags->SetShowStarterPack(false);
    m_starterPackShown = false;
    Show(m_pvpStartedPack.get(), false);
    if (m_starterpackTimer) m_starterpackTimer->gameObject()->SetActive(false);
}

// PvP opens from level 3. Below that, or without player data, a press only turns off the one-time
// call to action.
void PvpDisabledScreen::OnPVPButtonClickEvent() {
    auto* profile = campaign::Profile();
    auto data = profile ? profile->PlayerData() : nullptr;
    if (data && data->m_level > 2) {
        // A guest picks a user name first; the hand-over presses again when it is done, and that press
        // goes on to the panel rather than asking a second time.
        auto* online = KV_AsyncMultiplayer::Instance();
        const auto player = online ? online->CurrentPlayer() : nullptr;
        // Reads and clears the mark in one step, whatever the player's guest status is now, so it
        // excuses a single press and a later guest press asks again.
        const bool handedOver = std::exchange(m_guestHandedOver, false);
        if (!handedOver && player && player->bIsGuest) {
            engine::Ref<PvpDisabledScreen> self(this);
            AsyncController::Instance().PVP_Unlocked_GuestChangeprocess([self] {
                if (!self) return;
                self->m_guestHandedOver = true;
                self->OnPVPButtonClickEvent();
            });
            // The early return skips the same call at the end of the method, so it is made here
            // too.
            if (auto* flags = campaign::Flags()) flags->SetPVPOneTimeCtaOn(false);
            return;
        }
        if (auto* container = dynamic_cast<MapScreen*>(ParentManager.get()))
            container->GoTo(MenuScreenNames::PVPScreen);
        // The first-visit tutorial starts after the move to the PvP screen has been requested, and
        // only while the player data does not mark it as visited.
        if (auto* tutorial = campaign::Tutorial(); tutorial && !data->m_isPvpFtueVisited) {
            tutorial->SendKVA("FTUE_PVP", "PVP_FTUE_Start");
            tutorial->GoToState(TutorialManager::S6_LOADOUT_MSG, true, false);
        }
    }
    if (auto* flags = campaign::Flags()) flags->SetPVPOneTimeCtaOn(false);
}

void PvpDisabledScreen::OnPVPButtonAnalytics() {
    SendMenuEvent("PVP", "PVP", "PVP");
}

// The first callback loads the scene and the second closes the popup. The second looks the
// controller up again when it runs instead of keeping today's pointer.
void PvpDisabledScreen::CallAdditionalContentPopup() {
    auto* popups = PopupController::Instance();
    auto* popup =
        popups ? popups->ActivatePopup(PopupNames::AdditionalContentPopup, nullptr, SlideFrom::RIGHTSIDE)
               : nullptr;
    if (auto* content = popup ? popup->GetComponent<AdditionalContentPopup>() : nullptr)
        content->SetPopUpInformation([] { engine::SceneManager::LoadScene("TierWiseAssetBundle"); },
                                     [] {
                                         if (auto* p = PopupController::Instance()) p->DeactivatePopup();
                                     });
}

// Common path for the menu events of this screen: the name is fixed and the three parameters tell
// them apart. Without a profile the event is still sent, just without the last-played details.
void PvpDisabledScreen::SendMenuEvent(const std::string& p0, const std::string& p1,
                                      const std::string& p2) const {
    auto* profile = campaign::Profile();
    KVAEvent e;
    e.EventName = "Single_Player_Menu";
    e.Param_0 = p0;
    e.Param_1 = p1;
    e.Param_2 = p2;
    if (profile) {
        e.FillLastPlayed(*profile);
    }
    e.SendEvent();
}
