#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/BASECURRENTUPGRADE.h"
#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"
#include "pvp/BaseUpgradeLevels.h"
#include "pvp_screens/BaseMenuServices.h"
#include "pvp_screens/BaseUIAnimationData.h"
#include "pvp_screens/PVPUpgradeUIButton.h"
#include "pvp_screens/PVPUpgradeUICommonGroup.h"
#include "pvp_screens/PVPUpgradeUIDisplayGroup.h"

class PlayerBaseUpgradeCompletePopup;
class PlayerBaseUpgradePopup;
class PlayerProfile;
class PVPProgressionManager;
class UserCurrentTierData;

/// The player base screen "UGUIPlayerBase(New)": builds the tier state of the saved base tier and rebuilds
/// it after each level-up, opens the upgrade popups, runs the base's tutorial steps, and is the one host of
/// every waiting routine of the player base.
class PlayerBaseUIController : public BaseUIController {
public:
    /// The live screen, or nullptr.
    static PlayerBaseUIController* Instance() { return s_instance.get(); }

    std::vector<PVPUpgradeUIButton> upgradeButtonsList;
    PVPUpgradeUIDisplayGroup uiDisplayGroup;
    PVPUpgradeUICommonGroup uiCommongroup;
    engine::Ref<engine::Text> m_ftueText;
    engine::Ref<engine::TweenAnimation> m_carrierWhiteCTA;
    BASECURRENTUPGRADE _currentUpgrade = BASECURRENTUPGRADE::NONE;
    /// The state of the base's current tier; none until the first frame has built it.
    std::shared_ptr<UserCurrentTierData> playerData;
    engine::Ref<PlayerBaseUpgradePopup> upgradePopup;
    engine::Ref<PlayerBaseUpgradeCompletePopup> upgradeCompletePopup;
    engine::Ref<engine::GameObject> m_notbadge, m_upgradeButtonBadge;
    std::optional<EconomyProgressionData> previousEconomyProgressiondata, currentEconomyProgressiondata;
    /// Work deferred until the screen is shown again.
    std::function<void()> CallWhileActiveSelf;
    bool m_PVP_FTUE = true;
    engine::Ref<engine::GameObject> eventsystem;
    engine::Ref<engine::TweenAnimation> UpgradeButtonsPanel, UpgradeDisplayPanel, GoToPVPBtn;
    /// The part animations and the level-up panel.
    BaseUIAnimationData UIAnimationData;
    bool m_baseWelcomeMsgShowed = false;

    static const PVPProgressionManager* pvpWarehouseprogressiondata();
    static std::shared_ptr<::PlayerProfile> PlayerProfile();
    /// The base tier: the tier index of the profile's carrier record (1 without a profile).
    static int GetSavedTierIndex();
    static void SetTierIndex(int tier);
    /// What a base countdown's end runs, on the screen or without it: the menu services apply it.
    static void CompleteFromTimers();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void GotoUpgradeState(BASECURRENTUPGRADE type, bool showPopup);
    /// The four part buttons (their part numbers).
    void GotoUpgradeState(int upgradeindex);
    /// The upgrade button.
    void UpgradeLevel();
    /// Opens the upgrade popup for the running upgrade's key (empty when none), unless one is open.
    void SetUpgradePopup(const std::string& existingupgrade);
    void SetUpgradeCompletePopUp(BASECURRENTUPGRADE type);
    static std::string LocalizedUpgradeKey(BASECURRENTUPGRADE type);
    void SetEconomyUpgradedPopUp();
    void CreatePlayerData(int tierindex, bool unused = false);
    void CreateNextTierPlayerData();
    void CreateNextTierPlayerData(int tierindex);
    /// The go-to-PvP button.
    void GoToPvp();
    void AnimateButtonsPanel(bool interaction);
    void EventTriggerDeselectCallback();
    void SetObjectActiveInEventSystem();
    void UpdateUpgradeState(BASECURRENTUPGRADE type) { _currentUpgrade = type; }
    void SendKVA(const std::string& param0);
    /// Whether the screen is shown.
    bool IsShown() const { return isActiveAndEnabled(); }

private:
    void EndFirstVisitHint();
    BaseMenuServices m_menuServices;
    static inline engine::Ref<PlayerBaseUIController> s_instance;
};
