#pragma once
#include <string>
#include <vector>

#include "combat/special/JammerJeepFunctionality.h"
#include "core/shared/MissionState.h"
#include "engine/Engine.h"
#include "hud/framework/F_Panel.h"

class ObjectiveIndicator;

namespace engine {
class Image;
class Text;
}  // namespace engine
class WeaponSelectButtonScript;
class PlayerHovrenControllerScript;
class DurevoVtealthFunctionality;
class ResultScreen;
class WeaponGrpIconsManager;

/// The main in-level HUD panel, on the scene object "QM7_HUDMainMenuPanel": turns HUD presses into hub
/// events and shows the fire button, weapon slots, ammunition pips, lock warning and stealth state.
class D_Panel_HUDMainMenu : public F_Panel {
public:
    enum class FireButtonColor { Normal, Firing, Overheated };

    /// Whether firing is allowed; the unit markers show a lock-on only while it is set.
    static inline bool CanFireWeapon = true;

    engine::Ref<engine::GameObject> m_stealthIndicator;
    engine::Ref<engine::GameObject> m_hackIndicator;
    engine::Ref<engine::GameObject> m_jammedIndicator;
    engine::Ref<engine::Image> m_stealthIndicatorSprite;
    engine::Ref<engine::Text> m_stealthIndicatorTextSprite;
    engine::Ref<engine::Text> m_MissionObjectiveName;
    engine::Ref<engine::Text> m_MissionObjectiveDesc;
    engine::Ref<engine::GameObject> m_FireButton;
    engine::Ref<engine::Image> m_FireButtonSprite;
    engine::Ref<engine::Text> m_FireButtonTextSprite;
    engine::Ref<engine::GameObject> m_FireLockContainer;
    std::vector<engine::Ref<engine::Image>> m_AmmoCountSprite;
    std::vector<engine::Ref<engine::Image>> m_AmmoCountShadowSprite;
    engine::Ref<engine::GameObject> m_LeftSideAmmoContainer;
    engine::Ref<engine::GameObject> m_RightSideAmmoContainer;
    engine::Color m_FireButtonDownColor{1, 0, 0, 1};
    engine::Color m_FireButtonOverHeatedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::GameObject> OverheatIndicator;
    /// Indexed by weapon slot.
    std::vector<engine::Ref<WeaponSelectButtonScript>> m_WeaponSelectButtonRefList;
    /// Placeholder slot for a weapon class the loadout lacks.
    engine::Ref<engine::GameObject> m_WeaponUnpurchased;
    engine::Ref<engine::Image> m_SpriteWeaponUnpurchased;
    engine::Ref<engine::Text> m_LabelNameWeaponUnpurchased;
    engine::Ref<engine::GameObject> m_WeaponCycleButtonRef;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> SpecialFireButton1;
    engine::Ref<engine::GameObject> SpecialFireButton2;
    engine::Ref<engine::Image> SpecialAmmo1BackGround;
    engine::Ref<engine::Image> SpecialAmmo2BackGround;
    engine::Ref<engine::Image> SpecialAmmo1Icon;
    engine::Ref<engine::Image> SpecialAmmo2Icon;
    std::vector<engine::Ref<engine::Image>> missionIndicatorUIElements;
    bool missionOver = false;
    /// Each indicator picture's colour when the panel was made.
    std::vector<engine::Color> missionIndicatorUIOriginalColors;
    /// The objective panel the referee fills.
    engine::Ref<ObjectiveIndicator> m_refObjectiveIndicator;
    /// Weapon-class icons; the weapon buttons read them through the panel.
    engine::Ref<WeaponGrpIconsManager> m_refWeaponGrpIconsManager;
    engine::Ref<WeaponSelectButtonScript> m_CurrentWeaponSelectButton;
    engine::Ref<engine::GameObject> CannonReticle;
    engine::Ref<engine::GameObject> hovrenTemplate;
    engine::Ref<DurevoVtealthFunctionality> m_durevoVtealthScriptRef;
    engine::Ref<PlayerHovrenControllerScript> m_refPlayerHovrenControllerScript;
    int totalLoadout = 0;
    engine::Ref<engine::Text> m_MissionTimerText;
    /// The thermal-vision intro overlay.
    engine::Ref<engine::GameObject> m_FlirIntro;
    float m_FlierIntroTime = 8.0f;
    engine::Ref<engine::GameObject> HudContainer;
    engine::Ref<engine::Image> m_borderImage;
    float m_waitTimeforFinalCrack = 6.0f;
    /// Missiles in flight aimed at the Hovren.
    int projectileCnt = 0;
    /// The lock warning sound is playing.
    bool isPlaying = false;
    engine::Ref<engine::GameObject> m_UpperRight;
    engine::Ref<engine::GameObject> m_UpperLeft;
    engine::Ref<engine::GameObject> m_UpperCenter;
    // The end-of-mission sequence (D_Panel_HUDMainMenuEnd.cpp); it also uses HudContainer and
    // m_waitTimeforFinalCrack above.
    engine::Ref<ResultScreen> resultScreen;
    MissionState m_CurrentMissionState = MissionState::Invalid;

    // What the fire button and ammunition show, kept for reading back.
    FireButtonColor m_FireButtonColor = FireButtonColor::Normal;
    float m_OverheatFraction = 0.0f;
    int m_AmmoInClip = 0;
    int m_AmmoClipSize = 0;
    engine::Vector3 m_LeftAmmoPosition;
    engine::Vector3 m_RightAmmoPosition;
    std::string m_StealthText;

    int MAXWEAPONS() const { return totalLoadout; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // Button operations.
    void WeaponFire();
    void WeaponStopFiring();
    void WeaponSelect(const Parameters& parameters);
    void WeaponCycle();
    void ToggleFLIR();
    void ToggleZOOM(const Parameters& parameters);
    void PauseGame();
    void QuitGame(const Parameters& parameters);
    void FireSpecial(const Parameters&) {}
    void SwitchToNextWeapon() {}

    void SetWeapon(int index, bool isActive);
    void SetFire(bool isActive);
    void SetFireAndWeapons(bool isActive);
    void WeaponNormalColor();
    void WeaponFiringColor();
    void WeaponOverheatedColor();
    void WeaponOverheatedColorLerp(float fraction);
    void WeaponChangeAmmoCount(int currentAmmo, int totalAmmo);
    void WeaponAmmoSideLocation(const engine::Vector3& left, const engine::Vector3& right);
    void ActivateStealthIndicator(bool on);
    void ActivateHackIndicator(bool on);
    void ActivateJammedIndicator(bool on);
    void ChangeStealthText(const std::string& labelText);
    void ChangeStealthIndicatorColor(const engine::Color& spriteColor);
    void StealthOn();
    void StealthOff();
    /// A game controller's trigger is held.
    bool IsTriggerDown() const;
    void DisableFlirIntro();
    /// Sets up the special-strike slots 1 ("AirStrike") and 2 ("SOLCannon") with their button images.
    void TurnOnSpecial();
    void DisableSpecials(const std::string& itemKey, int slotId);

    void OnPlayerWeaponActivated(int weaponIndex, const std::string& weaponPk, engine::GameObject* weapon);
    void OnPlayerWeaponDeActivated();
    void OnPlayerSwitchWeapon(engine::GameObject* weapon);
    void OnProjectile(const std::string& projectileName, engine::Transform* target);
    void OnProjectileEnd();
    void OnTutorialProgression();
    void OnPlayerWeaponUnPurchased();
    void OnToggleMissionIndicatorColor(bool alert, engine::Color color);
    void OnMissionEnableIndicator(bool enable);
    void HUDVisibility(bool visible);
    void JammerHUDVisibility(bool visibilty, const std::vector<JammerJeepFunctionality::ItemsToJam>& items);
    void HackerAction(bool active);
    void GamePaused();
    void GameUnPaused();
    void CheckForTime(const std::string& stat, float value);
    void OnHUDBorderRecieved(const std::string& imgname);

    // The end-of-mission sequence.
    void OnMissionEnd(MissionState endState);
    engine::Routine SetResultScreen(MissionState endState);
    void SetPlayEndAnimation();
    engine::Routine TypeText(engine::Ref<engine::Text> textcomponent, std::string totalstring,
                             MissionState endState);
    engine::Routine PlayEndingAnimation(MissionState endState);

protected:
    const FunctionTable& PanelMembers() const override;

private:
    void ActivateVulnerability(bool exposed);
    void OpenPauseMenu();
    void LookUpCannonReticle();
    void PaintFireButton(const engine::Color& color, bool label);
    engine::Routine StopWarning();
    WeaponSelectButtonScript* Button(int index) const;
    void SetMissionTexts();
    void ShowLoadoutButtons(bool shown);
    void HideUpperGroups();
    engine::GameObject* LastWeapon() const;
    void ShowReticleOf(engine::GameObject* weapon, bool shown);
    void SetCameraFlags(bool* jammed, bool* hacked);
};
