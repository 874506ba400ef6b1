/*
 * Builds the campaign map for the selected tier and drives choosing, zooming and focusing on its
 * mission icons. Showing the screen advances the tutorial, then a frame later fills the mission
 * lists and makes one icon per mission, named after the mission key. A tap on an icon zooms in and
 * opens the briefing, and MapZoomOut undoes that. Focus set from code goes through the same
 * toggles, with m_disableMapZoomOnStart held true meanwhile so that the handler stops before the
 * zoom. Game flags for pending unlocks and animations decide which missions are listed and how
 * their icons first appear.
 */
#include "campaign/MapScreenUIController.h"

#include <algorithm>
#include <cstdio>

#include "campaign/CampaignDetailsScreen.h"
#include "campaign/CampaignServices.h"
#include "campaign/MapScreen.h"
#include "campaign/MissionIconsController.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "hud/placement/AttachToParentScript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "missions/MissionDataManager.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "store/offers/OfferManager.h"

ENGINE_COMPONENT(MapScreenUIController) {
    using M = MapScreenUIController;
    type.Base<BaseUIController>();
    type.Field("m_templateBtnMission", &M::m_templateBtnMission);
    type.Field("m_contentToMooveForZoom", &M::m_contentToMooveForZoom);
    type.Field("m_contentToScaleForZoom", &M::m_contentToScaleForZoom);
    type.Field("m_mapZoomOutBtn", &M::m_mapZoomOutBtn);
    type.Field("m_gradientParent", &M::m_gradientParent);
    type.Field("m_gradientParentTobeEnabledOnZoom", &M::m_gradientParentTobeEnabledOnZoom);
    type.Field("m_zoomSpeed", &M::m_zoomSpeed);
    type.Field("m_zZoomVal", &M::m_zZoomVal);
    type.Field("m_zoomOutForCenterPoistionOffSet", &M::m_zoomOutForCenterPoistionOffSet);
    type.Field("m_zoomOutForLeftPoistionOffSet", &M::m_zoomOutForLeftPoistionOffSet);
    type.Field("m_zoomOutForTopPoistionOffSet", &M::m_zoomOutForTopPoistionOffSet);
    type.Field("m_timeToWait", &M::m_timeToWait);
    type.Field("m_timeBetweenMissionPop", &M::m_timeBetweenMissionPop);
    type.Field("m_timeToWaitForNextBoss", &M::m_timeToWaitForNextBoss);
    type.Field("m_timeToWaitForNewTierPopUp", &M::m_timeToWaitForNewTierPopUp);
    type.Field("m_clusterIntro", &M::m_clusterIntro);
    type.Field("m_txtClusterIntroOutro", &M::m_txtClusterIntroOutro);
    type.Field("m_pveRewarder", &M::m_pveRewarder);
    type.Field("m_pvpRewarder", &M::m_pvpRewarder);
    type.Field("ActiveConsumableColor", &M::ActiveConsumableColor);
    type.Field("PassiveConsumableColor", &M::PassiveConsumableColor);
    type.Method("MapZoomOut", &M::MapZoomOut);
    type.Method("OnVideoClick", &M::OnVideoClick);
    type.Method("OnRewardDone", &M::OnRewardDone);
    type.Method("SinglePlayerClickFromPvp", &M::SinglePlayerClickFromPvp);
}

namespace {

using TS = TutorialManager::TutorialState;

// A null object gives (0, 0), so an icon whose anchor is missing lands at the origin instead of
// failing. UI objects use their anchored position, others the x and y of their local position.
engine::Vector2 AnchoredXY(engine::GameObject* go) {
    if (!go) return {};
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) return rect->anchoredPosition();
    const auto p = go->transform()->localPosition();
    return {p.x, p.y};
}

// Passes null through, so the result of FindIcon can be handed over unchecked.
engine::Toggle* ToggleOf(engine::GameObject* icon) {
    return icon ? icon->GetComponent<engine::Toggle>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Creation, showing and hiding.

void MapScreenUIController::Awake() {
    RepairTutorialMissions();
    ListenTo(m_pveRewarder.get(), &MapScreenUIController::OnPVERewardAvaliabilty);
    ListenTo(m_pvpRewarder.get(), &MapScreenUIController::OnPVPRewardAvaliabilty);
}

// Puts the saved progress back in step with the tutorial when it stands at a return to the map. In
// S4_GO_TO_MAPSCREEN, for instance, the cluster becomes 2 and ftue_3 and ftue_2 count as not
// completed, while ftue_1 stays. TutorialStepsOnShow moves on from these same states, so the
// repair has to run first.
void MapScreenUIController::RepairTutorialMissions() {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    if (!campaign::Tutorial() || !gm || !profile) return;
    std::vector<std::string> removed;
    switch (campaign::TutorialState()) {
        case TS::S3_GO_TO_MAPSCREEN:
            profile->SetCurrentClusterIndex(1);
            removed = {"ftue_3", "ftue_2", "ftue_1"};
            break;
        case TS::S4_GO_TO_MAPSCREEN:
            profile->SetCurrentClusterIndex(2);
            removed = {"ftue_3", "ftue_2"};
            break;
        case TS::S5_GO_TO_MAPSCREEN:
            profile->SetCurrentClusterIndex(3);
            removed = {"ftue_3"};
            break;
        default:
            return;
    }
    for (const auto& key : removed) gm->RemoveFromCompletedMissions(key, 1);
}

// Puts the map back to its zoomed-out state and starts the routines of this showing. The two
// subscriptions made here are undone in OnDisable; a new one needs its counterpart there, or it
// would pile up with each showing.
void MapScreenUIController::OnEnable() {
    auto* flags = campaign::Flags();
    auto* popups = PopupController::Instance();
    if (flags && flags->LowQualityWarning()) {
        // Cleared before the popup opens, so one request gives one warning, even if there is no
        // popup controller.
        flags->SetLowQualityWarning(false);
        if (popups) popups->ActivatePopup(PopupNames::LOWQUALITYWARNING_POPUP, nullptr, SlideFrom::RIGHTSIDE);
    }
    m_isMapScreen = true;
    MessageManagerScript::RegisterProgressionMissionComplete.Subscribe(
        this, &MapScreenUIController::OnProgressionMissionComplete);
    MessageManagerScript::TierUnlockedIntroComplete.Subscribe(
        this, &MapScreenUIController::OnTierUnlockPopUpComplete);
    if (flags) flags->SetMapScreenVisits(flags->MapScreenVisits() + 1);
    StartCoroutine(ReportMissionOutcomeRoutine());
    BaseUIController::OnEnable();
    m_isZoomedIn = false;
    if (m_gradientParent) m_gradientParent->SetActive(true);
    SetGradientWhenZoomOut();
    StartCoroutine(PopulateMapRoutine());
    // The offer is checked just after a win, and the selected mission must be present because its
    // key is read.
    if (auto* gm = GlobalManager::Get(); gm && gm->m_OfferMgr && gm->m_displayOTO && gm->m_playerProfile &&
                                         gm->m_playerProfile->LastMissionResult() == "WIN" &&
                                         gm->m_CurrentSelectedMission)
        gm->m_OfferMgr->CheckIfOneTimeOfferIsValid(gm->m_CurrentSelectedMission->m_key);
    if (auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>())
        ui->IsLevelUp();
    // Runs within this call, while PopulateMapRoutine is still waiting for its frame, so the map
    // is filled according to the tutorial state reached here.
    if (campaign::Tutorial()) TutorialStepsOnShow();
    StartCoroutine(CheckForNewTierPopUp());
}

void MapScreenUIController::OnDisable() {
    m_isMapScreen = false;
    MessageManagerScript::RegisterProgressionMissionComplete.Unsubscribe(
        this, &MapScreenUIController::OnProgressionMissionComplete);
    MessageManagerScript::TierUnlockedIntroComplete.Unsubscribe(
        this, &MapScreenUIController::OnTierUnlockPopUpComplete);
    // The next showing rebuilds the tier; icons kept meanwhile would still answer their toggles.
    for (auto& icon : m_instantiatedMissions)
        if (icon) engine::Object::Destroy(icon.get());
    m_instantiatedMissions.clear();
}

// Moves the tutorial on when the map appears. The steps depend on their order: each may change the
// state or a profile flag that a later one reads, which is why the state is asked for again
// further down.
void MapScreenUIController::TutorialStepsOnShow() {
    auto* tutorial = campaign::Tutorial();
    auto* profile = campaign::Profile();
    auto* flags = campaign::Flags();
    if (!tutorial || !profile) return;
    auto data = profile->PlayerData();
    // A player who has reached PVE_ENDS before but not yet visited the base is sent back to that
    // state; the read below then sees PVE_ENDS.
    if (data && !data->m_isBaseVisited && tutorial->GetStateVisits(TS::PVE_ENDS) >= 1)
        tutorial->GoToState(TS::PVE_ENDS, false, false);
    const auto state = campaign::TutorialState();
    // Turns the pending tier 1 popup into a new-tier unlock. PopulateMissionsForTier and
    // InstantiateOnScreen both hold back their usual focus and icon set-up while that flag is set.
    if ((state == TS::S5_REWARDS_5 || state == TS::PVE_ENDS) && flags && flags->Tier1UnlockedPopUp())
        flags->SetNewTierUnlocked(true);
    if (state == TS::S3_GO_TO_MAPSCREEN || state == TS::S4_GO_TO_MAPSCREEN ||
        state == TS::S5_GO_TO_MAPSCREEN || state == TS::S4_REWARD_4) {
        // Tops up an owned entry that has run out, from 0 to 1. A player with no such entry gets
        // nothing here, since the loop covers owned consumables only.
        if (state == TS::S4_GO_TO_MAPSCREEN)
            for (auto& c : profile->OwnedConsumables())
                if (c.m_consumableType == TypeInfoScript::ConsumableType::LA_MISSILESTRIKE &&
                    c.m_consumableCount < 1)
                    profile->AddConsumables(TypeInfoScript::ConsumableType::LA_MISSILESTRIKE, 1);
        tutorial->SetNextState();
    }
    // Checked this late on purpose of order: the state above advances without player data, while
    // the steps below write to it.
    if (!data) return;
    if (campaign::TutorialState() == TS::S6_REWARD_6) {
        data->m_isPvpFtueVisited = true;
        profile->SavePlayerFTUEState();
    }
    // Both visits are needed, in either order. The PvP flag may have been set a few lines above,
    // so the tutorial can finish in the same showing; the result is saved before the state change
    // and the upload.
    if (data->m_isPvpFtueVisited && data->m_isBaseVisited) {
        data->m_tutorialCompleted = true;
        profile->SavePlayerFTUEState();
        tutorial->GoToState(TS::TUTORIAL_COMPLETED, false, true);
        AsyncController::Instance().UpdatePlayerGameData();
    }
}

// Undoes what ZoomedInOverlayRoutine did to the overlay: it returns under this controller as the
// last sibling, at scale 1 and hidden, ready for the next zoom.
void MapScreenUIController::ResetZoomedInOverlay() {
    auto* overlay = m_gradientParentTobeEnabledOnZoom.get();
    if (!overlay) return;
    overlay->transform()->SetParent(transform(), true);
    overlay->transform()->SetAsLastSibling();
    overlay->transform()->SetLocalScale(engine::Vector3::one());
    overlay->SetActive(false);
}

engine::Routine MapScreenUIController::PopulateMapRoutine() {
    // The wait lets the rest of OnEnable finish first, the tutorial steps included.
    co_await engine::NextFrame{};
    if (m_contentToScaleForZoom) m_contentToScaleForZoom->transform()->SetLocalScale(engine::Vector3::one());
    if (m_mapZoomOutBtn) m_mapZoomOutBtn->SetActive(false);
    PopulateMissionsForTier(campaign::SelectedTier());
    auto* gm = campaign::Game();
    if (gm && gm->m_skipFtue) {
        OnTierUnlockPopUpComplete();
        // Cleared after populating, because GetElligibleMissionsByType reads the flag to choose
        // which cluster to show.
        gm->m_skipFtue = false;
    }
}

// Serves a single tutorial step: in S3_MAPSCREEN_MSG_1, once the message has finished typing, a
// release anywhere selects the first mission. It needs m_firstFtueMission, which
// SetCurrentFocusedMission fills in.
void MapScreenUIController::Update() {
    auto* tutorial = campaign::Tutorial();
    if (!tutorial || !m_isMapScreen || campaign::TutorialState() != TS::S3_MAPSCREEN_MSG_1 ||
        tutorial->m_IsTyping || !m_firstFtueMission)
        return;
    // On a touch screen the finger is the pointer: its lift counts as the mouse button's release.
    const bool touchLifted =
        engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
    const bool released =
        touchLifted || engine::Input::GetMouseButtonUp(0) || engine::Input::GetButtonUp("Submit");
    if (!released) return;
    // The toggle goes on before the state advances. The click handler returns early in
    // S3_MAPSCREEN_MSG_1, so this lights the icon without zooming; in the other order the handler
    // could take it for a real tap and open the briefing.
    if (auto* toggle = ToggleOf(m_firstFtueMission.get())) toggle->SetIsOn(true);
    tutorial->SetNextState();
}

// ---------------------------------------------------------------------------------------------------------
// Populating a tier.

void MapScreenUIController::PopulateMissionsForTier(int tierIndex) {
    // Rebuilds the icons of one tier and then picks the focus. For a locked tier it returns before
    // touching anything, so the icons already on the map stay.
    auto* profile = campaign::Profile();
    auto* flags = campaign::Flags();
    if (!profile || !profile->IsTierUnlockedForPlayer(tierIndex)) return;
    // Removed at once, not deferred as in OnDisable, because the new icons are made within this
    // same call.
    for (auto& icon : m_instantiatedMissions)
        if (icon) engine::Object::DestroyImmediate(icon.get());
    m_instantiatedMissions.clear();
    const int cluster = profile->GetCurrentClusterForTier(tierIndex);
    GetElligibleMissionsByType(tierIndex, cluster);
    for (const auto& m : m_clusterProgressionMissions) InstantiateOnScreen(m);
    // Also true when there is no tutorial service. Until this point in the tutorial the map shows
    // progression missions alone.
    const bool pastTutorial = campaign::TutorialAtLeast(TS::S5_REWARDS_5);
    if (pastTutorial) {
        for (const auto& m : m_tierMiniBossMissions) InstantiateOnScreen(m);
        for (const auto& m : m_tierBossMission) InstantiateOnScreen(m);
        // Tier 1 offers grind and try-before-buy missions from level 4 on: level 3 gets none,
        // level 4 gets them, and tier 2 has them at any level.
        if (tierIndex > 1 || campaign::PlayerLevel() > 3) {
            InstantiateGrindMissions(tierIndex);
            for (const auto& m : m_tierTryBeforeBuyMission) InstantiateOnScreen(m);
        }
        LogIcons(tierIndex);
        // Done ahead of the unlock check below, so above level 3 a focus is set even when that
        // check ends the method.
        if (campaign::PlayerLevel() > 3) SetCurrentFocusedMission();
        if (flags && (flags->Tier1UnlockedPopUp() || flags->NewTierUnlocked())) return;
        const std::string last = profile->LastPlayedMission();
        // With the last mission's animation pending, the map moves to that mission instead of the
        // next one, provided it was a progression or mini-boss mission.
        if (!last.empty() && flags && flags->PlayLastMissionAnim()) {
            const auto c = LastPlayedCategory();
            if (c == eMissionCategory::Progression || c == eMissionCategory::Mini_Boss) {
                ForceFocusOnMission(last);
                return;
            }
        }
    } else {
        LogIcons(tierIndex);
    }
    SetCurrentFocusedMission();
}

void MapScreenUIController::LogIcons(int tier) const {
    std::string names;
    for (const auto& icon : m_instantiatedMissions)
        if (icon) names += (names.empty() ? "" : ", ") + icon->name();
    engine::Debug::Log("campaign map: tier " + std::to_string(tier) + ": " + names);
}

// None covers a missing service as well as a key that finds no mission, so callers can compare the
// result directly.
eMissionCategory MapScreenUIController::LastPlayedCategory() const {
    auto* profile = campaign::Profile();
    auto* missions = campaign::Missions();
    if (!profile || !missions) return eMissionCategory::None;
    auto m = missions->GetMissionForKey(profile->LastPlayedMission());
    return m ? m->m_missionCategory : eMissionCategory::None;
}

// Fills the mission lists that PopulateMissionsForTier turns into icons. They are members because
// SetCurrentFocusedMission reads the boss lists again afterwards.
void MapScreenUIController::GetElligibleMissionsByType(int tier, int cluster) {
    auto* gm = campaign::Game();
    auto* flags = campaign::Flags();
    auto* missions = campaign::Missions();
    auto* profile = campaign::Profile();
    if (!gm || !missions || !profile) return;
    const bool anim = flags && flags->PlayLastMissionAnim();
    const bool tierFlags = flags && (flags->NewTierUnlocked() || flags->Tier1UnlockedPopUp());
    int shownCluster = cluster;
    if (flags && flags->NewClusterUnlocked() && !tierFlags && campaign::TutorialAtLeast(TS::S5_REWARDS_5)) {
        // While a new cluster waits to be revealed, the one before it is shown. Normally cluster 3
        // shows 2, and cluster 1 stays 1 as it is below the least value of 2. With m_skipFtue the
        // least is 5, so cluster 4 stays 4 and 5 shows 4.
        const int least = gm->m_skipFtue ? 5 : 2;
        shownCluster = cluster >= least ? cluster - 1 : cluster;
        engine::Debug::Log("cluster index " + std::to_string(shownCluster));
    }
    // Only the progression list uses the shown cluster. Grind missions and the eligibility checks
    // below keep the player's real one, and try-before-buy, mini-boss and boss missions are looked
    // up with cluster 0.
    m_clusterProgressionMissions =
        missions->GetMissionsForCategory(eMissionCategory::Progression, tier, shownCluster);
    m_tierGrindMissions = missions->GetMissionsForCategory(eMissionCategory::Grind, tier, cluster);
    m_tierTryBeforeBuyMission = missions->GetMissionsForCategory(eMissionCategory::Try_Before_Buy, tier, 0);
    const auto lastCategory = LastPlayedCategory();
    const std::string last = profile->LastPlayedMission();
    m_tierMiniBossMissions.clear();
    // A mini-boss just played is listed without an eligibility check, and alone, so its icon is
    // there for the pending animation even if finishing it made it ineligible.
    if (anim && lastCategory == eMissionCategory::Mini_Boss && !tierFlags) {
        if (auto m = missions->GetMissionForKey(last)) m_tierMiniBossMissions.push_back(m);
    } else {
        for (const auto& m : missions->GetMissionsForCategory(eMissionCategory::Mini_Boss, tier, 0))
            if (m && gm->IsMissionEligibleToDisplay(*m, tier, cluster)) m_tierMiniBossMissions.push_back(m);
    }
    // When this holds, the boss list stays as the previous call left it, which is why it is
    // cleared inside the branch and not up front like the mini-boss list. A last played
    // progression mission, for example, leads to a refill.
    const bool keepBoss =
        (last.empty() || lastCategory == eMissionCategory::Mini_Boss) && (anim || tierFlags);
    if (!keepBoss) {
        engine::Debug::Log("boss");
        m_tierBossMission.clear();
        for (const auto& m : missions->GetMissionsForCategory(eMissionCategory::Boss, tier, 0))
            if (m && gm->IsMissionEligibleToDisplay(*m, tier, cluster)) m_tierBossMission.push_back(m);
    }
}

// Shows at most one grind mission for each of the two vehicle types, moving on to the one after
// the last played. The last played key is kept per type in the player's tier data, so the two
// rotations are independent.
void MapScreenUIController::InstantiateGrindMissions(int tier) {
    auto* profile = campaign::Profile();
    auto progress = profile ? profile->GetTierDataOfPlayer(tier) : nullptr;
    instantiatedGrindMissions.clear();
    for (const auto type : {eVehicleType::HIGHALTITUDE, eVehicleType::LOWALITITUDE}) {
        MissionList list;
        for (const auto& m : m_tierGrindMissions)
            if (m && m->m_requiredVehicleType == type) list.push_back(m);
        if (list.empty()) continue;
        const std::string last = progress
                                     ? (type == eVehicleType::HIGHALTITUDE ? progress->m_lastPlayerGrindHA
                                                                           : progress->m_lastPlayerGrindLA)
                                     : "";
        std::shared_ptr<MissionData> next;
        if (last.empty()) {
            next = list.front();
        } else {
            // The modulo wraps the rotation: in a list of three, a last played index of 1 gives 2,
            // and index 2 gives (2 + 1) % 3 = 0, the first again.
            for (std::size_t k = 0; k < list.size(); ++k)
                if (list[k]->m_key == last) next = list[(k + 1) % list.size()];
        }
        // A last played key that is no longer in the list leaves next empty, and this type gets no
        // icon.
        if (!next) continue;
        instantiatedGrindMissions.push_back(next);
        InstantiateOnScreen(next);
    }
    if (!instantiatedGrindMissions.empty()) {
        // The result is used directly as an index, so the upper bound has to be exclusive: two
        // missions must give 0 or 1. The chosen key is what SetCurrentFocusedMission falls back on
        // when nothing else can be focused.
        const int pick = engine::Random::Range(0, static_cast<int>(instantiatedGrindMissions.size()));
        m_randomHALAGrindKey = instantiatedGrindMissions[static_cast<std::size_t>(pick)]->m_key;
    }
}

// Finds the scene object that marks the mission's place, by name. Null means no name or no such
// object; AnchoredXY and MapMoveToPosition both accept it.
engine::GameObject* MapScreenUIController::Anchor(const MissionData& mission) const {
    return mission.m_spawnPositionGOName.empty() ? nullptr
                                                 : engine::GameObject::Find(mission.m_spawnPositionGOName);
}

// Creates, places and wires one icon, then sets its starting look. That look depends on what is
// still to be animated: an icon with a reveal to come starts at scale 0, others at full size.
void MapScreenUIController::InstantiateOnScreen(const std::shared_ptr<MissionData>& mission) {
    auto* gm = campaign::Game();
    auto* missions = campaign::Missions();
    auto* flags = campaign::Flags();
    if (!mission || !gm || !missions || !m_templateBtnMission) return;
    const int tier = missions->GetTierIndexForMission(mission->m_key);
    // Judged against the mission's own cluster, not the player's current one.
    const bool eligible = gm->IsMissionEligibleToDisplay(*mission, tier, mission->m_clusterIndex);
    auto* icon = engine::Instantiate(m_templateBtnMission.get());
    if (!icon) return;
    const auto at = AnchoredXY(Anchor(*mission));
    if (!Anchor(*mission)) engine::Debug::LogWarning("no map anchor named " + mission->m_spawnPositionGOName);
    // Filled in before the icon is activated below, so the component already has its position by
    // then.
    if (auto* attach = icon->GetComponent<AttachToParentScript>()) {
        attach->m_DefineLocalPosition = true;
        attach->m_OverrideLocalPosition = engine::Vector3(at.x, at.y, 0.0f);
    }
    // The name is the icon's identity: FindIcon and ShowHideOtherIcons compare it with mission
    // keys, so renaming an icon would break focusing and hiding.
    icon->SetName(mission->m_key);
    m_instantiatedMissions.emplace_back(icon);
    icon->SetActive(true);
    if (auto* toggle = ToggleOf(icon)) {
        // The handler can outlive the controller or the icon, so both are held as references and
        // tested when it fires. The mission is captured as a shared pointer and stays alive with
        // the listener.
        toggle->onValueChanged.AddListener([self = engine::Ref<MapScreenUIController>(this),
                                            ref = engine::Ref<engine::GameObject>(icon), mission](bool on) {
            if (self && ref) self->OnMissionIconButtonClicked(ref.get(), mission, on);
        });
        // An ineligible boss, mini-boss or progression mission is still shown but cannot be
        // tapped. Grind and try-before-buy icons stay tappable regardless.
        if (!eligible && mission->m_missionCategory != eMissionCategory::Grind &&
            mission->m_missionCategory != eMissionCategory::Try_Before_Buy)
            toggle->SetInteractable(false);
    }
    auto* controller = Controller(icon);
    if (!controller) return;
    controller->m_uiManagerRef =
        m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    // MapZoomOut reads the mission from here to find its way back to the icon's anchor.
    controller->m_missionInfo = mission;
    if (!campaign::TutorialAtLeast(TS::S5_REWARDS_5)) {
        // During the early tutorial the icon pops in at once and the unlock flags below play no
        // part.
        StartAnimation(0.0f, icon, "PopIn");
        controller->StartVehicleMovement(m_timeBetweenMissionPop);
        return;
    }
    // With a tier unlock pending the icon keeps the template's look, and none of the scaling below
    // applies.
    if (flags && (flags->NewTierUnlocked() || flags->Tier1UnlockedPopUp())) return;
    auto* picture = controller->m_missionIconGO.get();
    auto scale = [picture](float s) {
        if (picture) picture->transform()->SetLocalScale(engine::Vector3(s, s, s));
    };
    const bool anim = flags && flags->PlayLastMissionAnim();
    switch (mission->m_missionCategory) {
        case eMissionCategory::Boss:
        case eMissionCategory::Mini_Boss:
            // With no animation pending and a pop-in due, the picture starts at scale 0 without
            // its aircraft. A pending animation makes it full size, still without the aircraft if
            // the pop-in is due; with no pop-in due, picture and aircraft both show.
            if (!anim && m_PlayPopInMiniBossUnlock) {
                scale(0.0f);
                controller->EnableDisableAircraftImage(false);
            } else {
                engine::Debug::Log(std::string("mini boss direct 1 ") + (anim ? "True" : "False"));
                scale(1.0f);
                controller->EnableDisableAircraftImage(!m_PlayPopInMiniBossUnlock);
            }
            break;
        case eMissionCategory::Progression:
            if (flags && flags->NewClusterUnlocked()) {
                auto* profile = campaign::Profile();
                const int current = profile ? profile->GetCurrentClusterForTier(campaign::SelectedTier()) : 0;
                // Missions of the newly unlocked cluster start invisible and the older ones stay
                // in view. With current cluster 3, a mission of cluster 2 gets scale 1 and one of
                // cluster 3 gets 0.
                scale(mission->m_clusterIndex == current ? 0.0f : 1.0f);
            } else if (m_PlayPopInOnNoClusterUnlock) {
                scale(0.0f);
            } else {
                controller->EnableAndScaleMissionIconGO();
                controller->EnableDisableAircraftImage(true);
            }
            break;
        default:
            controller->EnableAndScaleMissionIconGO();
            controller->EnableDisableAircraftImage(true);
            break;
    }
}

MissionIconsController* MapScreenUIController::Controller(engine::GameObject* icon) const {
    return icon ? icon->GetComponent<MissionIconsController>() : nullptr;
}

// Searches the icons of the current tier only; null tells the caller that the mission is not on
// the map.
engine::GameObject* MapScreenUIController::FindIcon(const std::string& key) const {
    for (const auto& icon : m_instantiatedMissions)
        if (icon && icon->name() == key) return icon.get();
    return nullptr;
}

// Wraps the icon in a reference so that the coroutine can notice if it is destroyed during the
// delay.
void MapScreenUIController::StartAnimation(float delay, engine::GameObject* icon, std::string id,
                                           std::function<void()> onDone) {
    StartCoroutine(
        DelayedTween(delay, engine::Ref<engine::GameObject>(icon), std::move(id), std::move(onDone)));
}

// Restarts the icon's tweens with the given id, then calls onDone when they have ended. The
// parameters are taken by value because the coroutine runs on after its caller has returned and
// must own them.
engine::Routine MapScreenUIController::DelayedTween(float delay, engine::Ref<engine::GameObject> icon,
                                                    std::string id, std::function<void()> onDone) {
    if (delay > 0.0f) co_await engine::WaitForSeconds(delay);
    // Here onDone is not called. If the icon is destroyed later, while its tween plays, the loop
    // below ends and onDone does run.
    if (!icon) co_return;  // destroyed while waiting
    bool played = false;
    // Several tweens may share an id, so all matches are restarted, including those found on child
    // objects.
    for (auto* anim : icon->GetComponentsInChildren<engine::TweenAnimation>(true))
        if (anim->id == id) {
            anim->Restart();
            played = true;
        }
    if (played) {
        char at[32];
        std::snprintf(at, sizeof at, " at %.3f s", static_cast<double>(engine::Time::time()));
        engine::Debug::Log("campaign map: " + icon->name() + " " + id + at);
    }
    // Without a callback there is nothing to wait for. With one but no matching tween, the loop is
    // skipped and onDone runs straight away.
    if (!onDone) co_return;
    // The end of the tween is awaited frame by frame: its completion callback belongs to the template.
    while (played && icon) {
        bool running = false;
        for (auto* anim : icon->GetComponentsInChildren<engine::TweenAnimation>(true))
            if (anim->id == id && anim->tween && anim->tween->IsActive() && !anim->tween->IsComplete())
                running = true;
        if (!running) break;
        co_await engine::NextFrame{};
    }
    onDone();
}

// ---------------------------------------------------------------------------------------------------------
// Choosing, zoom and pan.

void MapScreenUIController::OnMissionIconButtonClicked(engine::GameObject* icon,
                                                       std::shared_ptr<MissionData> mission, bool isOn) {
    // Receives both real taps and toggles set from code, for switching on as well as off. The
    // early returns sort these out, and what is left at the end is a player's choice that zooms in
    // and opens the briefing.
    auto* controller = Controller(icon);
    // Placed before the guards, so the ripple follows the toggle even when the tap itself is
    // ignored.
    if (controller) controller->ToggleRippleEffect(isOn);
    if (controller && !controller->m_EnableInteraction) return;
    const auto state = campaign::TutorialState();
    // In this step the selection comes from Update, which advances the tutorial itself; going
    // further here would open the briefing too early.
    if (campaign::Tutorial() && state == TS::S3_MAPSCREEN_MSG_1) return;
    if (!isOn) {
        if (controller) controller->EnableDisableGrindTimerInfo(true);
        return;
    }
    // This stands before the zoom check, so a focus set from code also moves the tutorial on in
    // these states.
    if (auto* tutorial = campaign::Tutorial();
        tutorial && (state == TS::S3_MAPSCREEN_MSG_2 || state == TS::S4_MAPSCREEN_MSG_1 ||
                     state == TS::S5_MAPSCREEN_MSG_1))
        tutorial->SetNextState();
    // Remembered for a focus without zoom as well.
    m_currentSelectedMissionIcon = icon;
    // A focus set from code ends here: the icon is lit and remembered, but no mission is selected
    // and no briefing opened.
    if (m_disableMapZoomOnStart) {
        engine::Debug::Log("campaign map: focus on " + (mission ? mission->m_key : std::string()));
        return;
    }
    engine::Debug::Log("campaign map: " + (mission ? mission->m_key : std::string()) + " chosen");
    m_isZoomedIn = true;
    if (controller) controller->EnableDisableGrindTimerInfo(false);
    auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    // Comes before MapZoomIn and ShowHideOtherIcons, since the vault check in the first and the
    // name comparison in the second work from the game manager's selected mission.
    if (ui) ui->SetCurrentSelectedMission(mission);
    MapZoomIn(mission ? Anchor(*mission) : nullptr);
    if (auto* container = dynamic_cast<MapScreen*>(ParentManager.get()))
        container->GoTo(MenuScreenNames::CampaignDetailsScreen);
    ShowHideOtherIcons(false);
    if (ui)
        if (auto* brief = dynamic_cast<CampaignDetailsScreen*>(ui->m_campaignDetailsScreenRef.get());
            brief && brief->m_rightPanelAnim)
            brief->m_rightPanelAnim->RestartById("In");
    if (m_gradientParent) m_gradientParent->SetActive(false);
    StartCoroutine(ZoomedInOverlayRoutine());
}

// Scales and pans the map over the same duration, m_zoomSpeed, so the two movements end together.
// It finishes with the vault check for the mission just selected.
void MapScreenUIController::MapZoomIn(engine::GameObject* target) {
    if (m_contentToScaleForZoom)
        engine::TweenScale(m_contentToScaleForZoom->transform(),
                           engine::Vector3(m_zZoomVal, m_zZoomVal, 0.0f), m_zoomSpeed);
    MapMoveToPosition(target, m_zoomOutForLeftPoistionOffSet, m_zoomOutForTopPoistionOffSet);
    if (m_mapZoomOutBtn) {
        m_mapZoomOutBtn->SetActive(true);
        const auto state = campaign::TutorialState();
        // In these tutorial steps the zoom-out button is visible but disabled, which keeps the
        // player in the briefing.
        const bool locked =
            campaign::Tutorial() && (state == TS::S3_GO_TO_MISSION || state == TS::S4_MAPSCREEN_MSG_1_HIDE ||
                                     state == TS::S5_LOADOUT_ARROW || state == TS::PVP_LEVEL_1);
        if (auto* button = m_mapZoomOutBtn->GetComponent<engine::Selectable>())
            button->SetInteractable(!locked);
    }
    InvokeVaultLimitReachedPopUp();
}

// Moves the content, not a camera, so the anchor's position is subtracted. An anchor at (300,
// -120) with offsets 50 and 0 puts the content at (-250, 120). The target is absolute, so repeated
// calls do not add up.
void MapScreenUIController::MapMoveToPosition(engine::GameObject* target, float xOffset, float yOffset) {
    if (!target || !m_contentToMooveForZoom) return;
    const auto at = AnchoredXY(target);
    engine::TweenLocalMove(m_contentToMooveForZoom->transform(),
                           engine::Vector3(xOffset - at.x, yOffset - at.y, 0.0f), m_zoomSpeed);
}

engine::Routine MapScreenUIController::ZoomedInOverlayRoutine() {
    co_await engine::WaitForSeconds(m_timeToWait);
    auto* overlay = m_gradientParentTobeEnabledOnZoom.get();
    // The player may have zoomed out during the wait; without this test the overlay would appear
    // over the full map.
    if (!m_isZoomedIn || !overlay) co_return;
    overlay->SetActive(true);
    for (int i = 0; i < overlay->transform()->childCount(); ++i) {
        auto* child = overlay->transform()->GetChild(i)->gameObject();
        child->SetActive(true);
        for (auto* anim : child->GetComponents<engine::TweenAnimation>()) anim->Restart();
    }
    if (m_contentToMooveForZoom) {
        // Keeping the world position avoids a jump when the overlay changes parent. From here it
        // moves with the map content.
        overlay->transform()->SetParent(m_contentToMooveForZoom->transform(), true);
        overlay->transform()->SetSiblingIndex(1);
    }
    // The inverse of the zoom factor, so a zoom of 2 gives 0.5. A zoom of 0 falls back to 1
    // instead of dividing by zero.
    const float s = m_zZoomVal != 0.0f ? 1.0f / m_zZoomVal : 1.0f;
    overlay->transform()->SetLocalScale(engine::Vector3(s, s, 1.0f));
}

// Warns the player before a mission whose intel reward would not fit in the vault. The capacity
// comes from the player's economy upgrade and the reward from the mission, or from the UI manager
// for try-before-buy missions.
void MapScreenUIController::InvokeVaultLimitReachedPopUp() {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    if (!mission || !profile || !ui || !gm->m_dataWarehouse) return;
    // The pricing entry's amounts, not the catalogue's raw reward.
    const int intel = mission->MissionReward().CurrencyReward().IntelCurrency();
    const int r = mission->m_missionCategory == eMissionCategory::Try_Before_Buy
                      ? ui->GetTBBMissionRewardValue(mission->m_key)
                      : intel;
    // Missions whose own reward holds no intel never warn.
    if (intel < 1) return;
    int capacity = 0;
    if (profile->m_economyUpgrade)
        if (auto row = gm->m_dataWarehouse->m_pvpProgressionManager.GetEconomyDataFor(
                profile->m_economyUpgrade->m_upgradeKey))
            capacity = static_cast<int>(row->m_vaultCapacity);
    const int w = profile->Wallet() ? profile->Wallet()->IntelCurrency() : 0;
    const bool full = ui->IsPlayerMaxIntelLimitReached();
    // An exact fit does not warn: with capacity 1000 and 900 in the wallet, a reward of 100
    // passes.
    if (!full && capacity - w >= r) return;
    // The loss is the part that does not fit: capacity 1000, wallet 900 and reward 150 give |1000
    // - 150 - 900| = 50. With the limit already reached, the whole 150 is lost.
    const int lost = full ? r : std::abs(capacity - r - w);
    engine::Debug::Log("vault limit: " + std::to_string(lost) + " intel would be lost");
    auto* popups = PopupController::Instance();
    auto* popup = popups
                      ? popups->ActivatePopup(PopupNames::VaultLimitLow_PopUp, nullptr, SlideFrom::RIGHTSIDE)
                      : nullptr;
    // The vault popup belongs to the PvP screens; it takes the amount by name.
    if (popup) popup->gameObject()->SendMessage("SetIntelLostAmount", lost);
}

// Reverses the zoom made by OnMissionIconButtonClicked. The zoom flag drops first, which also
// stops an overlay routine that is still waiting.
void MapScreenUIController::MapZoomOut() {
    m_isZoomedIn = false;
    if (m_gradientParent) m_gradientParent->SetActive(true);
    SetGradientWhenZoomOut();
    ShowHideOtherIcons(true);
    // The target is the remembered icon's own mission. If that icon is gone, the target is null
    // and the content does not move.
    MapMoveToPosition(m_currentSelectedMissionIcon
                          ? Anchor(*Controller(m_currentSelectedMissionIcon.get())->m_missionInfo)
                          : nullptr,
                      m_zoomOutForCenterPoistionOffSet, 0.0f);
    if (auto* icon = m_currentSelectedMissionIcon.get()) {
        if (auto* c = Controller(icon)) c->EnableDisableGrindTimerInfo(true);
        // Scaling back takes a fixed 0.5, while the pan above still uses m_zoomSpeed.
        if (m_contentToScaleForZoom)
            engine::TweenScale(m_contentToScaleForZoom->transform(), engine::Vector3::one(), 0.5f);
    }
    auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    if (ui)
        if (auto* brief = dynamic_cast<CampaignDetailsScreen*>(ui->m_campaignDetailsScreenRef.get());
            brief && brief->m_rightPanelAnim)
            brief->m_rightPanelAnim->RestartById("Out");
    if (m_mapZoomOutBtn) m_mapZoomOutBtn->SetActive(false);
}

// The selected mission's icon is skipped in both directions, so hiding the rest leaves it in view
// beside the briefing.
void MapScreenUIController::ShowHideOtherIcons(bool show) {
    auto* gm = campaign::Game();
    const std::string selected =
        gm && gm->m_CurrentSelectedMission ? gm->m_CurrentSelectedMission->m_key : "";
    for (const auto& icon : m_instantiatedMissions)
        if (icon && icon->name() != selected) icon->SetActive(show);
}

void MapScreenUIController::SinglePlayerClickFromPvp() {
    // Keeps the coming focus from opening a briefing; SetCurrentFocusedMission drops the flag
    // again once it selects an icon.
    m_disableMapZoomOnStart = true;
    m_isZoomedIn = false;
    if (m_gradientParent) m_gradientParent->SetActive(true);
    SetGradientWhenZoomOut();
    SetCurrentFocusedMission();
}

// ---------------------------------------------------------------------------------------------------------
// Focus.

void MapScreenUIController::SelectWithoutZoom(engine::GameObject* icon) {
    // The flag must surround SetIsOn, because the toggle's listener reads it while the call is
    // running. Left true, it would make later taps light an icon without opening it.
    m_disableMapZoomOnStart = true;
    if (auto* toggle = ToggleOf(icon)) toggle->SetIsOn(true);
    m_disableMapZoomOnStart = false;
}

// Picks the icon to light and centre, without zooming. Certain grind missions come first, by tier
// and finished clusters, then a boss, a mini-boss, the progression mission with the lowest threat
// rating, and last the grind mission drawn at random.
void MapScreenUIController::SetCurrentFocusedMission() {
    campaign::PlayUISound("map_transition");
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto* missions = campaign::Missions();
    auto* ui = m_uiManagerRef ? m_uiManagerRef.get() : engine::FindObjectOfType<UIManager>();
    if (!gm || !profile || !missions) return;
    const int tier = campaign::SelectedTier();
    if (campaign::TutorialAtLeast(TS::S5_REWARDS_5)) {
        m_disableMapZoomOnStart = true;
        // Gives false without a UI manager, so the special cases are passed over and the general
        // choice below applies.
        auto done = [&](int n, int x) { return ui && ui->CheckCompletedClusterMissions(tier, n, x); };
        std::string focus;
        if (tier == 1 && campaign::PlayerLevel() >= 4) {
            // The first match wins: a tier 1 player of level 4 for whom both checks hold is led to
            // T1_CY_Y2_LA_HVTHunt.
            if (done(2, 5)) {
                engine::Debug::Log(" case 1 if ");
                focus = "T1_CY_Y2_LA_HVTHunt";
            } else if (done(4, 5)) {
                engine::Debug::Log(" case 1 else ");
                focus = "T1_CY_Y3_HA_ConFieldTest";
            }
        } else if (tier == 2) {
            if (done(1, 1)) {
                engine::Debug::Log(" case 2 if ");
                focus = "T2_CY_GY_LA_PrecisionStrike";
            } else if (done(2, 1)) {
                engine::Debug::Log(" case 2 else ");
                focus = "T2_CY_Y1_HA_ConFieldTest";
            }
        } else if (tier == 3) {
            // Tier 3 logs its case but names no mission, so it goes on to the general choice.
            if (done(1, 1))
                engine::Debug::Log(" case 3 if ");
            else if (done(2, 1))
                engine::Debug::Log(" case 3 else ");
        }
        if (!focus.empty()) {
            engine::Debug::Log(" case Fetched so return ");
            auto* icon = FindIcon(focus);
            engine::Debug::Log("GRIND ENABLED SO FOCUSING TO IT " +
                               (icon ? icon->name() : std::string("none")));
            SelectWithoutZoom(icon);
            // An icon that is not on the map selects nothing, so the map stays where it is.
            if (icon)
                if (auto m = missions->GetMissionForKey(focus, tier))
                    MapMoveToPosition(Anchor(*m), m_zoomOutForCenterPoistionOffSet, 0.0f);
            return;
        }
    }
    // A copy, so adding candidates leaves the member list alone. The order of insertion is the
    // priority, since only the front entry is used.
    MissionList candidates = m_tierBossMission;
    candidates.insert(candidates.end(), m_tierMiniBossMissions.begin(), m_tierMiniBossMissions.end());
    const int cluster = profile->GetCurrentClusterForTier(tier);
    MissionList progression;
    // Looked up afresh with the player's current cluster, because the member list may hold the
    // previous cluster while an unlock is waiting to be shown.
    for (const auto& m : missions->GetMissionsForCategory(eMissionCategory::Progression, tier, cluster))
        if (m && gm->IsMissionEligibleToDisplay(*m, tier, cluster)) progression.push_back(m);
    // Stable, so equal ratings keep their catalogue order: for 120, 80 and 80 the first of the two
    // 80s comes out in front.
    std::stable_sort(progression.begin(), progression.end(), [](const auto& a, const auto& b) {
        return a->m_requiredThreatRating < b->m_requiredThreatRating;
    });
    candidates.insert(candidates.end(), progression.begin(), progression.end());
    if (!candidates.empty()) {
        m_disableMapZoomOnStart = true;
        const auto& first = candidates.front();
        auto* icon = FindIcon(first->m_key);
        if (campaign::Tutorial()) {
            // Stored for Update, which lights this icon in S3_MAPSCREEN_MSG_1 once the player has
            // read the message. In that state the toggle is therefore left off here.
            m_firstFtueMission = icon;
            if (campaign::TutorialState() != TS::S3_MAPSCREEN_MSG_1)
                if (auto* toggle = ToggleOf(icon)) toggle->SetIsOn(true);
        } else if (auto* toggle = ToggleOf(icon)) {
            toggle->SetIsOn(true);
        }
        m_disableMapZoomOnStart = false;
        // Follows the mission's anchor and not its icon, so the map centres there even if no icon
        // was found.
        MapMoveToPosition(Anchor(*first), m_zoomOutForCenterPoistionOffSet, 0.0f);
        return;
    }
    // Reached when the tier has no boss, mini-boss or eligible progression mission left. The key
    // was drawn in InstantiateGrindMissions; if it has no icon, the map stays where it is.
    auto* grind = FindIcon(m_randomHALAGrindKey);
    SelectWithoutZoom(grind);
    if (!grind) return;
    if (auto m = missions->GetMissionForKey(m_randomHALAGrindKey))
        MapMoveToPosition(Anchor(*m), m_zoomOutForCenterPoistionOffSet, 0.0f);
}

// Centres the map on a mission without switching its toggle, so nothing is chosen and the click
// handler does not run. A mission with no icon on the map is ignored.
void MapScreenUIController::ForceFocusOnMission(const std::string& key) {
    m_disableMapZoomOnStart = true;
    const bool onMap = FindIcon(key) != nullptr;
    // Cleared either way: left set, the player's next tap on an icon would open nothing.
    m_disableMapZoomOnStart = false;
    if (!onMap) return;
    auto* missions = campaign::Missions();
    if (auto m = missions ? missions->GetMissionForKey(key, campaign::SelectedTier()) : nullptr)
        MapMoveToPosition(Anchor(*m), m_zoomOutForCenterPoistionOffSet, 0.0f);
}
