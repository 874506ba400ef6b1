#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "campaign/MapScreen.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/animation/AltitudeIndicators.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/widgets/PipController.h"
#include "missions/CinematicController.h"
#include "missions/MissionData.h"
#include "store/CurrencyContainer.h"

/// The mission briefing "UGUICampaignDetailsMissionBreif": the selected mission with its reward and required
/// rating, the aircraft of its class to choose from, the grind cooldown and the trials, and the launch.
class CampaignDetailsScreen : public BaseUIController {
public:
    std::vector<std::shared_ptr<VehicleData>> m_AllVehiclesForReqVehicleType;
    int m_currentIndexOfAllVehicles = 0;
    bool m_isMissionTimeLocked = false;
    int m_grindHAUnlockCost = 10;
    int m_grindLAUnlockCost = 10;
    std::string m_tbbPerkHAKey = "HA_1_CONSUMABLE";
    std::string m_tbbPerkLAKey = "LA_2_CONSUMABLE";
    int m_showcaseUnpurchasedWeaponIndex = 0;
    bool m_SuggestiveUpgradeCTA = false;
    bool m_SuggestiveWeaponCTA = false;
    bool m_TakingOff = false;
    std::vector<std::shared_ptr<WeaponData>> _inGameWeapons;
    /// The category's name with "_Unlocked" or "_Locked", sent with the analytics.
    std::string m_lockLabel;

    engine::Ref<engine::Text> m_missionName;
    engine::Ref<engine::Text> m_missionDescription;
    engine::Ref<engine::Text> m_missionRewardCurr;
    engine::Ref<engine::Text> m_missionRequiredTR;
    engine::Ref<engine::Text> m_equippedVehicleName;
    engine::Ref<engine::Text> m_vehicleCurrentCombinedTR;
    engine::Ref<engine::Text> m_missionRewardPlayerXp;
    engine::Ref<engine::Text> m_equippedVehicleThreatRating;
    /// The advice line shown while the rating is short.
    engine::Ref<engine::Text> m_TextUpgradeWeaponsPart2;
    engine::Ref<engine::Text> m_TBBVehicleName;
    engine::Ref<engine::Text> m_TBBVehicleThreatRating;
    engine::Ref<engine::GameObject> m_currencyGrindIcon;
    engine::Ref<engine::GameObject> m_currencyPremiumIcon;
    engine::Ref<engine::GameObject> m_currencyIntellIcon;
    /// The upgrade arrows shown while the rating is short.
    engine::Ref<engine::GameObject> m_arrowsSceneObject;
    engine::Ref<AltitudeIndicators> m_altitudeIndicator;
    engine::Ref<PipController> m_vehiclePipsController;
    std::vector<engine::Ref<engine::Image>> m_slotIcons;
    engine::Ref<engine::Sprite> m_premiumWeaponImageBtn;
    engine::Ref<engine::Sprite> m_normalWeaponImageBtn;
    /// The view of the interface model; carries the "VehicleYoyo" animation.
    engine::Ref<engine::GameObject> m_RenderTextureImage;
    engine::Ref<engine::Text> m_txtTimer;
    /// Price widgets of the three unlocks: each shows its amount in its currency.
    engine::Ref<CurrencyContainer> m_grindMissionUnlockContainer;
    engine::Ref<engine::GameObject> m_timerLockedPanel;
    engine::Ref<engine::GameObject> m_tbbPanel;
    engine::Ref<engine::GameObject> m_progressionPanel;
    engine::Ref<engine::GameObject> m_topPanelForMissionDetails;
    engine::Ref<engine::GameObject> m_trInfoContainer;
    engine::Ref<engine::GameObject> m_threatRatingMatchContainer;
    engine::Ref<engine::GameObject> m_threatRatingNOTMatchContainer;
    engine::Ref<engine::GameObject> m_availableInStoreInfo;
    engine::Ref<engine::GameObject> m_tbbVehicleFeaturePanel;
    engine::Ref<engine::GameObject> m_tbbWeaponFeaturePanel;
    engine::Ref<engine::GameObject> m_tbbConsumableFeaturePanel;
    engine::Ref<engine::GameObject> m_btnLaunchVehicle;
    engine::Ref<engine::CanvasGroup> m_launchBtnGroup;
    engine::Ref<engine::Button> m_btnLeftArrow;
    engine::Ref<engine::Button> m_btnRightArrow;
    std::vector<MapScreen::VehicleWeaponSlotsUIDetails> m_WeaponSlotsUIOfVehicle;
    engine::Ref<engine::GameObject> m_tbbWeaponPurPanel;
    engine::Ref<engine::GameObject> m_tbbWeaponNotPurPanel;
    engine::Ref<engine::GameObject> m_tbbPerkPurPanel;
    engine::Ref<engine::GameObject> m_tbbPerkNotPurPanel;
    engine::Ref<engine::Text> m_weaponFulltUpgradeText;
    engine::Ref<engine::Text> m_weaponTBBName;
    engine::Ref<engine::Text> m_tbbWeaponName;
    engine::Ref<engine::Text> m_tbbWeaponTR;
    engine::Ref<engine::Text> m_weaponOrVehiclefeatureInfo;
    engine::Ref<engine::Text> m_tbbConsumableHeader;
    engine::Ref<CurrencyContainer> m_weaponMissionUnlockContainer;
    engine::Ref<CurrencyContainer> m_perkMissionUnlockContainer;
    engine::Ref<engine::GameObject> m_3DVehicleTransformRef;
    engine::Ref<engine::GameObject> m_3DWeaponTransformRef;
    engine::Ref<engine::GameObject> m_instantiated3DVehicle;
    engine::Ref<CinematicController> m_CinematicController;
    engine::Ref<engine::TweenAnimation> m_rightPanelAnim;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetAllUIInfo() override;
    /// 1 = previous aircraft, 0 = next aircraft.
    void IncrementDecrementIndex(int increOrDecre);
    void UnlockGrindByCurrency();
    void BuyPerkByCurrency();
    void BuyWeaponByCurrency();
    /// Some owned consumable of the class's kinds (below 51 for low altitude, above 50 otherwise) is left.
    bool IsAnyConsumableOfTypePurchased(eVehicleType type) const;
    void EnterGamePlay();
    void GotoMiniLoadOut(int index);
    void CinematicEnded(CinematicController::ClipID clipid);
    void OnUpgradeComplete(const std::vector<std::string>& keys);
    /// The chosen aircraft; the first when the kept index lies beyond the list.
    std::shared_ptr<VehicleData> ChosenVehicle();
    void SetUIDataForMission();
    void SetVehicleWeaponForMission();
    /// The advice line of a short rating.
    void CheckMaxthreatRating();
    void CheckSuggestivePopup();
    /// The recommendation popup closed: highlights the slots it recommended.
    void ReplayFunctionality();
    /// Plays a highlight from where it stands, or rewinds and pauses it when it is active.
    static void StartStopTweenAnimation(engine::TweenAnimation* animation, bool play);

private:
    void SetArrows();
    void SetRewardCurrency(MissionData& mission);
    void SetRecommendationMarks(const MissionData& mission, const VehicleData* vehicle);
    void ResetSlotButtons(const VehicleData* vehicle);
    /// The slot highlights and alerts of a met (or short) rating.
    void MarkSlotsForRating(const VehicleData* vehicle, bool met);
    void ShowChosenModel(const VehicleData* vehicle);
    void RestartModelAnimation(bool play);
    void SetPips();
    /// The player's equipped weapon of a group as its catalogue record with the owned upgrades.
    std::shared_ptr<WeaponData> EquippedWeapon(TypeInfoScript::WeaponGroup group) const;
    MapScreen::VehicleWeaponSlotsUIDetails* SlotWidget(std::size_t i);
    void HandleGrindMissionPlay(const MissionData& mission);
    void RestoreGrindPlays(int tier, bool high);
    void TryBeforeBuyLayout(const MissionData& mission);
    void TBBWeaponFeatureDataLoad(const MissionData& mission, eVehicleType type);
    void SetUIDataForTBBWeaponTrial(const WeaponData& weapon);
    /// Replaces the interface model on show; `spin` adds the turning component.
    void ShowModel(const std::string& folder, const std::string& name, engine::GameObject* placement,
                   bool spin);
    void SendPurchaseEvent(const std::string& kind, const std::string& key, const CurrencyItem& price) const;
    CurrencyItem m_weaponPrice;
    CurrencyItem m_perkPrice;
    void ShowLaunch(bool interactable);
    void SendMissionEvent(const std::string& p0, const std::string& p1, const std::string& p2,
                          const std::string& p3) const;
    void LoadSelectedLevel();
    engine::Routine StartTakeOffAnimation();
    engine::Routine removeUnusedAssets();
    engine::Routine StartMiniloadoutCalc(int index);
};
