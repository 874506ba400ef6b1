#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/VehicleData.h"
#include "campaign/MapScreen.h"
#include "engine/Engine.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"

class AltitudeIndicators;
namespace KV_Async {
class KV_Player;
}

/// The PvP menu "UGUIPVPScreenPanel": the two attack aircraft as models that swap places, the shown
/// aircraft's weapon slots, the combined rating, energy with its refill countdown and the search price.
/// From here the player pays a search, opens the battle log, the base, a slot's mini loadout, the energy
/// popup or the league panel, or goes back to the campaign map.
class PVPScreenUIController : public BaseUIController {
public:
    static constexpr const char* kScreenName = "UGUIPVPScreenPanel";
    static constexpr const char* kVehicleModels = "Prefabs/GameObjects/UI/Vehicles/";

    std::shared_ptr<VehicleData> m_currentlySwitchedVehicleData;
    engine::Ref<engine::GameObject> m_3DPlayerVehicleRef_1, m_3DPlayerVehicleRef_2;
    engine::Ref<engine::GameObject> m_3DPlayerVehicle_1, m_3DPlayerVehicle_2;
    bool m_isVehicle1AtPoint1 = true;
    std::vector<engine::Ref<engine::GameObject>> m_circularMotion1, m_circularMotion2;
    float m_speedOfVehicleSwitching = 1.0f;
    engine::Ref<engine::GameObject> m_switchVehicleButton, m_loadingForVehicles, m_pvpArrows;
    int m_amountToFindMatch = 0;
    engine::Ref<engine::Text> m_txtFindMatchValue, m_txtCombinedTRValue, m_playerEquipedVehicleName,
        m_playerEquipedVehicleTR;
    engine::Ref<engine::Image> m_vehicleClassIcon;
    engine::Ref<AltitudeIndicators> m_altitudeIndicatorPvp;
    std::vector<MapScreen::VehicleWeaponSlotsUIDetails> m_WeaponSlotsUIOfVehicle;
    engine::Ref<engine::Sprite> m_premiumWeaponImageBtn, m_normalWeaponImageBtn;
    int m_showcaseUnpurchasedWeaponIndex = 0;
    engine::Ref<engine::Text> m_energyTimer, energyRefilltimertxt;
    std::vector<engine::Ref<engine::Image>> energyFill;
    engine::Ref<engine::Sprite> filledTexture, unfilledTexture;
    engine::Ref<engine::Button> battleLogButton;
    engine::Ref<engine::GameObject> m_btnSinglePlayer, m_pvpFTUEInfoContainer, m_DisablePanel;
    engine::Ref<engine::TweenAnimation> m_multiplayerPanel, m_baseUpgradePanel, m_leagueEventPanel;
    bool exitOnLeageOut = false;

    bool ExitOnLeageOut() const { return exitOnLeageOut; }
    void SetExitOnLeageOut(bool v) { exitOnLeageOut = v; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetAllUIInfo() override;

    // Controls.
    void FindAMatch();
    void GotoBattleLog();
    void GoToBase();
    void GotoMiniLoadOut(int index);
    void TogglePlayerHALAVehicle();
    void EnergyPopup();
    void GoToSPSelect();
    void GoToMPSelect() {}
    void CheckForTutorialStates();
    void KVAForLeaderBoard() { SendKVA("Leaderboard"); }
    void KVAForBattleLog() { SendKVA("PVP_Log"); }

    // Tween events of the panels.
    void OnSlideIn();
    void OnBattleUpgradeSlideOut();
    void OnLeagePanelSideOut();
    void EnableLeaguePanel();

    /// The three energy images: filled up to the current energy.
    void UpdateInfo();
    /// The sessions in which the player was attacked by someone other than the stand-in bot.
    static int BattleLogEvents(const KV_Async::KV_Player& player);

private:
    void ApplyTutorialState();
    void ApplyBattleLogRule();
    void SetVehicleWeaponForMission();
    void RunSwapAnimation();
    engine::Routine LoadModel(std::string modelName, engine::GameObject* placement, bool first);
    engine::Routine ShowSwitchButtonAfter(float seconds);
    /// Plays a slot's call-to-action tween, or rewinds and pauses it, one frame later.
    engine::Routine SetCallToAction(engine::Ref<engine::TweenAnimation> cta, bool play);
    static std::shared_ptr<VehicleData> LastUsedVehicle(eVehicleType type);
    static eVehicleType OtherAltitude(eVehicleType type);
    static bool LeagueAvailable();
    static bool CanSeeLeague();
    static void SendKVA(const std::string& action);
};
