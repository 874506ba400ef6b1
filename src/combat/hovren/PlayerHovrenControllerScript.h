#pragma once
#include <string>
#include <vector>

#include "core/shared/CinematicClipID.h"
#include "core/shared/EVisionModes.h"
#include "core/shared/MissionState.h"
#include "core/shared/eVehicleType.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/rendering/Camera.h"

class CinematicController;
class HealthScript;
class HovrenAssemblyScript;
class HovrenWeaponScript;
class LookAtScript;
class ObjectRotateScript;
class PlayerWeaponControllerScript;
class PostProcessing;
class ScanLineEffect;
class VisionModeController;

/// The player's aircraft inside a level. It circles its anchor on a fixed orbit; the player moves an aim
/// point over the ground by dragging, the camera on the aircraft keeps looking at it, and the weapons fire at
/// what lies under the finger or under the aim.
///
/// The camera work runs after every frame and is gated by the cinematic controller's playing flag and by
/// the critical-strike sequence.
class PlayerHovrenControllerScript : public engine::Behaviour {
public:
    // ---- rig (scene links) ----
    engine::Ref<engine::GameObject> m_AnchorRef;          ///< orbit anchor, tagged "HovrenAnchor"
    engine::Ref<engine::GameObject> m_CameraRef;          ///< camera pivot: the main camera's object
    engine::Ref<engine::Camera> m_Camera;                 ///< main camera, taken from the pivot
    engine::Ref<engine::GameObject> m_CameraTargetRef;    ///< aim-point object the camera looks at
    engine::Ref<engine::Camera> m_IngameUnitIdentCamera;  ///< overlay camera, copies the main camera's view
    engine::Ref<engine::GameObject> m_CameraAnchor;  ///< pinned to local zero while m_ResetCamerAnchorPos
    engine::Ref<LookAtScript> m_LookAt;
    engine::Ref<ObjectRotateScript> m_AnchorRotator;
    engine::Ref<HovrenAssemblyScript> m_HovrenAssembly;
    engine::Ref<PostProcessing> m_PostProcessingScript;
    engine::Ref<ScanLineEffect> m_ScanLineEffect;
    engine::Ref<CinematicController> m_CinematicController;
    engine::Ref<VisionModeController> m_VisionModeController;
    engine::Ref<engine::AudioClip> m_assualtClip;
    engine::Ref<engine::AudioClip> m_stealthClip;
    engine::Vector3 PVP_LA_VehicleHeight;
    engine::Vector3 PVP_HA_VehicleHeight;
    float PVP_LA_CameraConstraintRadius = 500.0f;
    float PVP_HA_CameraConstraintRadius = 500.0f;
    float m_DurationForCriticalStrike = 1.0f;
    float m_TimeScaleDecrementer = 0.05f;
    float m_MinumumTimeScale = 0.2f;

    // ---- loadout, set by the aircraft assembly ----
    eVehicleType MyType = eVehicleType::NONE;
    std::string VehicleKey;
    float BaseAltitude = 0.0f;
    float BaseProximity = 0.0f;
    float BaseDamage = 0.0f;
    float RangeRadius = 0.0f;
    bool AntiRadar = false;
    bool AntiInfrared = false;
    bool AntiVisual = false;
    bool AntiJammer = false;
    std::vector<engine::Ref<engine::GameObject>> m_WeaponList;  ///< one entry per weapon slot
    EVisionModes m_CurrentVisionMode = EVisionModes::Simple_Mode;

    float m_BaseHealth = 0.0f;  ///< backing field of BaseHealth (content sets it)
    float BaseHealth() const { return m_BaseHealth; }
    /// Also sets the health component's maximum and current health.
    void SetBaseHealth(float value);

    // ---- aim and camera state ----
    float m_DesiredFov = 0.0f;
    engine::Vector3 m_DefaultCamPos;
    engine::Vector3 m_CamShakeOffset;
    engine::Vector3 m_CurrentCamShake;
    float m_CamShakeDampRate = 0.0f;
    engine::Vector3 m_DesiredCameraTargetPos;
    bool m_InitDesired = false;
    float m_CameraConstraintRadius = 500.0f;
    float m_DragSpeed = 4.0f;
    float m_DragMultiplier = 1.0f;
    float m_DragStartTime = 0.0f;
    float m_DragOverrideTime = 0.25f;
    engine::Vector3 m_DragPos;      ///< finger position as screen fractions
    engine::Vector3 m_LastDragPos;  ///< smoothed follower of m_DragPos
    eVehicleType v_type = eVehicleType::NONE;
    float m_EndCinematicDelay = 2.0f;

    // ---- vision and zoom state ----
    bool m_FlirActive = true;
    bool m_IsNormalVision = true;
    bool m_ZoomActive = false;
    float m_ZoomFOV = 1.2f;
    float m_ZoomDragSpeed = 170.0f;

    // ---- firing state ----
    engine::Ref<engine::GameObject> m_LastSalvoTarget;
    float m_LastSalvoTargetTime = 0.0f;
    bool m_FiredCountermeasure = false;  ///< the current touch fired countermeasures
    int m_CountermeasureMask = 0;
    int m_FireWeaponMask = 0;
    int m_SalvoBlockMask = 0;
    engine::Ref<HealthScript> m_Health;
    engine::Ref<PlayerWeaponControllerScript> m_WeaponController;
    engine::Ref<HovrenWeaponScript> m_CurrentWeaponProfile;

    // ---- tutorial and critical-strike state ----
    bool m_TutorialStartDrag = true;
    bool m_ResetCamerAnchorPos = false;
    engine::Vector3 m_PlayerDurevovParentPos;
    bool m_ActivateCriticalStrike = false;
    float currentDuration = 0.0f;
    bool setAnchorPosition = true;
    float positioningTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    PlayerWeaponControllerScript* CounterMeasureController() const { return m_WeaponController.get(); }
    bool CurrentZoomState() const { return m_ZoomActive; }
    bool CurrentFLIRState() const { return m_FlirActive; }

    // ---- vehicle mods (called by name with one value) ----
    void ActivateNightVision(float);
    void ActivateFLIR(float);
    void ActivateFLIRBlack(float);
    void ActivateThermalVision(float);
    void AntiRadarMod(float value) { AntiRadar = value != 0.0f; }
    void AntiInfraRedMod(float value) { AntiInfrared = value != 0.0f; }
    void AntiVisualMod(float value) { AntiVisual = value != 0.0f; }
    void AntiJammerMod(float value) { AntiJammer = value != 0.0f; }
    void TestModFucntion(float) {}
    void AddDurevovStealthScript();

    /// Camera shake of the current weapon's shot.
    void OnWeaponFireEffects();
    /// Where the line from the main camera through `point` meets the ground plane at height 0.
    engine::Vector3 LineIn(const engine::Vector3& point) const;
    /// Placement of the aircraft for the mission kind and class, and its engine sound.
    void SetVehicle();
    /// Field of view, aim speed and shake decay for the zoom, weapon, dazzle and critical state.
    void UpdateHovrenCamera(float factor);
    /// The aim update: finger (or controller) step, ground projection, radius clamp.
    void UpdateTargetDrag();
    engine::Routine ActivateCriticalStrike(float delay);
    engine::Routine DeactivateCriticalStrike(float duration);

    // ---- messages by name ----
    void OnParentAttached(engine::GameObject* anchor) { m_AnchorRef = anchor; }
    void OnFireModeStart() { m_LastDragPos = m_DragPos; }
    void OnFireModeEnd();

    // ---- weapons, firing styles and painting ----
    void SelectWeapon(int index);
    void OnPlayerSelectWeapon(int index);
    void OnPlayerFireWeapon();
    void OnPlayerStopFiringWeapon();
    void OnInputTouchHold(int fingerId, engine::Vector3 pos);
    void OnInputTouchEnd(int fingerId, engine::Vector3 pos);
    /// Launches at the next painted target; re-schedules itself at the weapon's rate of fire.
    void FireSingleSalvo();
    /// Paints the best target under a held finger.
    void SalvoCurrentWeapon(const engine::Vector3& screenPos);
    /// The unit under a screen point that no building hides, nearest to the point on the screen.
    engine::GameObject* FindBestWeaponTarget(const engine::Vector3& screenPos) const;
    /// A whole-number roll against the current profile's critical chance.
    bool RollCriticalStrike() const;

    // ---- countermeasures ----
    void OnInputTouch(int fingerId, engine::Vector3 pos);
    /// Fires flares at several incoming missiles at once (key L).
    void FireCountermeasuresAtIncoming();

    // ---- vision and zoom (bodies in the vision file) ----
    void OnPlayerToggleFLIR();
    void OnPlayerToggleZOOM();
    /// Zoom off after a weapon selection: a silent zoom-off, or the disable event for a weapon without zoom.
    void ResetZoom();
    void ToggleZoom();
    void ShowNormalVision();

    // ---- damage, mission end and cinematics (bodies in the damage file) ----
    void SetScanLineStatic(bool on);
    void StartStunFlash();
    void OnDamageTaken(float healthFraction);
    void OnActualDamageTaken(float damageToHealth, float damageToArmour);
    void OnMissionEnd(MissionState state);
    void OnLowerVehicleAltitude();
    /// The aircraft's current health on the game manager's frame-rate overlay.
    void ShowPlayerHealth();
    void OnCinematicStart(cinematic::ClipID clip);
    void OnCinematicEnd(cinematic::ClipID clip);

private:
    engine::Coroutine m_CriticalStrikeEnd;

    // ---- vision and zoom ----
    void ShowVisionMode(EVisionModes mode);
    bool WeaponCanZoom() const;

    // ---- damage, mission end and cinematics ----
    void NotifyHitVoiceOver();
    engine::Routine StaticCameraEffect();
    engine::Routine PlayEndCinematic();
    engine::Routine SwitchToLA();
    engine::Routine IntializeAfterSwitching();

    void StartCriticalStrikeEnd();
    bool CinematicPlaying() const;
    void OnInputDragWaitStart(int fingerId, engine::Vector3 pos);
    void OnInputDragStart(int fingerId, engine::Vector3 pos);
    void OnInputDrag(int fingerId, engine::Vector3 pos);
    void OnInputDragEnd(int, engine::Vector3) {}
    void OnInputDoubleTap(int, engine::Vector3) {}
    void OnCameraShake(float magnitude);
    void OnDazzler(bool dazzling, float strength);
    void OnTutorialProgression();
    void OnPauseGame();
    void OnUnPauseGame();
    void SetCinematicPlaying(bool playing);
    void SetRigRunning(bool on);
    void TutorialResume();
    void TutorialAimPlacement();
    void CriticalStrikeTimeStep();
    void CleanupPaintedTargets();
    void ClearPaintedTargets();
    bool TryDragIntoPainting(const engine::Vector3& screenPos);
    engine::Vector3 ScreenFraction(const engine::Vector3& pos) const;
    void Subscribe(bool on);
};
