#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"
#include "missions/MissionData.h"
#include "store/rewards/Rewarder.h"

class MissionIconsController;
class PopUp;

/// The campaign map: the selected tier's missions as icons at their anchors, panned and zoomed on the chosen
/// one, the briefing opened beside it, the tutorial steps on the map, and the sequences that replay a won
/// mission (completion, cluster change, new tier).
class MapScreenUIController : public BaseUIController {
public:
    using MissionList = std::vector<std::shared_ptr<MissionData>>;

    /// The campaign map is the shown screen.
    static inline bool m_isMapScreen = false;

    engine::Ref<engine::GameObject> m_templateBtnMission;
    engine::Ref<engine::GameObject> m_contentToMooveForZoom;
    engine::Ref<engine::GameObject> m_contentToScaleForZoom;
    engine::Ref<engine::GameObject> m_mapZoomOutBtn;
    engine::Ref<engine::GameObject> m_gradientParent;
    engine::Ref<engine::GameObject> m_gradientParentTobeEnabledOnZoom;
    float m_zoomSpeed = 0.5f;
    float m_zZoomVal = 2.0f;
    float m_zoomOutForCenterPoistionOffSet = 0.0f;
    float m_zoomOutForLeftPoistionOffSet = 0.0f;
    float m_zoomOutForTopPoistionOffSet = 0.0f;
    float m_timeToWait = 0.5f;
    float m_timeBetweenMissionPop = 0.07f;
    float m_timeToWaitForNextBoss = 0.65f;
    float m_timeToWaitForNewTierPopUp = 1.0f;
    engine::Ref<engine::GameObject> m_clusterIntro;
    engine::Ref<engine::Text> m_txtClusterIntroOutro;

    std::vector<engine::Ref<engine::GameObject>> m_instantiatedMissions;
    MissionList m_clusterProgressionMissions;
    MissionList m_tierMiniBossMissions;
    MissionList m_tierBossMission;
    MissionList m_tierGrindMissions;
    MissionList m_tierTryBeforeBuyMission;
    MissionList instantiatedGrindMissions;
    std::string m_randomHALAGrindKey;
    engine::Ref<engine::GameObject> m_currentSelectedMissionIcon;
    engine::Ref<engine::GameObject> m_firstFtueMission;
    bool m_isZoomedIn = false;
    bool m_disableMapZoomOnStart = false;
    bool m_PlayPopInOnNoClusterUnlock = false;
    bool m_PlayPopInMiniBossUnlock = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PopulateMissionsForTier(int tierIndex);
    void SinglePlayerClickFromPvp();
    void MapZoomOut();
    void SetCurrentFocusedMission();
    void ForceFocusOnMission(const std::string& key);
    void OnMissionIconButtonClicked(engine::GameObject* icon, std::shared_ptr<MissionData> mission,
                                    bool isOn);
    void InvokeVaultLimitReachedPopUp();

    // Advert rewards.
    engine::Ref<PopUp> pverewardPopup;
    engine::Ref<PopUp> pvprewardPopup;
    /// The map's two free-reward components (campaign and PvP consumable rules); the map listens to both.
    engine::Ref<Rewarder> m_pveRewarder;
    engine::Ref<Rewarder> m_pvpRewarder;
    IReward::List consumableRewards;
    engine::Color ActiveConsumableColor = engine::Color::white();
    engine::Color PassiveConsumableColor = engine::Color::white();
    std::string dgTitle, dgSubTitle, dgRewardName, dgDescription;
    engine::Ref<engine::Sprite> rewardImage;
    engine::Color rewardBGColor = engine::Color::white();
    engine::Color rewardRingColor = engine::Color::white();

    /// Tells the campaign rewarder how the last mission ended ("won", "lost") and the PvP rewarder the last
    /// attack's placement ("pvp_win", "pvp_loss"), once per mission.
    void ReportMissionOutcome();
    /// The report at the end of the showing's frame: the rewarders below the map take their rules and give
    /// their first answer when they are enabled, after the map.
    engine::Routine ReportMissionOutcomeRoutine();
    void OnPVERewardAvaliabilty(bool state);
    void OnPVPRewardAvaliabilty(bool state);
    void OnConsumableReward(IReward::List rewards);
    void OnConsumableReward(const std::string& key, int amount);
    void OnRewardDone();
    void OnVideoClick();
    static bool ISActiveConusmableType(TypeInfoScript::ConsumableType type);

    // Unlock sequences.
    void OnProgressionMissionComplete();
    void OnTierUnlockPopUpComplete();
    void CheckForMissionsPopOutAnimation(eMissionCategory category);
    void CheckForClusterMissionPopInAnimation(eMissionCategory category);
    void CheckForProgressionMissionsAircraftAnimation();
    void CheckForAllMissionsAircraftAnimation();

private:
    void RepairTutorialMissions();
    void LogIcons(int tier) const;
    void ToggleRewardPopup(engine::Ref<PopUp>& held, const char* name, bool state);
    /// Availability opens or closes the rewarder's popup; an available rewarder then hands out its rules.
    void ListenTo(Rewarder* rewarder, void (MapScreenUIController::*onAvailability)(bool));
    void TutorialStepsOnShow();
    void ResetZoomedInOverlay();
    void SetGradientWhenZoomOut() { ResetZoomedInOverlay(); }
    void GetElligibleMissionsByType(int tier, int cluster);
    void InstantiateGrindMissions(int tier);
    void InstantiateOnScreen(const std::shared_ptr<MissionData>& mission);
    void MapZoomIn(engine::GameObject* target);
    void MapMoveToPosition(engine::GameObject* target, float xOffset, float yOffset);
    void ShowHideOtherIcons(bool show);
    void ShowClusterBanner(const std::string& key);
    void BlockTouches(bool on);
    engine::GameObject* FindIcon(const std::string& key) const;
    engine::GameObject* Anchor(const MissionData& mission) const;
    MissionIconsController* Controller(engine::GameObject* icon) const;
    eMissionCategory LastPlayedCategory() const;
    /// Switches the icon's toggle on with the zoom held back, so it is only selected.
    void SelectWithoutZoom(engine::GameObject* icon);
    void StartAnimation(float delay, engine::GameObject* icon, std::string id,
                        std::function<void()> onDone = {});

    engine::Routine PopulateMapRoutine();
    engine::Routine ZoomedInOverlayRoutine();
    engine::Routine DelayedTween(float delay, engine::Ref<engine::GameObject> icon, std::string id,
                                 std::function<void()> onDone);
    engine::Routine RefreshClusterAndAminate(float delay, eMissionCategory category);
    engine::Routine CheckForNewTierPopUp();
};
