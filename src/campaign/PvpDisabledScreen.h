#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/Strings.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/widgets/PVPLeagueDisplayGroup.h"
#include "missions/TierbaseMissions.h"

class TierIconsController;

/// The tier list of the campaign map: one button per tier, the selected tier's progress and next targets,
/// the starter-pack offer with its countdown, the tier reward button and the PvP button.
class PvpDisabledScreen : public BaseUIController {
public:
    static constexpr float kDefaultStarterPackHours = 48.0f;
    /// Set when the tier list sends the player to the store for the starter pack; the store's landing
    /// screen clears it when it opens the starter-pack popup.
    static inline bool m_canShowStarterPack = false;

    engine::Ref<engine::GameObject> m_btnTemplateTierButton;
    engine::Ref<engine::GameObject> m_tierButtonContainer;
    engine::Ref<engine::GameObject> m_tierInfoContainer;
    engine::Ref<engine::Slider> m_campaignProgressSlider;
    engine::Ref<engine::Text> m_campaignProgressPercent;
    engine::Ref<engine::Text> m_lblCampaignProgress;
    engine::Ref<engine::Text> m_clusterMissionsCount;
    engine::Ref<engine::Text> m_bossMiniBossMissionsCount;
    engine::Ref<engine::Text> m_miniBossMissionsCompletedInfo;
    engine::Ref<engine::Image> m_nextBossMissionTargetImage;
    engine::Ref<engine::Image> m_mainBossMissionTargetImage;
    engine::Ref<engine::GameObject> m_containerMiniBossInfo;
    engine::Ref<engine::GameObject> m_containerBossInfo;
    engine::Ref<engine::Text> m_lblTierBossName;
    engine::Ref<engine::Text> m_lbltargetNeutralized;
    engine::Ref<engine::Text> m_lblNextTarget;
    engine::Ref<engine::Image> m_priorityMissionImage;
    std::vector<engine::Ref<engine::Sprite>> m_tierIconImage;
    engine::Ref<engine::GameObject> m_pvpContentPanel;
    engine::Ref<engine::GameObject> m_pvpStartedPack;
    engine::Ref<engine::Text> m_starterpackTimer;
    engine::Ref<engine::GameObject> m_storeOffrBtn;
    engine::Ref<engine::GameObject> m_storeBtn;
    engine::Ref<engine::GameObject> m_jiggleAnimation;
    engine::Ref<engine::GameObject> m_tierRewardBtn;
    /// The league banner.
    PVPLeagueDisplayGroup leagueinfo;
    int m_FTUEMissionIfTier1 = 0;
    /// The starter pack's store product id: also the key of its countdown and the game variable of its hours.
    std::string m_starterPackProductId = Strings::StarterPack;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void SetAllUIInfo() override;

    void SetCampaignProgressUIDetails();
    void TierButtonClickEvent(std::shared_ptr<TierbaseMissions> tier, engine::GameObject* button,
                              TierIconsController* controller);
    void TierBtnsClickedFunctionality(std::shared_ptr<TierbaseMissions> tier,
                                      TierIconsController* controller);
    void RefreshTierRewardBtn();
    void Jiggle();
    void OnGetRewardPress();
    void ShowStarterPack();
    void StartPackTimerOver();
    void OnPVPButtonClickEvent();
    void OnPVPButtonAnalytics();
    void CallAdditionalContentPopup();
    void EnableDisableMiniBossInfo(bool on);
    void EnableDisableBossInfo(bool on);
    void EnableDisableNeutralizedInfo(bool on);
    std::string GetTierBossName() const;
    /// Progress of the selected tier, 0 to 1; 0 for a tier without counted missions.
    float ProgressFraction() const;
    bool StarterPackShown() const { return m_starterPackShown; }

private:
    /// Set by the guest hand-over for the press it makes when it is done.
    bool m_guestHandedOver = false;
    void InstantiateTiersOnScreen(const std::shared_ptr<TierbaseMissions>& tier);
    void SetupStarterPack();
    void ShowStoreButton();
    void SendMenuEvent(const std::string& p0, const std::string& p1, const std::string& p2) const;
    bool m_starterPackShown = false;
    int m_progressValue = 0;
    int m_progressMax = 0;
};
