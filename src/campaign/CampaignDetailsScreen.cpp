/*
 * Runs the mission briefing: it shows the selected mission with a vehicle the player can page
 * through, offers the purchases tied to it and launches it. SetAllUIInfo is the centre: it hides
 * the panels, then shows those for the mission's category, and arrow presses, upgrades, purchases
 * and unlocks call it again. The layout also leaves behind what later presses use, namely the lock
 * label and the weapon and perk prices. EnterGamePlay moves on to the consumable loadout or starts
 * the take-off, whose end loads the level.
 */
#include "campaign/CampaignDetailsScreen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "arsenal/MiniLoadOutScreen.h"
#include "campaign/CampaignServices.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/StringOperations.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/rendering/Camera.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PanelNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/MissionCategoryName.h"
#include "missions/TierbaseMissions.h"
#include "missions/TutorialManager.h"
#include "online/account/AsyncController.h"
#include "plugins/PluginsManager.h"
#include "rendering/rotate.h"

// Registers the fields and methods under text names, so a renamed member needs its string looked
// at too. State the screen works out as it runs, such as the vehicle index, the lock label and the
// two trial prices, is not registered.
ENGINE_COMPONENT(CampaignDetailsScreen) {
    using C = CampaignDetailsScreen;
    type.Base<BaseUIController>();
    type.Field("m_grindHAUnlockCost", &C::m_grindHAUnlockCost);
    type.Field("m_grindLAUnlockCost", &C::m_grindLAUnlockCost);
    type.Field("m_showcaseUnpurchasedWeaponIndex", &C::m_showcaseUnpurchasedWeaponIndex);
    type.Field("m_missionName", &C::m_missionName);
    type.Field("m_missionDescription", &C::m_missionDescription);
    type.Field("m_missionRewardCurr", &C::m_missionRewardCurr);
    type.Field("m_missionRequiredTR", &C::m_missionRequiredTR);
    type.Field("m_equippedVehicleName", &C::m_equippedVehicleName);
    type.Field("m_vehicleCurrentCombinedTR", &C::m_vehicleCurrentCombinedTR);
    type.Field("m_missionRewardPlayerXp", &C::m_missionRewardPlayerXp);
    type.Field("m_equippedVehicleThreatRating", &C::m_equippedVehicleThreatRating);
    type.Field("m_TextUpgradeWeaponsPart2", &C::m_TextUpgradeWeaponsPart2);
    type.Field("m_TBBVehicleName", &C::m_TBBVehicleName);
    type.Field("m_TBBVehicleThreatRating", &C::m_TBBVehicleThreatRating);
    type.Field("m_currencyGrindIcon", &C::m_currencyGrindIcon);
    type.Field("m_currencyPremiumIcon", &C::m_currencyPremiumIcon);
    type.Field("m_currencyIntellIcon", &C::m_currencyIntellIcon);
    type.Field("m_arrowsSceneObject", &C::m_arrowsSceneObject);
    type.Field("m_altitudeIndicator", &C::m_altitudeIndicator);
    type.Field("m_vehiclePipsController", &C::m_vehiclePipsController);
    type.Field("m_slotIcons", &C::m_slotIcons);
    type.Field("m_premiumWeaponImageBtn", &C::m_premiumWeaponImageBtn);
    type.Field("m_normalWeaponImageBtn", &C::m_normalWeaponImageBtn);
    type.Field("m_RenderTextureImage", &C::m_RenderTextureImage);
    type.Field("m_txtTimer", &C::m_txtTimer);
    type.Field("m_grindMissionUnlockContainer", &C::m_grindMissionUnlockContainer);
    type.Field("m_timerLockedPanel", &C::m_timerLockedPanel);
    type.Field("m_tbbPanel", &C::m_tbbPanel);
    type.Field("m_progressionPanel", &C::m_progressionPanel);
    type.Field("m_topPanelForMissionDetails", &C::m_topPanelForMissionDetails);
    type.Field("m_trInfoContainer", &C::m_trInfoContainer);
    type.Field("m_threatRatingMatchContainer", &C::m_threatRatingMatchContainer);
    type.Field("m_threatRatingNOTMatchContainer", &C::m_threatRatingNOTMatchContainer);
    type.Field("m_availableInStoreInfo", &C::m_availableInStoreInfo);
    type.Field("m_tbbVehicleFeaturePanel", &C::m_tbbVehicleFeaturePanel);
    type.Field("m_tbbWeaponFeaturePanel", &C::m_tbbWeaponFeaturePanel);
    type.Field("m_tbbConsumableFeaturePanel", &C::m_tbbConsumableFeaturePanel);
    type.Field("m_btnLaunchVehicle", &C::m_btnLaunchVehicle);
    type.Field("m_launchBtnGroup", &C::m_launchBtnGroup);
    type.Field("m_btnLeftArrow", &C::m_btnLeftArrow);
    type.Field("m_btnRightArrow", &C::m_btnRightArrow);
    type.Field("m_WeaponSlotsUIOfVehicle", &C::m_WeaponSlotsUIOfVehicle);
    type.Field("m_tbbWeaponPurPanel", &C::m_tbbWeaponPurPanel);
    type.Field("m_tbbWeaponNotPurPanel", &C::m_tbbWeaponNotPurPanel);
    type.Field("m_tbbPerkPurPanel", &C::m_tbbPerkPurPanel);
    type.Field("m_tbbPerkNotPurPanel", &C::m_tbbPerkNotPurPanel);
    type.Field("m_weaponFulltUpgradeText", &C::m_weaponFulltUpgradeText);
    type.Field("m_weaponTBBName", &C::m_weaponTBBName);
    type.Field("m_tbbWeaponName", &C::m_tbbWeaponName);
    type.Field("m_tbbWeaponTR", &C::m_tbbWeaponTR);
    type.Field("m_weaponOrVehiclefeatureInfo", &C::m_weaponOrVehiclefeatureInfo);
    type.Field("m_tbbConsumableHeader", &C::m_tbbConsumableHeader);
    type.Field("m_weaponMissionUnlockContainer", &C::m_weaponMissionUnlockContainer);
    type.Field("m_perkMissionUnlockContainer", &C::m_perkMissionUnlockContainer);
    type.Field("m_3DVehicleTransformRef", &C::m_3DVehicleTransformRef);
    type.Field("m_3DWeaponTransformRef", &C::m_3DWeaponTransformRef);
    type.Field("m_CinematicController", &C::m_CinematicController);
    type.Field("m_rightPanelAnim", &C::m_rightPanelAnim);
    type.Method("IncrementDecrementIndex", &C::IncrementDecrementIndex);
    type.Method("UnlockGrindByCurrency", &C::UnlockGrindByCurrency);
    type.Method("BuyPerkByCurrency", &C::BuyPerkByCurrency);
    type.Method("BuyWeaponByCurrency", &C::BuyWeaponByCurrency);
    type.Method("EnterGamePlay", &C::EnterGamePlay);
    type.Method("GotoMiniLoadOut", &C::GotoMiniLoadOut);
}

namespace {

using TS = TutorialManager::TutorialState;

using controls::Show;

// Callers check the result for null before they use it.
std::shared_ptr<TimerManager> Timers() {
    return AsyncController::Instance().m_timeManager;
}

// The short class code for analytics; a type that is neither high nor low altitude gives empty
// text.
std::string ClassParam(eVehicleType t) {
    return t == eVehicleType::HIGHALTITUDE ? "HA" : t == eVehicleType::LOWALITITUDE ? "LA" : "";
}

// Prefers the wired reference and searches the scene only without one. The search can find
// nothing, so callers must be ready for null.
UIManager* Services(const engine::Ref<UIManager>& ref) {
    return ref ? ref.get() : engine::FindObjectOfType<UIManager>();
}

}  // namespace

// This subscription lasts from Awake to OnDestroy, unlike the upgrade subscription, which lasts
// from OnEnable to OnDisable. The end of a cinematic is therefore still heard while the screen is
// disabled.
void CampaignDetailsScreen::Awake() {
    _inGameWeapons.clear();
    CinematicController::CinematicEndEventList.Subscribe(this, &CampaignDetailsScreen::CinematicEnded);
}

void CampaignDetailsScreen::OnDestroy() {
    CinematicController::CinematicEndEventList.Unsubscribe(this, &CampaignDetailsScreen::CinematicEnded);
}

// Fetched values replace the registered grind costs only where a variable can be read; otherwise
// the field keeps the cost it had.
void CampaignDetailsScreen::Start() {
    auto read = [](const char* name, int& into) {
        if (auto v = PluginsManager::ReadVariable<int>(name, "CampaignDetailsScreen")) into = *v;
    };
    read("HA_Grind_Mission_Cost", m_grindHAUnlockCost);
    read("LA_Grind_Mission_Cost", m_grindLAUnlockCost);
    BaseUIController::Start();
}

// Rebuilds the list of vehicles that fit the selected mission, since the mission may differ from
// the last visit. The list stays empty when the game, its data or the mission is missing. The
// index is not reset here: ChosenVehicle puts it back to 0 if the new list is too short for it.
void CampaignDetailsScreen::OnEnable() {
    auto* gm = campaign::Game();
    m_AllVehiclesForReqVehicleType.clear();
    if (gm && gm->m_dataWarehouse && gm->m_CurrentSelectedMission)
        m_AllVehiclesForReqVehicleType =
            gm->m_dataWarehouse->m_vehicleDataManager.GetAllVehiclesOfClassByType(
                gm->m_CurrentSelectedMission->m_requiredVehicleType);
    if (gm) gm->RefreshVehicleWeaponLoadout();
    MessageManagerScript::WeaponUpgradeCompleteEventList.Subscribe(this,
                                                                   &CampaignDetailsScreen::OnUpgradeComplete);
    BaseUIController::OnEnable();
    // Comes after the list is filled, because the right arrow depends on its size.
    SetArrows();
}

// Drops the model and the upgrade subscription, which the next OnEnable takes up again. The
// cinematic subscription stays until OnDestroy.
void CampaignDetailsScreen::OnDisable() {
    if (m_CinematicController) m_CinematicController->gameObject()->SetActive(false);
    if (m_instantiated3DVehicle) Destroy(m_instantiated3DVehicle.get());
    MessageManagerScript::WeaponUpgradeCompleteEventList.Unsubscribe(
        this, &CampaignDetailsScreen::OnUpgradeComplete);
}

void CampaignDetailsScreen::Update() {
    // Replaces the screen tree's step: the briefing does not answer the back key.
    if (!m_isMissionTimeLocked || !m_txtTimer) return;
    auto* gm = campaign::Game();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    // The countdown is looked up by tier and vehicle class, so without a mission there is no key
    // and the time left counts as 0.
    auto key = mission ? UIManager::GetGrindTimerKey(campaign::SelectedTier(), mission->m_requiredVehicleType)
                       : std::nullopt;
    auto timers = Timers();
    const float left =
        key && timers && timers->IsKeyExist(*key) ? timers->GetTimeRemainingInSeconds(*key) : 0.0f;
    // Part seconds are dropped, so 59.9 seconds left is formatted from 59. This step only writes
    // the text; leaving the locked layout takes another SetAllUIInfo.
    m_txtTimer->SetText(GeneralUtils::StringOperations::ConvertToTimeString(std::floor(left), 0));
}

// The upgraded keys are ignored: an upgrade can change ratings, slots and launch state together,
// so the whole layout is redone.
void CampaignDetailsScreen::OnUpgradeComplete(const std::vector<std::string>&) {
    SetAllUIInfo();
}

// Returns the vehicle at the current index, or null when no vehicle fits the mission. It also
// repairs the index: 4 in a list of 3 becomes 0, and the first vehicle is returned. An empty list
// leaves the index untouched.
std::shared_ptr<VehicleData> CampaignDetailsScreen::ChosenVehicle() {
    if (m_AllVehiclesForReqVehicleType.empty()) return nullptr;
    if (m_currentIndexOfAllVehicles < 0 ||
        m_currentIndexOfAllVehicles >= static_cast<int>(m_AllVehiclesForReqVehicleType.size()))
        m_currentIndexOfAllVehicles = 0;
    return m_AllVehiclesForReqVehicleType[static_cast<std::size_t>(m_currentIndexOfAllVehicles)];
}

void CampaignDetailsScreen::SetArrows() {
    // Called for its repair of the index, not for its result, so that the comparisons below use a
    // valid position.
    ChosenVehicle();
    const int n = static_cast<int>(m_AllVehiclesForReqVehicleType.size());
    // With 3 vehicles, index 0 enables only the right arrow, index 1 both and index 2 only the
    // left. With a single vehicle, or none and index 0, both are off.
    if (m_btnLeftArrow) m_btnLeftArrow->SetInteractable(m_currentIndexOfAllVehicles > 0);
    if (m_btnRightArrow) m_btnRightArrow->SetInteractable(m_currentIndexOfAllVehicles < n - 1);
}

// The argument is a direction code, not an amount: 1 steps back and 0 steps forward. From index 1
// of 3 vehicles, 1 leads to index 0 and 0 leads to index 2. At either end, or with another code,
// the index stays and the layout is not redone.
void CampaignDetailsScreen::IncrementDecrementIndex(int increOrDecre) {
    const int n = static_cast<int>(m_AllVehiclesForReqVehicleType.size());
    const int i = m_currentIndexOfAllVehicles;
    if (i >= 0 && i < n) {
        if (increOrDecre == 1 && i > 0) {
            --m_currentIndexOfAllVehicles;
            SetAllUIInfo();
        } else if (increOrDecre == 0 && i < n - 1) {
            ++m_currentIndexOfAllVehicles;
            SetAllUIInfo();
        }
    }
    SetArrows();
}

// The button is shown in both cases; a launch that is not allowed dims it to half opacity and
// blocks input instead of hiding it.
void CampaignDetailsScreen::ShowLaunch(bool interactable) {
    Show(m_btnLaunchVehicle.get(), true);
    if (m_launchBtnGroup) {
        m_launchBtnGroup->alpha = interactable ? 1.0f : 0.5f;
        m_launchBtnGroup->interactable = interactable;
    }
}

// Lays out the whole briefing from the mission, the profile and the chosen vehicle. It can run
// many times for one visit, so it first undoes what an earlier run or another category left on
// screen. Without a mission or a profile it changes nothing.
void CampaignDetailsScreen::SetAllUIInfo() {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto* ui = Services(m_uiManagerRef);
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    if (!mission || !profile) return;
    SetRewardCurrency(*mission);
    // A trial layout hides the arrows, so they are brought back here for the other categories.
    for (auto* arrow : {m_btnLeftArrow.get(), m_btnRightArrow.get()})
        if (arrow) arrow->gameObject()->SetActive(true);
    // Cleared before the category is looked at, or Update would go on writing the countdown after
    // a grind mission was unlocked. Only the locked grind branch sets it again.
    m_isMissionTimeLocked = false;
    // With these all hidden first, the branches below need only show what they use, and a panel
    // from the previous layout cannot linger.
    for (auto* go :
         {m_progressionPanel.get(), m_tbbPanel.get(), m_timerLockedPanel.get(), m_availableInStoreInfo.get(),
          m_btnLaunchVehicle.get(), m_tbbVehicleFeaturePanel.get(), m_tbbWeaponFeaturePanel.get(),
          m_tbbConsumableFeaturePanel.get(), m_topPanelForMissionDetails.get(),
          m_altitudeIndicator ? m_altitudeIndicator->gameObject() : nullptr})
        Show(go, false);
    // Undoes the dimming of an earlier ShowLaunch(false). The trial layout shows the launch button
    // without calling ShowLaunch, so it relies on this reset.
    if (m_launchBtnGroup) {
        m_launchBtnGroup->alpha = 1.0f;
        m_launchBtnGroup->interactable = true;
    }
    // Null when no vehicle fits the mission; the steps below have to cope with that, and owned is
    // then false.
    auto vehicle = ChosenVehicle();
    SetRecommendationMarks(*mission, vehicle.get());
    if (m_missionName) m_missionName->SetText(campaign::Localize(mission->m_name));
    if (m_missionDescription) m_missionDescription->SetText(campaign::Localize(mission->m_missionDesc));
    ResetSlotButtons(vehicle.get());
    if (m_altitudeIndicator && vehicle) {
        m_altitudeIndicator->gameObject()->SetActive(true);
        m_altitudeIndicator->Show(vehicle->m_myType);
    }
    // Shown before the category is handled, because a vehicle or weapon trial puts its own model
    // in place of this one.
    ShowChosenModel(vehicle.get());
    const bool owned = vehicle && profile->IsVehicleBought(vehicle->m_key);
    const std::string category = MissionCategoryName(mission->m_missionCategory);
    // Shared by rated and grind missions: offers the vehicle through the store information. The
    // launch button stays hidden, as it was hidden above and is not shown here.
    auto notOwned = [this] {
        Show(m_tbbPanel.get(), true);
        Show(m_tbbVehicleFeaturePanel.get(), true);
        Show(m_availableInStoreInfo.get(), true);
    };
    switch (mission->m_missionCategory) {
        // Rated missions need an owned vehicle first and a sufficient threat rating second. A
        // vehicle the player does not own ends the case before any rating is checked; an owned one
        // with too low a rating keeps the launch button visible but dimmed.
        case eMissionCategory::Progression:
        case eMissionCategory::Boss:
        case eMissionCategory::Mini_Boss: {
            RestartModelAnimation(true);
            Show(m_trInfoContainer.get(), true);
            Show(m_topPanelForMissionDetails.get(), true);
            SetPips();
            if (!owned) {
                notOwned();
                break;
            }
            Show(m_progressionPanel.get(), true);
            // Without a UI manager the rating cannot be checked and counts as not met, so launch
            // stays blocked.
            const bool met = ui && ui->CheckMissionAndPlayerThreatRating(vehicle.get(), mission.get());
            Show(m_threatRatingMatchContainer.get(), met);
            Show(m_threatRatingNOTMatchContainer.get(), !met);
            ShowLaunch(met);
            m_lockLabel = category + (met ? "_Unlocked" : "_Locked");
            MarkSlotsForRating(vehicle.get(), met);
            // The tutorial moves on only when its arrow step is current and the player has an
            // owned vehicle that meets the rating.
            if (met && campaign::Tutorial() && campaign::TutorialState() == TS::S5_LOADOUT_ARROW)
                campaign::Tutorial()->GoToState(TS::S5_MET_THREAT_RATING, true, false);
            break;
        }
        // Grind missions have no rating check: the rating information is hidden and the matching
        // state is shown. What gates them is whether the mission is playable now, and after that
        // whether the vehicle is owned.
        case eMissionCategory::Grind: {
            Show(m_threatRatingNOTMatchContainer.get(), false);
            Show(m_threatRatingMatchContainer.get(), true);
            RestartModelAnimation(true);
            Show(m_progressionPanel.get(), true);
            Show(m_topPanelForMissionDetails.get(), true);
            Show(m_trInfoContainer.get(), false);
            if (ui && ui->IsGrindMissionPlayable(*mission)) {
                m_lockLabel = category + "_Unlocked";
                if (owned)
                    ShowLaunch(true);
                else
                    notOwned();
            } else {
                m_lockLabel = category + "_Locked";
                // High altitude has its own price; any other class uses the low altitude one.
                const int price = mission->m_requiredVehicleType == eVehicleType::HIGHALTITUDE
                                      ? m_grindHAUnlockCost
                                      : m_grindLAUnlockCost;
                // This widget also fixes what is charged: UnlockGrindByCurrency reads the price
                // back from it.
                if (m_grindMissionUnlockContainer)
                    m_grindMissionUnlockContainer->ShowCurrency(eCurrencyType::PREMIUM, price, true);
                Show(m_timerLockedPanel.get(), true);
                // Turns on the countdown text in Update. The launch button is not shown in this
                // branch, so waiting or paying is the way on.
                m_isMissionTimeLocked = true;
            }
            SetPips();
            break;
        }
        case eMissionCategory::Try_Before_Buy:
            RestartModelAnimation(false);
            TryBeforeBuyLayout(*mission);
            break;
        default:
            break;
    }
    engine::Debug::Log("briefing: " + mission->m_key + " (" + m_lockLabel + ")");
    // Sent after the switch because the branches set the lock label. It goes out on each completed
    // layout, so paging through vehicles reports the mission again.
    SendMissionEvent("Mission", mission->m_key, m_lockLabel, "");
    SetUIDataForMission();
    // The position marks make sense only when there is more than one vehicle to page through.
    if (m_vehiclePipsController)
        m_vehiclePipsController->gameObject()->SetActive(m_AllVehiclesForReqVehicleType.size() > 1);
    // Highlights from an earlier layout must not count, since StartMiniloadoutCalc reads these
    // flags to decide whether a slot press follows a recommendation.
    m_SuggestiveUpgradeCTA = m_SuggestiveWeaponCTA = false;
    // gm needs no null check here, as the mission found through it was checked at the top. The
    // suggestion is skipped once it has been shown and after an aborted mission.
    if (ui && !ui->m_isSuggestivePopupShown && !gm->m_IsAbortedMission) CheckSuggestivePopup();
}

// The first parameter also picks the event name: "Mission", sent by the layout, goes out as
// Single_Player_Menu, while a launch or a weapon slot press goes out as Mission_Menu.
void CampaignDetailsScreen::SendMissionEvent(const std::string& p0, const std::string& p1,
                                             const std::string& p2, const std::string& p3) const {
    auto* profile = campaign::Profile();
    KVAEvent e;
    e.EventName = p0 == "Mission" ? "Single_Player_Menu" : "Mission_Menu";
    e.Param_0 = p0;
    e.Param_1 = p1;
    e.Param_2 = p2;
    e.Param_3 = p3;
    if (profile) {
        e.FillLastPlayed(*profile);
    }
    e.SendEvent();
}

// Replaces the model on show with a new one, so at most one is kept. The old model goes first,
// which means that an empty name or a failed load leaves no model on show.
void CampaignDetailsScreen::ShowModel(const std::string& folder, const std::string& name,
                                      engine::GameObject* placement, bool spin) {
    if (m_instantiated3DVehicle) engine::Object::DestroyImmediate(m_instantiated3DVehicle.get());
    auto* source = name.empty() ? nullptr : engine::Resources::Load<engine::GameObject>(folder + name);
    if (!source) return;  // the missing model is logged by the loader; the briefing goes on without it
    // The copy becomes a sibling of the placement object, under the same parent. That is why
    // copying the local position, rotation and scale below gives it the same pose.
    auto* model = engine::Instantiate(source, placement ? placement->transform()->parent() : nullptr, false);
    if (!model) return;
    model->SetName(source->name());
    if (placement) {
        model->transform()->SetLocalPosition(placement->transform()->localPosition());
        model->transform()->SetLocalRotation(placement->transform()->localRotation());
        model->transform()->SetLocalScale(placement->transform()->localScale());
    }
    if (spin) model->AddComponent<rotate>()->m_fSpeed = 20.0f;
    // Remembered so that the next ShowModel or OnDisable can destroy it, and so that a consumable
    // trial can hide it.
    m_instantiated3DVehicle = model;
}

// Tells whether the player has at least one consumable for the class. The type number decides the
// class: up to 50 is low altitude and from 51 on is high altitude, so 50 with a count of 2
// satisfies low altitude only. A type with a count of 0 does not qualify, and a class other than
// low altitude is treated as high.
bool CampaignDetailsScreen::IsAnyConsumableOfTypePurchased(eVehicleType type) const {
    auto* profile = campaign::Profile();
    if (!profile) return false;
    for (const auto& c : profile->OwnedConsumables()) {
        const int kind = static_cast<int>(c.m_consumableType);
        if (c.m_consumableCount > 0 && (type == eVehicleType::LOWALITITUDE ? kind < 51 : kind > 50))
            return true;
    }
    return false;
}

// Lays out a trial of a vehicle, a weapon or a consumable, tested in that order, so a mission that
// names several runs the first. It also prepares the flight: the vehicle and weapon branches set
// the in-game vehicle and collect weapons, and the list is handed to the game at the end.
void CampaignDetailsScreen::TryBeforeBuyLayout(const MissionData& mission) {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    if (!gm || !profile || !gm->m_dataWarehouse) return;
    auto& wh = *gm->m_dataWarehouse;
    const int tier = campaign::SelectedTier();
    Show(m_threatRatingNOTMatchContainer.get(), false);
    Show(m_threatRatingMatchContainer.get(), true);
    m_lockLabel = "Try_Before_Buy_Locked";
    Show(m_trInfoContainer.get(), false);
    if (m_btnLeftArrow) m_btnLeftArrow->gameObject()->SetActive(false);
    if (m_btnRightArrow) m_btnRightArrow->gameObject()->SetActive(false);
    Show(m_tbbPanel.get(), true);
    // Shown by default; the weapon and consumable branches hide it again once the trial is used up
    // and a purchase is due.
    Show(m_btnLaunchVehicle.get(), true);
    // Emptied on each layout because the branches below and TBBWeaponFeatureDataLoad only append;
    // a repeated layout would otherwise hand over the same weapons twice.
    _inGameWeapons.clear();
    const bool completed = profile->IsMissionComplete(mission.m_key, tier);
    if (!mission.m_vehicleToTry.empty()) {
        KVAEvent e;
        e.EventName = "TBB_Menu";
        e.Param_0 = "Vehicle_Trial";
        e.Param_1 = mission.m_vehicleToTry;
        e.FillLastPlayed(*profile);
        e.SendEvent();
        auto lent = wh.m_vehicleDataManager.GetVehicleForKey(mission.m_vehicleToTry);
        ShowChosenModel(lent.get());
        Show(m_tbbVehicleFeaturePanel.get(), true);
        // A player with a loadout for the trial vehicle flies it with those upgrades; otherwise
        // the vehicle is lent as the data warehouse defines it.
        if (auto owned = profile->GetVehicleLoadoutForKey(mission.m_vehicleToTry))
            gm->m_inGamePlayerVehicle =
                wh.m_vehicleDataManager.GetVehicleWithUpgrade(mission.m_vehicleToTry, owned->UpgradeKey);
        else
            gm->m_inGamePlayerVehicle = lent;
        // Fills the lent vehicle's slots from the player's own equipped weapons, matched by weapon
        // type and with their upgrades. A slot type with nothing equipped adds no weapon.
        if (lent)
            for (const auto& slot : lent->m_weaponSlots)
                if (auto w = profile->GetEquippedWeaponOfType(slot.m_myWeponType))
                    if (auto upgraded = wh.m_weaponDataManager.GetWeaponWithUpgrade(w->WeaponKey,
                                                                                    w->WeaponUpgrades.get()))
                        _inGameWeapons.push_back(upgraded);
    } else if (!mission.m_weaponsToTry.empty()) {
        Show(m_tbbWeaponFeaturePanel.get(), true);
        auto weapon = wh.m_weaponDataManager.GetWeaponForKey(mission.m_weaponsToTry);
        if (weapon) SetUIDataForTBBWeaponTrial(*weapon);
        // Only the two altitude classes have a last used vehicle to carry the trial weapon, so
        // other types skip this step.
        if (mission.m_requiredVehicleType == eVehicleType::HIGHALTITUDE ||
            mission.m_requiredVehicleType == eVehicleType::LOWALITITUDE)
            TBBWeaponFeatureDataLoad(mission, mission.m_requiredVehicleType);
        const auto className =
            weapon ? UIManager::GetWeaponClassNameByWeaponGroup(weapon->m_myType) : std::nullopt;
        // Three cases: a trial not yet completed can be flown; a completed one whose weapon is
        // bought can be flown again; a completed one whose weapon is not bought shows the price
        // and hides launch.
        if (!completed || profile->IsWeaponBought(mission.m_weaponsToTry)) {
            Show(m_tbbWeaponPurPanel.get(), true);
            Show(m_tbbWeaponNotPurPanel.get(), false);
            if (m_weaponFulltUpgradeText)
                m_weaponFulltUpgradeText->SetText(campaign::Localize("key_full_upgraded") + " " +
                                                  className.value_or(""));
        } else {
            // Kept in the member because BuyWeaponByCurrency charges this stored value, so the
            // price shown and the price charged agree. An unknown weapon gives a default
            // CurrencyItem.
            m_weaponPrice = weapon ? weapon->Cost().GetNonZeroCurrency() : CurrencyItem();
            if (m_weaponMissionUnlockContainer)
                m_weaponMissionUnlockContainer->ShowCurrency(m_weaponPrice.type, m_weaponPrice.value, true);
            if (m_weaponTBBName)
                m_weaponTBBName->SetText(campaign::Localize("key_getWeapon") + " " + className.value_or(""));
            Show(m_tbbWeaponNotPurPanel.get(), true);
            Show(m_tbbWeaponPurPanel.get(), false);
            Show(m_btnLaunchVehicle.get(), false);
        }
    } else if (mission.m_consumableToTry) {
        Show(m_tbbConsumableFeaturePanel.get(), true);
        // Works like the weapon case, except that owning any consumable of the mission's class
        // keeps the mission open, not just one from the pack on sale.
        if (!completed || IsAnyConsumableOfTypePurchased(mission.m_requiredVehicleType)) {
            Show(m_tbbPerkPurPanel.get(), true);
            Show(m_tbbPerkNotPurPanel.get(), false);
        } else {
            const std::string packKey =
                mission.m_requiredVehicleType == eVehicleType::HIGHALTITUDE ? m_tbbPerkHAKey : m_tbbPerkLAKey;
            auto pack = wh.m_packsDataManager.GetPackForKey(packKey);
            // Stored for BuyPerkByCurrency, which charges this value and does not look the pack up
            // for its price.
            m_perkPrice = pack ? pack->Cost().GetNonZeroCurrency() : CurrencyItem();
            if (m_perkMissionUnlockContainer)
                m_perkMissionUnlockContainer->ShowCurrency(m_perkPrice.type, m_perkPrice.value, true);
            Show(m_tbbPerkNotPurPanel.get(), true);
            Show(m_btnLaunchVehicle.get(), false);
            Show(m_tbbPerkPurPanel.get(), false);
        }
        // A consumable has no model of its own, so the vehicle shown earlier is hidden. It is only
        // switched off; the next ShowModel or OnDisable destroys it.
        if (m_instantiated3DVehicle) m_instantiated3DVehicle->SetActive(false);
        Show(m_RenderTextureImage.get(), false);
        if (m_tbbConsumableHeader)
            m_tbbConsumableHeader->SetText(campaign::Localize("key_ConsumableFieldHeader"));
        if (m_weaponOrVehiclefeatureInfo)
            m_weaponOrVehiclefeatureInfo->SetText(campaign::Localize("key_ConsumableFieldFeatureInfo"));
    }
    // Runs for all three kinds of trial. A consumable trial passes an empty list, as its branch
    // collects no weapons.
    gm->ClearAndAddInGamePlayerWeaponsList(_inGameWeapons);
}

// Shows the trial weapon's description, spinning model, name and power. The power appears as a
// full bar in text: a total rating of 120 reads 120/120.
void CampaignDetailsScreen::SetUIDataForTBBWeaponTrial(const WeaponData& weapon) {
    if (m_weaponOrVehiclefeatureInfo)
        m_weaponOrVehiclefeatureInfo->SetText(campaign::Localize(weapon.m_weaponDesc));
    ShowModel("UIModels/Weapons/", weapon.m_3dModelName, m_3DWeaponTransformRef.get(), true);
    if (m_tbbWeaponName) m_tbbWeaponName->SetText(campaign::Localize(weapon.m_name));
    const std::string t = std::to_string(weapon.GetTotalThreatRatingForWeapon());
    if (m_tbbWeaponTR)
        m_tbbWeaponTR->SetText(campaign::Localize("key_power") + " " +
                               ColorManager::SetColor(ColorManager::OrangeColor(), t + "/" + t));
}

// Prepares the flight for a weapon trial: the player's last used vehicle of the class carries the
// trial weapon, and the other slots keep what the player has equipped. It appends to
// _inGameWeapons, so the caller must have emptied the list.
void CampaignDetailsScreen::TBBWeaponFeatureDataLoad(const MissionData& mission, eVehicleType type) {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    if (!gm || !profile || !gm->m_dataWarehouse) return;
    auto& wh = *gm->m_dataWarehouse;
    auto last = profile->GetlastUsedVehicle(type);
    // With no vehicle used in this class yet the in-game vehicle becomes null. The trial is still
    // reported below, but no weapons are collected.
    gm->m_inGamePlayerVehicle =
        last ? wh.m_vehicleDataManager.GetVehicleWithUpgrade(last->VehicleKey, last->UpgradeKey) : nullptr;
    KVAEvent e;
    e.EventName = "TBB_Menu";
    e.Param_0 = "Weapon_Trial";
    e.Param_1 = mission.m_weaponsToTry;
    e.FillLastPlayed(*profile);
    e.SendEvent();
    auto trial = wh.m_weaponDataManager.GetWeaponForKey(mission.m_weaponsToTry);
    if (!gm->m_inGamePlayerVehicle || !trial) return;
    for (const auto& slot : gm->m_inGamePlayerVehicle->m_weaponSlots) {
        // Only slots of the trial weapon's type receive it. If the vehicle has no such slot, the
        // trial weapon is not added at all.
        if (slot.m_myWeponType != trial->m_myType) {
            if (auto w = profile->GetEquippedWeaponOfType(slot.m_myWeponType))
                if (auto upgraded =
                        wh.m_weaponDataManager.GetWeaponWithUpgrade(w->WeaponKey, w->WeaponUpgrades.get()))
                    _inGameWeapons.push_back(upgraded);
            continue;
        }
        // The trial weapon comes at the top of every ladder it has.
        std::vector<std::string> keys(7);
        // The property's number is the position of its key: property 2 fills keys[2]. Positions of
        // properties the weapon lacks stay empty. The numbers must lie in 0 to 6, since the list
        // has seven places and the index is not checked.
        for (auto prop : trial->GetAllPropertyTypesForWeapon())
            keys[static_cast<std::size_t>(prop)] = trial->GetMaxWeaponUpgradeKey(prop);
        if (auto maxed = wh.m_weaponDataManager.GetWeaponWithUpgrade(mission.m_weaponsToTry, keys))
            _inGameWeapons.push_back(maxed);
    }
}

// Buys the pack offered after a consumable trial, at the price the last layout stored. If the
// player cannot pay, the popup is given this same method to call again, so a later attempt checks
// the balance anew.
void CampaignDetailsScreen::BuyPerkByCurrency() {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    if (!profile || !gm->m_dataWarehouse) return;
    if (!profile->CanBuy(m_perkPrice)) {
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                m_perkPrice,
                [self = engine::Ref<CampaignDetailsScreen>(this)] {
                    // The popup may outlive this screen, so the callback holds a reference it can
                    // test instead of a bare pointer.
                    if (self) self->BuyPerkByCurrency();
                },
                false);
        return;
    }
    profile->OnSuccessfulPurchase(m_perkPrice);
    const auto type = mission ? mission->m_requiredVehicleType : eVehicleType::NONE;
    const std::string key = type == eVehicleType::HIGHALTITUDE   ? m_tbbPerkHAKey
                            : type == eVehicleType::LOWALITITUDE ? m_tbbPerkLAKey
                                                                 : "";
    auto& wh = *gm->m_dataWarehouse;
    // Only consumable lines of the pack are granted; empty lines, other item types and unknown
    // consumable keys are passed over.
    if (auto pack = wh.m_packsDataManager.GetPackForKey(key))
        for (const auto& line : pack->m_packItems)
            if (line && line->m_itemType == TypeInfoScript::eItemType::Consumable)
                if (auto c = wh.m_consumableDataManager.GetConsumableForKey(line->m_itemKey))
                    profile->AddConsumables(c->m_myType, line->m_itemCount);
    // Redone after the items are added, so the ownership test sees them and the purchase panel
    // gives way to launch.
    SetAllUIInfo();
    // The price member is still right after the new layout: that writes it only when the pack is
    // on offer again, and then with the same pack's price.
    SendPurchaseEvent("Consumable", key, m_perkPrice);
}

// Buys the weapon on trial with the same retry through the popup as the perk purchase. A mission
// is required here, because it names the weapon.
void CampaignDetailsScreen::BuyWeaponByCurrency() {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    if (!profile || !mission || !gm->m_dataWarehouse) return;
    if (!profile->CanBuy(m_weaponPrice)) {
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                m_weaponPrice,
                [self = engine::Ref<CampaignDetailsScreen>(this)] {
                    if (self) self->BuyWeaponByCurrency();
                },
                false);
        return;
    }
    profile->OnSuccessfulPurchase(m_weaponPrice);
    if (!profile->IsWeaponBought(mission->m_weaponsToTry))
        if (auto w = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(mission->m_weaponsToTry)) {
            // The weapon has to be in the inventory before it is equipped, and the loadout is
            // refreshed last so that it picks up both changes.
            profile->AddWeaponToInventory(*w);
            profile->SetEquippedWeapon(mission->m_weaponsToTry);
            gm->RefreshWeaponLoadout();
        }
    // The weapon now counts as bought, so this layout hides the price and shows the launch button
    // again.
    SetAllUIInfo();
    SendPurchaseEvent("Weapon", mission->m_weaponsToTry, m_weaponPrice);
}

// Called once the price has been taken, so the balance reported is what remains after the
// purchase. Without a wallet the balance is left unset and the event still goes out.
void CampaignDetailsScreen::SendPurchaseEvent(const std::string& kind, const std::string& key,
                                              const CurrencyItem& price) const {
    auto* profile = campaign::Profile();
    KVAEvent e;
    e.EventName = "Asset_Buy";
    e.Param_0 = kind;
    e.Param_1 = key;
    e.Param_9 = " TBB_Loadout";
    e.Param_10 = "Sink";
    if (profile) {
        e.FillLastPlayed(*profile);
    }
    auto wallet = profile ? profile->Wallet() : nullptr;
    e.currencyID = CurrencyByType::AnalyticsId(price.type);
    e.currencyAmount = std::to_string(price.value);
    if (wallet) e.accountBalance = std::to_string(CurrencyByType::Balance(*wallet, price.type));
    e.SendEvent();
}

// Pays to skip the cooldown of the selected grind mission. Payment comes first, then the timer is
// removed and the plays are restored, and then the briefing is redone. Too little currency opens
// the popup, which can call this method again.
void CampaignDetailsScreen::UnlockGrindByCurrency() {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    const bool high = mission && mission->m_requiredVehicleType == eVehicleType::HIGHALTITUDE;
    // The price the widget shows: the first layout of a menu scene runs before Start reads the game
    // variables, so the cost fields may already differ from what the player agreed to.
    const CurrencyItem price =
        m_grindMissionUnlockContainer
            ? m_grindMissionUnlockContainer->GetCurrencyItem()
            : CurrencyItem(eCurrencyType::PREMIUM, high ? m_grindHAUnlockCost : m_grindLAUnlockCost);
    if (!profile) return;
    if (!profile->CanBuy(price)) {
        if (auto* popups = PopupController::Instance())
            popups->ActivateInsufficientCurrencyPopup(
                price,
                [self = engine::Ref<CampaignDetailsScreen>(this)] {
                    if (self) self->UnlockGrindByCurrency();
                },
                false);
        return;
    }
    profile->OnSuccessfulPurchase(price);
    if (mission) {
        const int tier = campaign::SelectedTier();
        auto timers = Timers();
        // The timer belongs to a tier and a class. Anything but high altitude is treated as low
        // altitude, the same split the price uses.
        if (auto key = UIManager::GetGrindTimerKey(
                tier, high ? eVehicleType::HIGHALTITUDE : eVehicleType::LOWALITITUDE);
            key && timers)
            timers->RemoveTimerForKey(*key);
        // The plays of the tier on show are restored, whichever timer the service last touched.
        RestoreGrindPlays(tier, high);
        // Has to follow both the timer's removal and the restored plays, since the layout asks
        // again whether the mission is playable.
        SetAllUIInfo();
    }
    KVAEvent e;
    e.EventName = "Grind_Unlock";
    e.Param_0 = "Skip_Timer";
    e.Param_10 = "Sink";
    e.FillLastPlayed(*profile);
    e.currencyID = CurrencyByType::AnalyticsId(price.type);
    e.currencyAmount = std::to_string(price.value);
    // The balance is added only for a currency that has an analytics id; without one there is
    // nothing for the figure to refer to.
    if (auto wallet = profile->Wallet(); wallet && !e.currencyID.empty())
        e.accountBalance = std::to_string(CurrencyByType::Balance(*wallet, price.type));
    e.SendEvent();
}

// Handles the cooldown side of a grind launch. Normally the UI manager's counter for the class and
// tier takes over; a tier whose cooldown is 0 seconds or less gets its plays back directly. With
// no tier record the counter is used.
void CampaignDetailsScreen::HandleGrindMissionPlay(const MissionData& mission) {
    auto* ui = Services(m_uiManagerRef);
    auto* gm = campaign::Game();
    if (!ui || !gm) return;
    const int tier = campaign::SelectedTier();
    const bool high = mission.m_requiredVehicleType == eVehicleType::HIGHALTITUDE;
    auto record = gm->GetTierFromDatawarehouseByTierIndex(tier);
    if (record && (high ? record->m_haTimerInSeconds : record->m_laTimerInSeconds) <= 0) {
        // A cooldown of no length ends at once, before the timer service names a countdown to restore
        // from: the selected tier's plays are restored here.
        RestoreGrindPlays(tier, high);
        return;
    }
    if (high)
        ui->SetGrindHACounter(tier);
    else
        ui->SetGrindLACounter(tier);
}

// Sets the player's grind plays for one class back to the tier's full count and leaves the other
// class alone. If the tier allows 3 high altitude plays, m_grindLoopsHA becomes 3 whatever it was
// before. A missing progress or tier record changes nothing.
void CampaignDetailsScreen::RestoreGrindPlays(int tier, bool high) {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto progress = profile ? profile->GetTierDataOfPlayer(tier) : nullptr;
    auto record = gm ? gm->GetTierFromDatawarehouseByTierIndex(tier) : nullptr;
    if (!progress || !record) return;
    if (high)
        progress->m_grindLoopsHA = record->m_loopCountHA;
    else
        progress->m_grindLoopsLA = record->m_loopCountLA;
}

// Launches the selected mission: reports it, handles the grind cooldown, equips the vehicle, then
// opens the consumable loadout or takes off at once. The tutorial is advanced last.
void CampaignDetailsScreen::EnterGamePlay() {
    auto* gm = campaign::Game();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    if (!mission) return;
    engine::Debug::Log("launch: " + mission->m_key);
    SendMissionEvent("Launch", mission->m_key, m_lockLabel, ClassParam(mission->m_requiredVehicleType));
    campaign::PlayUISound("button_click");
    // The grind play is handled at launch, before the level loads, and so does not depend on how
    // the mission ends.
    if (mission->m_missionCategory == eMissionCategory::Grind) HandleGrindMissionPlay(*mission);
    auto vehicle = ChosenVehicle();
    // Vehicle and weapon trials already set the in-game vehicle in their layout, so the player's
    // equipped vehicle is left alone and only the class is noted. A consumable trial is flown in
    // the player's own vehicle and equips it like an ordinary mission.
    const bool lends =
        mission->m_missionCategory == eMissionCategory::Try_Before_Buy && !mission->m_consumableToTry;
    if (!lends) {
        if (vehicle) gm->SetEquippedHAORLAVehicle(vehicle->m_key, vehicle->m_myType);
    } else {
        gm->SetLastUsedVehicleType(mission->m_requiredVehicleType);
    }
    // Activated now so that it can begin loading its clips; StartTakeOffAnimation waits for them.
    if (m_CinematicController) m_CinematicController->gameObject()->SetActive(true);
    auto* ui = Services(m_uiManagerRef);
    // Read after the equip step above, so it can reflect the vehicle just chosen. With nothing
    // equipped, the mission's class stands in.
    const auto equippedClass = gm->m_currentEquippedVehicle ? gm->m_currentEquippedVehicle->m_myType
                                                            : mission->m_requiredVehicleType;
    auto* container = ParentManager.get();
    auto* root = container ? container->ParentManager.get() : nullptr;
    // The loadout screen belongs to the container two levels up, so both parents must exist and
    // the template must be listed there.
    const bool hasLoadout =
        root && std::any_of(root->m_templates.begin(), root->m_templates.end(),
                            [](const auto& t) { return t && t->name() == MenuScreenNames::CONSUMABLEEQUIP; });
    const bool toLoadout =
        campaign::TutorialAtLeast(TS::S5_REWARDS_5) || (ui && ui->CanShowConsumableScreen(equippedClass));
    if (toLoadout && hasLoadout) {
        // The take-off flag stays unset on this path, so CinematicEnded ignores a cinematic the
        // loadout screen starts later.
        root->SwitchState(MenuScreenNames::CONSUMABLEEQUIP, true, false, false);
    } else if (toLoadout) {
        // Without the loadout screen the mission could never start: it takes off at once instead.
        engine::Debug::LogError(std::string("no consumable loadout screen ") +
                                MenuScreenNames::CONSUMABLEEQUIP + "; taking off at once");
        if (!m_TakingOff) {
            // Set before the routine starts, so a second press during the take-off cannot start
            // another one. CinematicEnded also needs it before it will load the level.
            m_TakingOff = true;
            StartCoroutine(StartTakeOffAnimation());
        }
    } else if (!m_TakingOff) {
        m_TakingOff = true;
        StartCoroutine(StartTakeOffAnimation());
    }
    if (auto* tutorial = campaign::Tutorial()) {
        const auto state = campaign::TutorialState();
        // The state is read again after this step, so the two reports below depend on the state
        // the tutorial has moved to, not the one it had at launch.
        if (state == TS::S4_MAPSCREEN_MSG_1_HIDE || state == TS::S5_MET_THREAT_RATING)
            tutorial->SetNextState();
        if (campaign::TutorialState() == TS::S4_CONSUMABLE) tutorial->SendKVA("FTUE_4", "Mission_4_Start");
        if (campaign::TutorialState() == TS::S5_GO_TO_MISSION) tutorial->SendKVA("FTUE_5", "Mission_5_Start");
    }
}

// Plays the take-off and leaves the loading to CinematicEnded. Without a clip it loads the level
// itself, so the mission starts in either case.
engine::Routine CampaignDetailsScreen::StartTakeOffAnimation() {
    auto* cinematic = m_CinematicController.get();
    const bool hasClip = cinematic && cinematic->HasClip(CinematicController::ClipID::TAKEOFF);
    // The player was activated at launch and loads its clips from its first frame on.
    while (hasClip && m_CinematicController && !m_CinematicController->ClipsLoaded)
        co_await engine::NextFrame{};
    // Fetched again because the wait can span many frames and the controller may be destroyed
    // meanwhile; the pointer taken at the start could then be stale.
    cinematic = m_CinematicController.get();
    if (!hasClip || !cinematic) {
        // Without the clip no end event would ever come: the level is loaded at once.
        engine::Debug::LogWarning("take-off clip missing; loading the level at once");
        LoadSelectedLevel();
        co_return;
    }
    engine::Debug::Log("take-off");
    // Runs beside the cinematic and is not waited for, so a slow unload does not delay the
    // take-off.
    StartCoroutine(removeUnusedAssets());
    cinematic->StartCinematic(CinematicController::ClipID::TAKEOFF);
    // The menu camera is turned off only once the frame that started the cinematic has ended.
    co_await engine::WaitForEndOfFrame{};
    auto* ui = Services(m_uiManagerRef);
    if (ui && ui->m_mainCanvas)
        if (auto* camera = ui->m_mainCanvas->GetComponentInChildren<engine::Camera>(true))
            camera->SetEnabled(false);
}

// Frees unused assets while the take-off plays, checking once a frame until the unload is done. It
// does not load the level; it only logs which one is selected.
engine::Routine CampaignDetailsScreen::removeUnusedAssets() {
    co_await engine::WaitForEndOfFrame{};
    auto unload = engine::Resources::UnloadUnusedAssets();
    while (unload && !unload->isDone()) co_await engine::NextFrame{};
    co_await engine::WaitForEndOfFrame{};
    auto* gm = campaign::Game();
    if (gm && gm->m_CurrentSelectedMission)
        engine::Debug::Log("level: " + gm->m_CurrentSelectedMission->m_levelToLoad);
}

void CampaignDetailsScreen::CinematicEnded(CinematicController::ClipID) {
    // A take-off the consumable loadout started is its to end: loading here as well would load twice.
    if (!m_TakingOff) return;
    // The clip id is ignored, so the end of any cinematic loads the level once a take-off has
    // begun here.
    LoadSelectedLevel();
}

// Shared by the normal end of the cinematic and the route without a clip. It does nothing when the
// game, the mission or the UI manager is missing.
void CampaignDetailsScreen::LoadSelectedLevel() {
    auto* gm = campaign::Game();
    auto* ui = Services(m_uiManagerRef);
    if (gm && gm->m_CurrentSelectedMission && ui)
        ui->LoadLevel(gm->m_CurrentSelectedMission->m_levelToLoad, false);
}

// The index is the position of the pressed weapon slot on the chosen vehicle; the routine checks
// its range.
void CampaignDetailsScreen::GotoMiniLoadOut(int index) {
    campaign::PlayUISound("button_click");
    StartCoroutine(StartMiniloadoutCalc(index));
}

namespace {
// A function, not a closure in the routine below: a closure kept in a routine's frame has no linkage.
void SendRecommendationConversion(const PlayerProfile& profile, const char* kind) {
    KVAEvent e;
    e.EventName = "Recommendation_Popup";
    e.Param_0 = kind;
    e.Param_1 = "Conversion";
    e.FillLastPlayed(profile);
    e.SendEvent();
}
}  // namespace

// Opens the small loadout screen for one weapon slot. It leaves the weapon group, weapon key and
// vehicle key in the UI manager and then switches the container, so these must be set before the
// switch.
engine::Routine CampaignDetailsScreen::StartMiniloadoutCalc(int index) {
    co_await engine::NextFrame{};
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    auto* ui = Services(m_uiManagerRef);
    auto vehicle = ChosenVehicle();
    // Checked after the first wait, since the chosen vehicle may have changed by then. A vehicle
    // with 4 weapon slots accepts 0 to 3.
    if (!gm || !profile || !ui || !vehicle || index < 0 ||
        index >= static_cast<int>(vehicle->m_weaponSlots.size()))
        co_return;
    const auto group = vehicle->m_weaponSlots[static_cast<std::size_t>(index)].m_myWeponType;
    ui->m_WeaponGrpSelected = group;
    // A press on a slot whose recommendation highlight plays converts that recommendation.
    const auto* slot = SlotWidget(static_cast<std::size_t>(index));
    // The recommendation flags cover the whole screen, so the tween shows whether this particular
    // slot is the one being highlighted.
    const bool highlighted =
        slot && slot->m_buttonCTA && slot->m_buttonCTA->tween && slot->m_buttonCTA->tween->IsPlaying();
    // An equipped weapon opens as itself and can only convert an upgrade recommendation. An empty
    // slot opens on a weapon to buy, picked from that group by the showcase index, and can only
    // convert a purchase recommendation.
    if (auto equipped = profile->GetEquippedWeaponOfType(group)) {
        ui->m_selectedKey = equipped->WeaponKey;
        if (m_SuggestiveUpgradeCTA && highlighted) SendRecommendationConversion(*profile, "Upgrade");
    } else if (gm->m_dataWarehouse) {
        if (m_SuggestiveWeaponCTA && highlighted) SendRecommendationConversion(*profile, "Buy");
        auto list = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponsOfType(group);
        // The index is set on the component and the list varies by group, so it is checked: index
        // 2 needs at least three weapons.
        if (m_showcaseUnpurchasedWeaponIndex >= 0 &&
            m_showcaseUnpurchasedWeaponIndex < static_cast<int>(list.size()))
            ui->m_selectedKey = list[static_cast<std::size_t>(m_showcaseUnpurchasedWeaponIndex)]->m_key;
    }
    ui->m_selectedVehicle = vehicle->m_key;
    if (ui->m_miniLoadOutScreenRef)
        ui->m_miniLoadOutScreenRef->m_miniLoadOutOpenedVia = PanelNames::MapScreen_CampaignBrief;
    co_await engine::NextFrame{};
    if (auto* container = ParentManager.get()) {
        // Earlier screens are cleared from the container's stack before the switch.
        container->EmptyTemplateStack();
        container->SwitchState("MiniLoadOut", false, false, false);
    }
    // The weapon group's name goes in as the first parameter, so this is reported as a
    // Mission_Menu event.
    SendMissionEvent(WeaponScript::WeaponGroupName(group), ui->m_selectedKey.value_or(""), "",
                     ClassParam(vehicle->m_myType));
}
