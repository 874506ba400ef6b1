#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/foundations/BASECURRENTUPGRADE.h"
#include "core/persistence/CurrencyHolder.h"
#include "core/shared/TimerAndSkip.h"
#include "pvp/UpgradeTierData.h"

class BaseMenuServices;
class BaseUIAnimationData;
class BaseUIAnimationInterface;
class PlayerCarrierUpgradeData;
class PlayerDestroyerUpgradeData;
class PlayerEconomyUpgradeData;
class PlayerPVPUpgradeData;
class PlayerProfile;
class PlayerShieldUpgradeData;
class PVPUpgradeUIButton;
class PVPUpgradeUICommonGroup;
class PVPUpgradeUIDisplayGroup;
namespace engine {
class Behaviour;
}

/// The live state of the player's current base tier as the base screen and the upgrade popups work on it:
/// the four parts, the totals, the selected view, the application of a finished upgrade or level-up, and
/// the switching between views. The base screen builds one per tier and holds it by std::shared_ptr.
class UserCurrentTierData : public std::enable_shared_from_this<UserCurrentTierData> {
public:
    using CompletionCallback = std::function<void()>;
    using GoToViewCallback = std::function<void(BASECURRENTUPGRADE, bool)>;
    using BuildTierCallback = std::function<void(int)>;
    using PopupCallback = std::function<void(const std::string&)>;

    UserCurrentTierData(const std::vector<UpgradeTierData>& tiers, int tier,
                        CompletionCallback upgradeComplete);
    UserCurrentTierData(const UserCurrentTierData&) = delete;
    UserCurrentTierData& operator=(const UserCurrentTierData&) = delete;
    ~UserCurrentTierData();

    /// The catalogue tier this object describes; none with an empty catalogue.
    std::optional<UpgradeTierData> playerTierdata;
    int totalTierplayerthreatrating = 0;
    int totalTierthreatrating = 0;
    int totalTiercount = 0;
    int playerTierindex = 0;
    int totalUpgradelevels = 0;
    int totalPlayerupgradedlevels = 0;
    std::shared_ptr<PlayerCarrierUpgradeData> playerCarrierupgradedata;
    std::shared_ptr<PlayerShieldUpgradeData> playerShiledUpgradedata;
    std::shared_ptr<PlayerDestroyerUpgradeData> playerDestroyerupgradedata;
    std::shared_ptr<PlayerEconomyUpgradeData> playerEconomyupgradedata;
    PVPUpgradeUIDisplayGroup* objUIdisplaygroup = nullptr;
    PVPUpgradeUICommonGroup* objUICommongroup = nullptr;
    /// Price and waiting time of the next tier; none at the last tier.
    std::optional<CurrencyHolder> nextTierCost;
    std::optional<TimerAndSkip> nextTimeSkip;
    /// Work for the end of the common panel's level-up animation; filled only by a completed level-up.
    std::vector<std::function<void()>> newLevelEventTrigger;
    BaseUIAnimationData* UIanimationData = nullptr;
    BASECURRENTUPGRADE currentSelectedUpgradeType = BASECURRENTUPGRADE::NONE;
    GoToViewCallback UpdatedLevel;
    BuildTierCallback LevelUpEvent;
    BaseMenuServices* m_menuServices = nullptr;

    /// The current player profile of the game state.
    static std::shared_ptr<::PlayerProfile> PlayerProfile();

    int NextPossibleTierIndex() const;
    bool IsCurrentTierMaxed() const;
    bool CheckLevelMaxed() const { return playerTierindex >= totalTiercount; }
    bool IsTierMaxed(int tier) const { return tier >= totalTiercount; }
    bool IsLevelUp() const { return currentSelectedUpgradeType == BASECURRENTUPGRADE::LEVELUP; }
    bool IsLevelMaxed() const { return currentSelectedUpgradeType == BASECURRENTUPGRADE::LEVELMAXED; }
    BASECURRENTUPGRADE CurrentUpgradeType() const { return currentSelectedUpgradeType; }
    bool IsPlayerAllUpgradeMaxed() const { return totalPlayerupgradedlevels >= totalUpgradelevels; }
    float GetPlayerCurrentUpgradeLevelRatio() const;
    float GetPlayerCurrentTierTRRatio() const;
    PlayerPVPUpgradeData* GetPVPSelectedUpgradeObject() const;
    PlayerPVPUpgradeData* GetPVPUpgradeObject(BASECURRENTUPGRADE type) const;
    PlayerPVPUpgradeData* GetPvPUpgradeData(const BaseUIAnimationInterface* animation) const;
    static PVPUpgradeUIButton* GetUIButtonObject(const std::vector<PVPUpgradeUIButton*>& buttons,
                                                 BASECURRENTUPGRADE type);
    static bool IsTierExist(const std::vector<UpgradeTierData>& tiers, int tier);
    /// The base power of any profile; 0 when its tier is not in the catalogue.
    static int TotalUserBaseTR(const std::vector<UpgradeTierData>& tiers, const ::PlayerProfile& profile);

    /// The finished upgrade of the selected view.
    void UpgradeNextUpgradeLevel();
    /// The finished upgrade an ended countdown names: a part (1 to 4) or the level-up (100).
    void UpgradeNextUpgradeLevel(BASECURRENTUPGRADE type);
    void Update(bool checkAndUpdateLevel);
    void UpdatePlayerTotalTRnLevels();
    void UpdateState();
    void SetLevelUpState();
    void SetButtonsInteractable(bool on);
    void ResetNewTierPlayerUpgradeLevels();
    void SetLevelUpgradePendingTimer(const std::string& key, CompletionCallback upgradeComplete);
    void LevelUpChanged();
    void UpdateToNextLevel();
    void DeleteObjects();

    void SetUIComponents(const std::vector<PVPUpgradeUIButton*>& buttons, PVPUpgradeUIDisplayGroup* details,
                         PVPUpgradeUICommonGroup* common, CompletionCallback upgradeComplete,
                         GoToViewCallback goToView, BuildTierCallback buildTier, BaseMenuServices* menu,
                         BaseUIAnimationData* animationData);
    void SetUIAnimationData(BaseUIAnimationData* animationData);
    void InitUIComponents();
    void GoTOUpgrade(BASECURRENTUPGRADE& view, const PopupCallback& popupCallback = {});
    void NextUpgrade(BASECURRENTUPGRADE part, GoToViewCallback goToView, const PopupCallback& popupCallback);
    void NextLevelUp(BuildTierCallback buildTier, const PopupCallback& popupCallback);
    void RestartPendingUpgradeRoutines(engine::Behaviour* host);
    void CheckButtonDeselected();
    void AfterPopUpCloseAnimations();
    void LevelUpStateAfterExitAnimation();
    void UIAnimationManager(BASECURRENTUPGRADE part, BASECURRENTUPGRADE view);
    void LevelMaxedPopUp();
    void ResetUI();

private:
    std::vector<PlayerPVPUpgradeData*> Parts() const;
    void ApplyLevelUp();
    CompletionCallback m_upgradeComplete;
};
