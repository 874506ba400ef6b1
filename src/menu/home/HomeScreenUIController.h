#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engagement/KVAEvent.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/widgets/PVPLeagueDisplayGroup.h"

class CounterIncrementDecrement;

class EconomyProgressionData;
class SwipeAndRotate;

/// The home screen ("UGUIHomeScreenPanel"): the equipped aircraft, the intel the base has generated with
/// its collect button, the buttons to the hangar, map and base, the adverts at its placements, the featured
/// offer once per run, and the quit confirmation on the back key.
class HomeScreenUIController : public BaseUIController {
public:
    engine::Ref<engine::GameObject> m_baseCTA, m_pvpLockedBaseInfo, m_pvpUnlockedBaseInfo,
        m_BaseBuildingContainer;
    engine::Ref<engine::Button> m_BaseBuildingBtn;
    engine::Ref<engine::GameObject> m_imgDiamondIntelAnimation;
    engine::Ref<engine::Text> m_vaultLimitMaxedInfo;
    engine::Ref<engine::Slider> m_sliderIntelCurrency;
    /// The intel slider's counter, found on the first frame.
    engine::Ref<CounterIncrementDecrement> m_intelCounterAnim;
    engine::Ref<engine::Text> m_playerCollectibleIntelInfo, m_playerIntelVal, m_intelCollectedPerHour;
    engine::Ref<engine::TweenAnimation> m_collectBtnCTA;
    engine::Ref<engine::Button> m_collectBtn;
    engine::Ref<engine::GameObject> m_3DVehicleRawImage, m_instantiated3DVehicle, m_vehiclePosition;
    engine::Ref<engine::Text> m_playerEquipedVehicleName, m_playerEquipedVehicleThreatRating,
        m_playerBaseDefenseRating;
    float m_3DVehicleDragRotationSpeed = 0, m_3DVehicleNormalRotationSpeed = 0;
    engine::Ref<engine::Button> m_GlobeBtn, m_StoreBtn, m_iapBtn;
    engine::Ref<engine::GameObject> m_GlobeBtnRipple, m_newsFeed, m_googleBtn, m_gameCenterBtn;
    /// The shop button's cross-promotion section and its banner, kept hidden.
    engine::Ref<engine::GameObject> m_crossPromotionSection, m_crossPromotionBanner;
    KVAEvent tmpKv;
    /// The league banner.
    PVPLeagueDisplayGroup leagueinfo;
    /// The folder of the interface aircraft models.
    std::string m_vehicleModelFolder = "Prefabs/Vehicles/";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void SetAllUIInfo() override;

    void GoToHangar();
    void GoToMap();
    void GoToBase();
    /// Collects the uncollected intel as a whole number within the vault.
    void CollectIntel();
    void TakeSurvey();
    void GoogleAchievementsOpen();
    void RefreshIntelData();
    void SetIntelUI(float sliderMaxValue, float sliderValue);
    void CollectBtnCTAs();
    void IntelCollectedAnimationAndSequence(int from, int to);
    engine::Routine NumberAnimationForIntelOnly(engine::Ref<engine::Text> textcomp, int endVal, int startVal,
                                                float duration, std::function<void()> completeCallback);
    void OnIntelGenerated(float uncollectedIntel);
    void OnTutorialProgression();
    void CallQuitPopup();
    void YesResponse();
    void NoResponse();
    void SendKVA(const std::string& param0);
    /// Fills the league banner from the online controller's current league, or waits for the running league
    /// to arrive.
    void SetEventInfo();

    /// The uncollected intel as shown and collected: the nearest whole number (halves to even), within a
    /// 16-bit signed integer.
    static int WholeIntel(float uncollected);
    /// The player base's economy row: intel limit, generation rate and vault capacity.
    static std::optional<EconomyProgressionData> Economy();
    std::string m_surveyUrl = "http://127.0.0.1:8080/hovren/survey";
    /// Shows the featured offer when it is valid; unset, the game state's offer check runs (tests take it).
    static inline std::function<void()> ShowFeaturedOffer;

private:
    void SetButtons(bool clickable);
    bool m_tutorialSubscribed = false;
    bool m_intelSubscribed = false;
};
