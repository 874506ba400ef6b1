#pragma once
#include "engine/Engine.h"
#include "menu/navigation/BaseUIController.h"

namespace engine {
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

/// The menu's result container: a campaign view, a PvP view against the opponent, and the reward container
/// that the reward screen fills.
class ResultScreenUIController : public BaseUIController {
public:
    engine::Ref<engine::RawImage> m_pvpOpponentProfilePic;
    engine::Ref<engine::Text> m_pvpVictoryPoints;
    engine::Ref<engine::Text> m_pvpMissionRewardCurr;
    engine::Ref<engine::Text> m_pvpVictoryOpponentName;
    engine::Ref<engine::Text> m_pvpDefeatOpponentName;
    /// Shown when the opponent has no picture.
    engine::Ref<engine::Texture> m_defaultFBProfilePic;
    engine::Ref<engine::GameObject> m_pvpContainer;
    engine::Ref<engine::GameObject> m_pvpDefeatContainer;
    engine::Ref<engine::GameObject> m_pvpVictoryContainer;
    engine::Ref<engine::GameObject> m_pvpCommonContainer;
    engine::Ref<engine::Image> m_currencyGrindIcon;
    engine::Ref<engine::Image> m_currencyPremiumIcon;
    engine::Ref<engine::Image> m_currencyIntellIcon;
    engine::Ref<engine::GameObject> m_pveContainer;
    engine::Ref<engine::GameObject> m_pveDefeatContainer;
    engine::Ref<engine::GameObject> m_pveVictoryContainer;
    engine::Ref<engine::GameObject> m_pveCommonContainer;
    engine::Ref<engine::Text> m_pvePlayerXpValue;
    engine::Ref<engine::Text> m_pveVehicleXpValue;
    engine::Ref<engine::Text> m_missionRewardCurr;
    engine::Ref<engine::Text> m_pveLoseText;
    engine::Ref<engine::GameObject> m_rewardContainer;

    /// Fills the view and answers the back key until the reward screen is shown.
    void OnEnable() override;
    void OnDisable() override;
    /// Opens the initial child screen, when one is set.
    void Start() override;
    /// The back key on the result view moves on to the reward screen, as its button does.
    void Update() override;
    /// Hides the icons and containers, then fills the PvP view in a PvP match, else the campaign view.
    void SetAllUIInfo() override;
    void EnablePVEUI();
    /// The PvP view; a win also adds the intel won to the player's gems stolen.
    void EnablePVPUI();
    void GoToHome();
    void GoToPVP();
    void GoTORewardScreen();

private:
    /// The root's back key would offer the navigation popup here, a way out before the reward screen
    /// settles the mission; the view holds the key as the reward screen does.
    void HoldBackKey();
    void ReleaseBackKey();
    bool RewardShown() const;
    bool m_holdsBackKey = false;
};
