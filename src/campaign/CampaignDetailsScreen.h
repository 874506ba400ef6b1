#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/CurrencyItem.h"
#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "campaign/MapScreen.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/BaseUIController.h"
#include "missions/CinematicController.h"
#include "missions/MissionData.h"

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
    engine::Ref<engine::Text> m_txtTimer;
    engine::Ref<engine::Text> m_grindUnlockPrice;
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
    engine::Ref<engine::Text> m_weaponUnlockPrice;
    engine::Ref<engine::Text> m_perkUnlockPrice;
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

private:
    void SetArrows();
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
