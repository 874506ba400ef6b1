/*
 * Drives one mission icon through its life on the map. Start and later enables choose its colours
 * and then check whether the mission is open, was just won or is already completed. A win runs a
 * delayed chain: the check mark animation plays with touches blocked, and its end is announced
 * through the message manager. The map then asks icons to raise their aircraft, which opens them
 * to interaction. A grind cooldown polled every frame and a self-rescheduling ripple run beside
 * this, each under its own flag.
 */
#include "campaign/MissionIconsController.h"

#include "campaign/CampaignServices.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"

ENGINE_COMPONENT(MissionIconsController) {
    using M = MissionIconsController;
    type.Field("m_uiManagerRef", &M::m_uiManagerRef);
    type.Field("m_missionIconGO", &M::m_missionIconGO);
    type.Field("m_missionIcon", &M::m_missionIcon);
    type.Field("m_missionIconBG", &M::m_missionIconBG);
    type.Field("m_missionIconGlowBG", &M::m_missionIconGlowBG);
    type.Field("m_vehicleIcon", &M::m_vehicleIcon);
    type.Field("m_vehicleIconAnim", &M::m_vehicleIconAnim);
    type.Field("m_vehicleIconStartPos", &M::m_vehicleIconStartPos);
    type.Field("m_vehicleIconEndPos", &M::m_vehicleIconEndPos);
    type.Field("m_vehicleIconMoveUpDuration", &M::m_vehicleIconMoveUpDuration);
    type.Field("m_missionCompletedTickMark", &M::m_missionCompletedTickMark);
    type.Field("m_bossCompleteVFX", &M::m_bossCompleteVFX);
    type.Field("m_grindTimerInfoContainer", &M::m_grindTimerInfoContainer);
    type.Field("m_grindTimerText", &M::m_grindTimerText);
    type.Field("m_selectedMissionRippleGO", &M::m_selectedMissionRippleGO);
    type.Field("m_rippleEffectDelayTime", &M::m_rippleEffectDelayTime);
    type.Field("m_progressionGrindTBBIconBGColor", &M::m_progressionGrindTBBIconBGColor);
    type.Field("m_progressionGrindTBBIconGlowBGColor", &M::m_progressionGrindTBBIconGlowBGColor);
    type.Field("m_bossIconBGColor", &M::m_bossIconBGColor);
    type.Field("m_bossIconGlowBGColor", &M::m_bossIconGlowBGColor);
    type.Field("m_miniBossIconBGColor", &M::m_miniBossIconBGColor);
    type.Field("m_miniBossIconGlowBGColor", &M::m_miniBossIconGlowBGColor);
    type.Field("m_bGTRLowColor", &M::m_bGTRLowColor);
    type.Field("m_glowBGTRLowColor", &M::m_glowBGTRLowColor);
    type.Field("m_bGGreyedOutColor", &M::m_bGGreyedOutColor);
    type.Field("m_glowBGGreyedOutColor", &M::m_glowBGGreyedOutColor);
    type.Method("OnCheckMarkAnimComplete", &M::OnCheckMarkAnimComplete);
    // Invoke and CancelInvoke look the method up by this string, so the three have to stay the
    // same.
    type.Method("RippleCycle", &M::RippleCycle);
}

namespace {

void SetColors(engine::Image* bg, const engine::Color& b, engine::Image* glow, const engine::Color& g) {
    if (bg) bg->color = b;
    if (glow) glow->color = g;
}

std::shared_ptr<TimerManager> MissionIconTimers() {
    return AsyncController::Instance().m_timeManager;
}

}  // namespace

// Colours are set before the completion check because that check may grey them out; the other
// order would paint over the completed look.
void MissionIconsController::Start() {
    CheckLowRating();
    CheckForMissionCompleteAnimation();
    m_startCalled = true;
    // Until the tutorial reaches this step the icon stays closed, and VehicleMovement opens it
    // when the aircraft has risen.
    m_EnableInteraction = campaign::TutorialAtLeast(tutorial::S5_REWARDS_5);
    SetMissionIcon();
    // The timer flag is settled before the container is updated, since the container's visibility
    // depends on it.
    m_isGrindMissionTimerOn = false;
    if (m_missionInfo && m_missionInfo->m_missionCategory == eMissionCategory::Grind && m_uiManagerRef)
        m_isGrindMissionTimerOn = !m_uiManagerRef->IsGrindMissionPlayable(*m_missionInfo);
    EnableDisableGrindTimerInfo(true);
}

// The first enable comes before Start, which does these two steps itself; m_startCalled keeps them
// from running twice. Later enables repeat them to pick up changes made while the icon was hidden.
void MissionIconsController::OnEnable() {
    if (m_startCalled) {
        CheckLowRating();
        CheckForMissionCompleteAnimation();
    }
    MessageManagerScript::OnWeaponVehicleUpgradeDone.Subscribe(this, &MissionIconsController::CheckLowRating);
}

// Undoes both subscriptions, so no message reaches a disabled icon. Stopping the coroutines also
// drops a pending completion; the next enable starts the check afresh.
void MissionIconsController::OnDisable() {
    StopAllCoroutines();
    MessageManagerScript::OnWeaponVehicleUpgradeDone.Unsubscribe(this,
                                                                 &MissionIconsController::CheckLowRating);
    MessageManagerScript::RegisterAllMissionsAnimation.Unsubscribe(
        this, &MissionIconsController::CheckForMissionCompleteAnimation);
    m_listeningAllMissions = false;
}

// Refreshes the cooldown text each frame while the flag is on. A missing key or timer manager
// counts as 0 seconds left and ends the countdown.
void MissionIconsController::Update() {
    if (!m_isGrindMissionTimerOn || !m_missionInfo) return;
    const auto key =
        UIManager::GetGrindTimerKey(campaign::SelectedTier(), m_missionInfo->m_requiredVehicleType);
    auto timers = MissionIconTimers();
    const float left = key && timers ? timers->GetTimeRemainingInSeconds(*key) : 0.0f;
    SetGrindTimerText(UIManager::GetFormatedTime(left));
    if (left <= 0.0f) {
        // The flag is lowered first, which also stops further polling from the next frame.
        m_isGrindMissionTimerOn = false;
        EnableDisableGrindTimerInfo(false);
    }
}

// Answers true whenever the comparison cannot be made: no mission, no service, another vehicle
// type or nothing equipped. The icon then keeps its category colours instead of showing a low
// rating.
bool MissionIconsController::CheckTRMatch() const {
    if (!m_missionInfo) return true;
    const auto type = m_missionInfo->m_requiredVehicleType;
    if (type != eVehicleType::LOWALITITUDE && type != eVehicleType::HIGHALTITUDE) return true;
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    if (!gm || !profile || !gm->m_dataWarehouse) return true;
    auto loadout =
        type == eVehicleType::LOWALITITUDE ? profile->EquippedLAVehicle() : profile->EquippedHAVehicle();
    if (!loadout || loadout->VehicleKey.empty()) return true;
    auto vehicle = gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey);
    // Equality passes: a required rating of 50 is met by 50 but not by 49.
    return gm->GetThreatRatingForLoadout(vehicle.get(), true) >= m_missionInfo->m_requiredThreatRating;
}

// Categories not listed keep the colours they already have.
void MissionIconsController::SetMissionIconBGColor() {
    if (!m_missionInfo) return;
    switch (m_missionInfo->m_missionCategory) {
        case eMissionCategory::Boss:
            SetColors(m_missionIconBG.get(), m_bossIconBGColor, m_missionIconGlowBG.get(),
                      m_bossIconGlowBGColor);
            break;
        case eMissionCategory::Mini_Boss:
            SetColors(m_missionIconBG.get(), m_miniBossIconBGColor, m_missionIconGlowBG.get(),
                      m_miniBossIconGlowBGColor);
            break;
        case eMissionCategory::Progression:
        case eMissionCategory::Grind:
        case eMissionCategory::Try_Before_Buy:
        case eMissionCategory::OwnAndPlay:
            SetColors(m_missionIconBG.get(), m_progressionGrindTBBIconBGColor, m_missionIconGlowBG.get(),
                      m_progressionGrindTBBIconGlowBGColor);
            break;
        default:
            break;
    }
}

// Also runs on every weapon or vehicle upgrade message while the icon is enabled, so an upgrade
// can lift the low-rating colours without reopening the map.
void MissionIconsController::CheckLowRating() {
    if (CheckTRMatch())
        SetMissionIconBGColor();
    else
        SetColors(m_missionIconBG.get(), m_bGTRLowColor, m_missionIconGlowBG.get(), m_glowBGTRLowColor);
}

bool MissionIconsController::IsLastPlayed() const {
    auto* profile = campaign::Profile();
    return profile && m_missionInfo && profile->LastPlayedMission() == m_missionInfo->m_key;
}

// Sorts the icon into one of two states. An open mission, or the one just won, goes to the delayed
// routine and keeps its look for now; any other is shown as completed at once. Grind and the
// remaining categories return early and have no completed look.
void MissionIconsController::CheckForMissionCompleteAnimation() {
    if (!m_missionInfo) return;
    const auto c = m_missionInfo->m_missionCategory;
    if (c != eMissionCategory::Progression && c != eMissionCategory::Boss && c != eMissionCategory::Mini_Boss)
        return;
    auto* gm = campaign::Game();
    auto* flags = campaign::Flags();
    // Tests against the mission's own cluster, not the profile's current one.
    const bool open = gm && gm->IsMissionEligibleToDisplay(*m_missionInfo, campaign::SelectedTier(),
                                                           m_missionInfo->m_clusterIndex);
    if (open || (flags && flags->PlayLastMissionAnim() && IsLastPlayed())) {
        StartCoroutine(CompletionRoutine());
        return;
    }
    // The completed look: aircraft hidden, tick at full size and visible, colours greyed. The
    // tick's scale and image are set directly because no animation brings them in on this path.
    EnableDisableAircraftImage(false);
    if (m_missionCompletedTickMark) {
        m_missionCompletedTickMark->transform()->SetLocalScale(engine::Vector3::one());
        if (auto* img = m_missionCompletedTickMark->GetComponent<engine::Image>()) img->SetEnabled(true);
    }
    SetColors(m_missionIconBG.get(), m_bGGreyedOutColor, m_missionIconGlowBG.get(), m_glowBGGreyedOutColor);
}

// The mission is read again after the wait, as it may have changed meanwhile. A boss passes the
// earlier check but plays no check mark here.
engine::Routine MissionIconsController::CompletionRoutine() {
    co_await engine::WaitForSeconds(0.6f);
    const auto c = m_missionInfo ? m_missionInfo->m_missionCategory : eMissionCategory::None;
    if (c == eMissionCategory::Progression || c == eMissionCategory::Mini_Boss)
        MissionVehicleCheckMarkAnimation();
}

// Plays the win animation only when no popup is in the history, the mission is no longer open, the
// replay flag is up and this is the mission last played. Open missions reach this point too and
// leave without a change.
void MissionIconsController::MissionVehicleCheckMarkAnimation() {
    auto* popups = PopupController::Instance();
    if (popups && !popups->popUpHistory.empty()) {
        // Replayed once the last popup has closed.
        if (!m_listeningAllMissions) {
            MessageManagerScript::RegisterAllMissionsAnimation.Subscribe(
                this, &MissionIconsController::CheckForMissionCompleteAnimation);
            m_listeningAllMissions = true;
        }
        return;
    }
    auto* gm = campaign::Game();
    auto* flags = campaign::Flags();
    if (!gm || !m_missionInfo) return;
    const bool open = gm->IsMissionEligibleToDisplay(*m_missionInfo, campaign::SelectedTier(),
                                                     m_missionInfo->m_clusterIndex);
    if (open || !flags || !flags->PlayLastMissionAnim()) return;
    if (!IsLastPlayed()) return;
    // Blocks touches for the length of the replay; the map's sequences release them.
    if (m_uiManagerRef) m_uiManagerRef->EnableDisableNonInteractivePanel(true);
    if (m_vehicleIconAnim) m_vehicleIconAnim->Restart();
}

// Announces the end of the animation for any category, so the map can go on; the extra effect
// belongs to mini-bosses alone.
void MissionIconsController::OnCheckMarkAnimComplete() {
    if (m_missionInfo && m_missionInfo->m_missionCategory == eMissionCategory::Mini_Boss && m_bossCompleteVFX)
        m_bossCompleteVFX->SetActive(true);
    MessageManagerScript::OnProgressionMissionComplete();
}

void MissionIconsController::StartVehicleMovement(float delay) {
    StartCoroutine(VehicleMovement(delay));
}

// Shows the aircraft, lowers it and tweens it up, then opens the icon to interaction. Without a
// vehicle image it stops early and leaves m_EnableInteraction as it was.
engine::Routine MissionIconsController::VehicleMovement(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (!m_vehicleIcon) co_return;
    EnableDisableAircraftImage(true);
    auto* t = m_vehicleIcon->transform();
    // Subtracting the start offset sets the aircraft below its place: from height 0 with an offset
    // of 40 it starts at -40, then rises to m_vehicleIconEndPos in local space.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t))
        rect->SetAnchoredPosition(rect->anchoredPosition() - engine::Vector2(0.0f, m_vehicleIconStartPos));
    auto tween = engine::TweenLocalMove(t, engine::Vector3(0.0f, m_vehicleIconEndPos, 0.0f),
                                        m_vehicleIconMoveUpDuration);
    // The tween may outlast the icon, so its callback holds a Ref and tests it before writing.
    engine::Ref<MissionIconsController> self(this);
    if (tween)
        tween->OnComplete([self] {
            if (self) self->m_EnableInteraction = true;
        });
    else
        m_EnableInteraction = true;
}

void MissionIconsController::EnableDisableAircraftImage(bool on) {
    if (m_vehicleIcon) m_vehicleIcon->gameObject()->SetActive(on);
}

void MissionIconsController::EnableAndScaleMissionIconGO() {
    if (!m_missionIconGO) return;
    m_missionIconGO->transform()->SetLocalScale(engine::Vector3::one());
    m_missionIconGO->SetActive(true);
}

// A request to show counts only while the cooldown runs, so Start can pass true for every icon.
void MissionIconsController::EnableDisableGrindTimerInfo(bool show) {
    if (m_grindTimerInfoContainer) m_grindTimerInfoContainer->SetActive(show && m_isGrindMissionTimerOn);
}

void MissionIconsController::ToggleRippleEffect(bool on) {
    if (on) {
        // A second call would otherwise start another chain of cycles beside the running one.
        if (m_rippleIsOn) return;
        m_rippleIsOn = true;
        RippleCycle();
        return;
    }
    // Lowering the flag makes a cycle that still arrives return at once, and CancelInvoke drops
    // the one already scheduled.
    m_rippleIsOn = false;
    if (m_selectedMissionRippleGO) m_selectedMissionRippleGO->SetActive(false);
    CancelInvoke("RippleCycle");
}

// Restarts the ripple's animations and schedules itself again after m_rippleEffectDelayTime, so
// the chain runs until the flag is lowered.
void MissionIconsController::RippleCycle() {
    if (!m_rippleIsOn) return;
    if (m_selectedMissionRippleGO) {
        m_selectedMissionRippleGO->SetActive(true);
        for (auto* anim : m_selectedMissionRippleGO->GetComponentsInChildren<engine::TweenAnimation>(true))
            anim->Restart();
    }
    Invoke("RippleCycle", m_rippleEffectDelayTime);
}

void MissionIconsController::SetGrindTimerText(const std::string& text) {
    if (m_grindTimerText) m_grindTimerText->SetText(text);
}

// Needs both the UIManager and the mission, otherwise the icon keeps its current sprites. The
// class icon and the category icon are set independently, and either image may be absent.
void MissionIconsController::SetMissionIcon() {
    auto* ui = m_uiManagerRef.get();
    if (!ui || !m_missionInfo) return;
    const auto& mission = *m_missionInfo;
    if (m_vehicleIcon) {
        auto* classIcon = ui->GetVehicleClassIcon(mission.m_requiredVehicleType);
        // A vehicle type without a class icon clears the sprite, so no earlier one lingers.
        m_vehicleIcon->sprite = classIcon ? classIcon->sprite : engine::Ref<engine::Sprite>();
        m_vehicleIcon->SetNativeSize();
    }
    if (!m_missionIcon) return;
    // These defaults hold unless a branch below replaces them. A Try_Before_Buy mission that names
    // a weapon takes that weapon's group and keeps tier 1; any other mission takes the selected
    // tier and keeps group None.
    auto group = UIManager::Group::None;
    int tier = 1;
    if (mission.m_missionCategory == eMissionCategory::Try_Before_Buy && !mission.m_weaponsToTry.empty()) {
        auto* gm = campaign::Game();
        auto weapon = gm && gm->m_dataWarehouse
                          ? gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(mission.m_weaponsToTry)
                          : nullptr;
        if (weapon) group = weapon->m_myType;
    } else if (auto* gm = campaign::Game()) {
        tier = gm->m_currentSeledtedTier;
    }
    m_missionIcon->sprite = ui->GetIconByMissionCategory(mission.m_missionCategory, group, tier);
    // Sized after the sprite is chosen, with the same category and group, so picture and
    // dimensions agree.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_missionIcon->transform()))
        rect->SetSizeDelta(ui->GetDimensionsForMissionIcon(mission.m_missionCategory, group));
}
