// The briefing's aircraft and weapon-slot widgets: reward icon, recommendation marks, slot pictures and
// labels, the advice line, the page dots, the model and the recommendation popup.
#include "arsenal/UI3DVehicle.h"
#include "campaign/CampaignDetailsScreen.h"
#include "campaign/CampaignServices.h"
#include "core/foundations/Extensions.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/popups/SuggestiveSystemPopup.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"
#include "missions/TutorialManager.h"

namespace {

using Group = TypeInfoScript::WeaponGroup;

// Reward amounts, XP and ratings shown on this screen pass through here, so a change of format
// applies to them together.
std::string Short(double n) {
    return Extensions::ToUnit(n, 2);
}

// Replaces the whole colour, alpha included, so a caller that wants transparency must put it into
// the colour first. A missing image is ignored.
void Tint(engine::Image* image, const engine::Color& color) {
    if (image) image->color = color;
}

// The highlight picture sits on the same object as its animation. The result is null when either
// is absent, which Tint accepts.
engine::Image* HighlightImage(engine::TweenAnimation* cta) {
    return cta ? cta->gameObject()->GetComponent<engine::Image>() : nullptr;
}

engine::Image* ButtonImage(const MapScreen::VehicleWeaponSlotsUIDetails& w) {
    return w.m_WeaponMiniLoadOutButton
               ? w.m_WeaponMiniLoadOutButton->gameObject()->GetComponent<engine::Image>()
               : nullptr;
}

// Switches the text component and leaves its game object active, so anything else on that object
// is unaffected.
void EnableText(engine::Text* text, bool on) {
    if (text) text->SetEnabled(on);
}

// A group without a class name gives an empty string, so labels built from it still work.
std::string ClassName(Group group) {
    return UIManager::GetWeaponClassNameByWeaponGroup(group).value_or("");
}

// These groups are drawn differently when nothing is equipped: their slot shows a weapon of the
// selected tier instead of the class icon.
bool IsPremium(Group group) {
    return group == Group::Bomb || group == Group::AMR;
}

using controls::Show;

// Prefers the reference the screen holds and searches the scene when it is empty. The search can
// also come back empty, so callers must still test the result.
UIManager* SlotServices(const engine::Ref<UIManager>& ref) {
    return ref ? ref.get() : engine::FindObjectOfType<UIManager>();
}

/// Base rating plus every level of every ladder, from the catalogue record.
int FullRating(const WeaponData& weapon) {
    auto* gm = campaign::Game();
    auto record = gm && gm->m_dataWarehouse
                      ? gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(weapon.m_key)
                      : nullptr;
    // The passed weapon answers for itself when the game, the warehouse or the catalogue record is
    // missing, so callers get a figure in each case.
    return record ? record->GetTotalThreatRatingForWeapon() : weapon.GetTotalThreatRatingForWeapon();
}

}  // namespace

void CampaignDetailsScreen::StartStopTweenAnimation(engine::TweenAnimation* animation, bool play) {
    if (!animation) return;
    if (play) {
        animation->Play();
    } else if (animation->gameObject()->activeInHierarchy()) {
        // Stopping applies just to an active object. A highlight whose object is hidden keeps its
        // position, and a later play continues from there.
        animation->Rewind();
        animation->Pause();
    }
}

// Weapon slot i of the aircraft pairs with widget i by position alone. An aircraft with more slots
// than the screen has widgets gets null for the surplus, and the loops skip those. The pointer
// leads into the vector, so don't keep it across a resize.
MapScreen::VehicleWeaponSlotsUIDetails* CampaignDetailsScreen::SlotWidget(std::size_t i) {
    return i < m_WeaponSlotsUIOfVehicle.size() ? &m_WeaponSlotsUIOfVehicle[i] : nullptr;
}

// The profile knows which weapon is equipped and its upgrades, and the catalogue turns that key
// and those upgrades into a full record. Null can mean an empty group or that the game, profile or
// warehouse is absent; callers treat these alike, as an empty slot.
std::shared_ptr<WeaponData> CampaignDetailsScreen::EquippedWeapon(Group group) const {
    auto* gm = campaign::Game();
    auto* profile = campaign::Profile();
    if (!gm || !profile || !gm->m_dataWarehouse) return nullptr;
    auto owned = profile->GetEquippedWeaponOfType(group);
    return owned ? gm->m_dataWarehouse->m_weaponDataManager.GetWeaponWithUpgrade(owned->WeaponKey,
                                                                                 owned->WeaponUpgrades.get())
                 : nullptr;
}

void CampaignDetailsScreen::SetRewardCurrency(MissionData& mission) {
    // The icons are hidden first so that one from a previously shown mission can't stay visible
    // beside the new one.
    for (auto* icon : {m_currencyGrindIcon.get(), m_currencyPremiumIcon.get(), m_currencyIntellIcon.get()})
        Show(icon, false);
    const auto reward = mission.MissionReward().CurrencyReward().GetNonZeroCurrency();
    // The premium icon is the fallback: it appears for any currency type other than GRIND and
    // INTEL.
    auto* icon = reward.type == eCurrencyType::GRIND   ? m_currencyGrindIcon.get()
                 : reward.type == eCurrencyType::INTEL ? m_currencyIntellIcon.get()
                                                       : m_currencyPremiumIcon.get();
    Show(icon, true);
    if (m_missionRewardCurr) m_missionRewardCurr->SetText(Short(reward.value));
}

void CampaignDetailsScreen::SetRecommendationMarks(const MissionData&, const VehicleData* vehicle) {
    auto* ui = SlotServices(m_uiManagerRef);
    if (!vehicle) return;
    const int tier = campaign::SelectedTier();
    for (std::size_t i = 0; i < vehicle->m_weaponSlots.size(); ++i) {
        auto* w = SlotWidget(i);
        if (!w) continue;
        const Group group = vehicle->m_weaponSlots[i].m_myWeponType;
        auto equipped = EquippedWeapon(group);
        // A weapon is outdated when its tier index lies below the selected tier and the UI manager
        // accepts a recommendation for its group. With tier 3 selected, an equipped weapon of tier
        // 2 is marked and one of tier 3 is not. An empty slot is never outdated here.
        const bool outdated =
            ui && ui->IsRecommendationValid(group) && equipped && equipped->m_tierIndex < tier;
        engine::Color slot = ColorManager::Palette().White_Color;
        // Fades the weapon picture of an outdated slot; the other slots return to full white,
        // which undoes an earlier fade.
        if (outdated) slot.a = 0.3f;
        Tint(w->m_VehicleWeaponSlot1Image.get(), slot);
        engine::Color cta =
            outdated ? ColorManager::Palette().Red_Color : ColorManager::Palette().White_Color;
        // The highlight gets its colour but stays fully transparent, so tinting it does not by
        // itself make it visible.
        cta.a = 0.0f;
        Tint(HighlightImage(w->m_buttonCTA.get()), cta);
        Show(w->m_getNewObj.get(), outdated);
    }
}

// Clears the red tint, running highlight and alert that a short rating leaves behind.
// MarkSlotsForRating does not restore the white tint when the rating is met, so this has to run
// before it. It also overwrites the gold of empty slots, which SetVehicleWeaponForMission sets.
void CampaignDetailsScreen::ResetSlotButtons(const VehicleData* vehicle) {
    if (!vehicle) return;
    for (std::size_t i = 0; i < vehicle->m_weaponSlots.size(); ++i) {
        auto* w = SlotWidget(i);
        if (!w || !w->m_WeaponMiniLoadOutButton) continue;
        Tint(ButtonImage(*w), ColorManager::Palette().White_Color);
        StartStopTweenAnimation(w->m_buttonCTA.get(), false);
        if (w->m_ImgAlert) w->m_ImgAlert->gameObject()->SetActive(false);
    }
}

void CampaignDetailsScreen::MarkSlotsForRating(const VehicleData* vehicle, bool met) {
    auto* ui = SlotServices(m_uiManagerRef);
    if (!vehicle) return;
    const int tier = campaign::SelectedTier();
    for (std::size_t i = 0; i < vehicle->m_weaponSlots.size(); ++i) {
        auto* w = SlotWidget(i);
        if (!w) continue;
        const Group group = vehicle->m_weaponSlots[i].m_myWeponType;
        if (met) {
            if (w->m_WeaponMiniLoadOutButton) {
                auto equipped = EquippedWeapon(group);
                // A met rating does not silence the highlight: it still plays on a slot whose
                // weapon is below the selected tier, under the same test as in
                // SetRecommendationMarks. For the other slots it is stopped.
                StartStopTweenAnimation(w->m_buttonCTA.get(), equipped && equipped->m_tierIndex < tier &&
                                                                  ui && ui->IsRecommendationValid(group));
            }
            if (w->m_ImgAlert) w->m_ImgAlert->gameObject()->SetActive(false);
        } else if (w->m_WeaponMiniLoadOutButton) {
            StartStopTweenAnimation(w->m_buttonCTA.get(), true);
            Tint(ButtonImage(*w), ColorManager::Palette().Red_Color);
            // During the tutorial the button still turns red and its highlight plays, but the
            // alert is not raised.
            if (w->m_ImgAlert && !campaign::Tutorial()) w->m_ImgAlert->gameObject()->SetActive(true);
        }
    }
    Show(m_arrowsSceneObject.get(), !met);
    if (m_vehicleCurrentCombinedTR)
        m_vehicleCurrentCombinedTR->color =
            met ? ColorManager::Palette().Green_Color : ColorManager::Palette().Red_Color;
    // The advice is worked out just for a short rating. With a met rating the text keeps its last
    // wording.
    if (!met) CheckMaxthreatRating();
}

void CampaignDetailsScreen::ShowChosenModel(const VehicleData* vehicle) {
    if (!vehicle) return;
    ShowModel("UIModels/Vehicles/", vehicle->m_3dModelName, m_3DVehicleTransformRef.get(), false);
    // The shadow is changed on the object held after ShowModel has run, so this must follow that
    // call.
    if (m_instantiated3DVehicle)
        if (auto* model = m_instantiated3DVehicle->GetComponentInChildren<UI3DVehicle>(true))
            model->HideShadow(true);
    Show(m_RenderTextureImage.get(), true);
}

// Addresses the animation by its id, so others on the same view are not touched. Playing starts
// from the beginning, while stopping holds the current position, unlike StartStopTweenAnimation,
// which resumes and rewinds.
void CampaignDetailsScreen::RestartModelAnimation(bool play) {
    auto* view = m_RenderTextureImage.get();
    auto* anim = view ? view->GetComponent<engine::TweenAnimation>() : nullptr;
    if (!anim) return;
    if (play)
        anim->RestartById("VehicleYoyo");
    else
        anim->PauseById("VehicleYoyo");
}

void CampaignDetailsScreen::SetPips() {
    if (!m_vehiclePipsController) return;
    // The number of dots is set before the index, so the index is applied to the current list of
    // aircraft.
    m_vehiclePipsController->SetUpPips(static_cast<int>(m_AllVehiclesForReqVehicleType.size()));
    m_vehiclePipsController->SetCurrentIndex(m_currentIndexOfAllVehicles);
}

void CampaignDetailsScreen::SetUIDataForMission() {
    auto* gm = campaign::Game();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    auto vehicle = ChosenVehicle();
    // Without a mission nothing is written. Without an aircraft the mission's own figures still
    // are, and the aircraft texts keep their content.
    if (!mission) return;
    if (m_missionRewardPlayerXp)
        m_missionRewardPlayerXp->SetText(Short(mission->MissionReward().PlayerXPReward()));
    const auto orange = ColorManager::Palette().Orange_Color;
    if (vehicle) {
        if (m_equippedVehicleName)
            m_equippedVehicleName->SetText(
                ColorManager::SetColor(orange, campaign::Localize(vehicle->m_name)));
        if (m_equippedVehicleThreatRating)
            m_equippedVehicleThreatRating->SetText(ColorManager::SetColor(
                orange, campaign::Localize("key_power") + " " + Short(vehicle->m_baseThreatRating)));
        // This rating is calculated for the aircraft being browsed, so it follows the arrows; the
        // trial figure further down asks for the current loadout without naming an aircraft.
        if (m_vehicleCurrentCombinedTR)
            m_vehicleCurrentCombinedTR->SetText(Short(gm->GetThreatRatingForLoadout(vehicle.get(), true)));
        // The aircraft's description is filled in just for missions that name a vehicle to try.
        if (!mission->m_vehicleToTry.empty() && m_weaponOrVehiclefeatureInfo)
            m_weaponOrVehiclefeatureInfo->SetText(campaign::Localize(vehicle->m_vehicleDesc));
        if (m_TBBVehicleName) m_TBBVehicleName->SetText(campaign::Localize(vehicle->m_name));
    }
    if (m_missionRequiredTR) m_missionRequiredTR->SetText(Short(mission->m_requiredThreatRating));
    if (m_TBBVehicleThreatRating)
        m_TBBVehicleThreatRating->SetText(Short(gm->GetCurrentThreatRatingForLoadout()));
    SetVehicleWeaponForMission();
}

void CampaignDetailsScreen::SetVehicleWeaponForMission() {
    auto* gm = campaign::Game();
    auto* ui = SlotServices(m_uiManagerRef);
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    auto vehicle = ChosenVehicle();
    if (!mission || !vehicle || !gm->m_dataWarehouse) return;
    const bool trial = mission->m_missionCategory == eMissionCategory::Try_Before_Buy;
    const int tier = campaign::SelectedTier();
    const auto& palette = ColorManager::Palette();
    for (std::size_t i = 0; i < vehicle->m_weaponSlots.size(); ++i) {
        auto* w = SlotWidget(i);
        if (!w) continue;
        const Group group = vehicle->m_weaponSlots[i].m_myWeponType;
        // In a trial mission each slot counts as empty, so the player's own weapons are not shown
        // and the purchase layout below is used throughout.
        auto equipped = trial ? nullptr : EquippedWeapon(group);
        const std::string className = ClassName(group);
        if (equipped) {
            // Turns the texts back on, because the empty-slot layout switches the rating off on
            // the same widget.
            EnableText(w->m_WeaponSlot1eName.get(), true);
            EnableText(w->m_WeaponSlot1ThreatRating.get(), true);
            if (w->m_lblBuyForWeaponPremium)
                w->m_lblBuyForWeaponPremium->SetText(campaign::Localize("key_upgrade"));
            StartStopTweenAnimation(w->m_premiumButtonCTA.get(), false);
            if (w->m_buttonImage) w->m_buttonImage->sprite = m_normalWeaponImageBtn;
            if (w->m_VehicleWeaponSlot1Image)
                w->m_VehicleWeaponSlot1Image->sprite =
                    engine::Resources::Load<engine::Sprite>("UIIcons/WeaponsIcon/" + equipped->m_iconName);
            if (w->m_WeaponSlot1eName)
                w->m_WeaponSlot1eName->SetText(ColorManager::SetColor(palette.White_Color, className));
            if (w->m_WeaponSlot1ThreatRating)
                w->m_WeaponSlot1ThreatRating->SetText(ColorManager::SetColor(
                    palette.White_Color,
                    campaign::Localize("key_power") + " " + Short(equipped->m_threatRating)));
            if (w->m_StarRating) w->m_StarRating->SetRating(equipped->m_threatRating);
            continue;
        }
        if (campaign::Tutorial()) {
            using T = tutorial::TutorialState;
            const auto state = campaign::TutorialState();
            // The highlight rests from S3_HOMESCREEN_MSG_1 up to but excluding PVE_ENDS, and plays
            // in other states. The range for the button highlight below includes both of its ends.
            StartStopTweenAnimation(w->m_premiumButtonCTA.get(),
                                    !(state >= T::S3_HOMESCREEN_MSG_1 && state < T::PVE_ENDS));
            StartStopTweenAnimation(w->m_buttonCTA.get(),
                                    !(state >= T::S5_LOADOUT_ARROW && state <= T::S5_GO_TO_MISSION));
        } else {
            StartStopTweenAnimation(w->m_premiumButtonCTA.get(), true);
        }
        if (w->m_buttonImage) w->m_buttonImage->sprite = m_premiumWeaponImageBtn;
        if (w->m_VehicleWeaponSlot1Image) {
            if (!IsPremium(group)) {
                auto* icon = ui ? ui->GetWeaponClassIcon(group) : nullptr;
                // A missing class icon clears the picture, so the slot can't keep one from the
                // aircraft shown before.
                w->m_VehicleWeaponSlot1Image->sprite = icon ? icon->sprite : engine::Ref<engine::Sprite>();
            } else {
                for (const auto& candidate :
                     gm->m_dataWarehouse->m_weaponDataManager.GetWeaponsOfType(group)) {
                    // The first weapon of the selected tier wins and ends the search. If none
                    // matches, the picture and the stars stay as they were.
                    if (!candidate || candidate->m_tierIndex != tier) continue;
                    w->m_VehicleWeaponSlot1Image->sprite = engine::Resources::Load<engine::Sprite>(
                        "UIIcons/WeaponsIcon/" + candidate->m_iconName);
                    if (w->m_StarRating) w->m_StarRating->SetRating(candidate->m_threatRating);
                    break;
                }
            }
        }
        if (w->m_WeaponSlot1eName) {
            w->m_WeaponSlot1eName->SetText(className);
            w->m_WeaponSlot1eName->SetEnabled(true);
        }
        if (w->m_lblBuyForWeaponPremium) {
            w->m_lblBuyForWeaponPremium->SetEnabled(true);
            w->m_lblBuyForWeaponPremium->SetText(campaign::Localize("key_getWeapon") + " " + className);
        }
        // Gold marks a slot that invites a purchase. The equipped layout leaves the tint alone;
        // ResetSlotButtons is what turns it white again.
        Tint(ButtonImage(*w), palette.Gold_Color);
        EnableText(w->m_WeaponSlot1ThreatRating.get(), false);
    }
    // These icons show the weapon class whether or not something is equipped. The loop is bounded
    // by both lists, since their lengths may differ.
    for (std::size_t i = 0; i < vehicle->m_weaponSlots.size() && i < m_slotIcons.size(); ++i) {
        auto* icon = ui ? ui->GetWeaponClassIcon(vehicle->m_weaponSlots[i].m_myWeponType) : nullptr;
        if (m_slotIcons[i]) m_slotIcons[i]->sprite = icon ? icon->sprite : engine::Ref<engine::Sprite>();
    }
}

void CampaignDetailsScreen::CheckMaxthreatRating() {
    auto* gm = campaign::Game();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    auto vehicle = ChosenVehicle();
    if (!mission || !vehicle || !m_TextUpgradeWeaponsPart2) return;
    const int tier = campaign::SelectedTier();
    // Adds up the best rating this loadout could reach: the aircraft's base rating plus each
    // equipped weapon fully upgraded. A base of 100 with weapons that reach 250 and 300 gives 650.
    // Empty slots add nothing.
    int sum = vehicle->m_baseThreatRating;
    bool outdated = false;
    for (const auto& slot : vehicle->m_weaponSlots) {
        auto equipped = EquippedWeapon(slot.m_myWeponType);
        if (!equipped) continue;
        sum += FullRating(*equipped);
        outdated = outdated || equipped->m_tierIndex < tier;
    }
    // New weapons take precedence over upgrades: one outdated weapon is enough, whatever the sum.
    // Otherwise upgrades are advised if they would exceed the requirement. With a sum of 650, a
    // requirement of 600 gives the upgrade line, while 650 gives an empty text because the
    // comparison is strict.
    if (outdated)
        m_TextUpgradeWeaponsPart2->SetText(campaign::Localize("key_purchase_new_weapons"));
    else if (mission->m_requiredThreatRating < sum)
        m_TextUpgradeWeaponsPart2->SetText(
            campaign::Localize("KEY_upgradeWeaponsInfoForCampaignDetails_line2"));
    else
        m_TextUpgradeWeaponsPart2->SetText("");
}

void CampaignDetailsScreen::CheckSuggestivePopup() {
    auto* gm = campaign::Game();
    auto* ui = SlotServices(m_uiManagerRef);
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    if (!mission || !ui) return;
    // The flag is set before IsSuggestivePopToShow is asked; keep this order so the query runs
    // with the flag already up to date.
    if (gm->m_SuggestiveMissionName == mission->m_key) ui->m_isSuggestivePopupShown = true;
    const auto kind = ui->IsSuggestivePopToShow(mission->m_key);
    if (kind == eSuggestivePopType::None) {
        // Clearing both flags keeps ReplayFunctionality from highlighting slots for an earlier
        // recommendation.
        m_SuggestiveUpgradeCTA = m_SuggestiveWeaponCTA = false;
        return;
    }
    const bool upgrade = kind == eSuggestivePopType::UpgradeWarning;
    if (upgrade)
        m_SuggestiveUpgradeCTA = true;
    else
        m_SuggestiveWeaponCTA = true;
    auto* popups = PopupController::Instance();
    auto* popup =
        popups ? popups->ActivatePopup(PopupNames::SuggestiveSystemPopup, nullptr, SlideFrom::RIGHTSIDE)
               : nullptr;
    if (popup) {
        // The callback runs after this method has returned, so it carries its own reference to the
        // screen and tests it before use.
        engine::Ref<CampaignDetailsScreen> self(this);
        popup->OnClosed = [self] {
            if (self) self->ReplayFunctionality();
        };
        if (auto* suggestive = popup->GetComponent<SuggestiveSystemPopup>())
            suggestive->SetPopupInfo(
                upgrade, kind == eSuggestivePopType::WeaponWarning_AMR ? Group::AMR : Group::Bomb);
    }
    KVAEvent e;
    e.EventName = "Recommendation_Popup";
    e.Param_0 = upgrade ? "Upgrade" : "Buy";
    e.Param_1 = "Impression";
    // The last-played details need a profile; without one the event is still sent, just without
    // them.
    if (auto* profile = campaign::Profile()) {
        e.FillLastPlayed(*profile);
    }
    e.SendEvent();
}

void CampaignDetailsScreen::ReplayFunctionality() {
    auto* gm = campaign::Game();
    auto vehicle = ChosenVehicle();
    if (!vehicle || !gm || !gm->m_dataWarehouse) return;
    for (std::size_t i = 0; i < vehicle->m_weaponSlots.size(); ++i) {
        auto* w = SlotWidget(i);
        if (!w) continue;
        auto equipped = EquippedWeapon(vehicle->m_weaponSlots[i].m_myWeponType);
        // The flags from CheckSuggestivePopup select the slots: the weapon flag picks empty ones,
        // the upgrade flag those whose weapon is not at its full rating. With the upgrade flag
        // set, a weapon at 120 of 200 is highlighted and one at 200 is not.
        const bool recommend =
            (!equipped && m_SuggestiveWeaponCTA) ||
            (equipped && equipped->m_threatRating != FullRating(*equipped) && m_SuggestiveUpgradeCTA);
        // Highlights are started here but not stopped, so a slot outside the recommendation keeps
        // its current state.
        if (recommend) StartStopTweenAnimation(w->m_buttonCTA.get(), true);
    }
}
