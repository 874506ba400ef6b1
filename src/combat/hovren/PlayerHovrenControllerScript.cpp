/*
 * Turns drag input into an aim point on the ground and moves the camera, time scale and tutorial
 * poses around it. Awake and Start hook the events, fetch the loadout and place the aircraft;
 * after that the drag handlers mostly just store finger positions. LateUpdate uses those positions
 * once a frame: it eases the field of view, applies shake, then moves the aim. Two flags gate this
 * work: a playing cinematic stops nearly all of it, and a critical strike swaps the aim step for
 * the time-scale ramp. Code that moves the aim-point object must also write
 * m_DesiredCameraTargetPos, or the next aim step puts the object back.
 */
#include "combat/hovren/PlayerHovrenControllerScript.h"

#include <algorithm>
#include <cmath>

#include "arsenal/HovrenAssemblyScript.h"
#include "audio/AudioManagerScript.h"
#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/HovrenWeaponScript.h"
#include "combat/hovren/InputManagerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/hovren/VisionModeController.h"
#include "combat/special/LookAtScript.h"
#include "combat/units/HealthScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/shared/HovrenCameraSettings.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "missions/TutorialManager.h"
#include "rendering/PostProcessing.h"
#include "store/ObjectRotateScript.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using MM = MessageManagerScript;
using ClipID = CinematicController::CinematicConfiguration::ClipID;

namespace {

// A null manager gives false, so a caller may dereference the tutorial pointer once this has
// returned true.
bool StateIn(const TutorialManager* tutorial, std::initializer_list<TutorialManager::TutorialState> states) {
    return tutorial && std::find(states.begin(), states.end(), tutorial->CurrentState()) != states.end();
}

}  // namespace

// ---- creation and first frame ---------------------------------------------------------------------------

void PlayerHovrenControllerScript::Awake() {
    // Levels without a cinematic controller skip this block, and CinematicPlaying then stays
    // false, so the camera work runs from the first frame.
    if (m_CinematicController) {
        if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(false);
        CinematicController::CinematicStartEventList.Subscribe(
            this, &PlayerHovrenControllerScript::OnCinematicStart);
        CinematicController::CinematicEndEventList.Subscribe(this,
                                                             &PlayerHovrenControllerScript::OnCinematicEnd);
        // Raised before the first LateUpdate, so the camera and aim stay still until the flag is
        // cleared.
        m_CinematicController->m_IsPlaying = true;
    }
    // Outside PVP, SetVehicle does not read the type again, so the value taken here is the one it
    // uses.
    if (auto* gm = SingletonManager<GlobalManager>::Get()) v_type = gm->GetLastUsedVehicleType();
    m_WeaponController = GetComponent<PlayerWeaponControllerScript>();
    // The rig makes the aircraft a child of its anchor.
    if (!m_AnchorRef && transform()->parent()) m_AnchorRef = transform()->parent()->gameObject();

    m_CountermeasureMask = engine::LayerMask::GetMask({"SAMProj"});
    // The inverted mask hits every layer except the listed ones, so a newly added layer can be hit
    // by default until it is named here.
    m_FireWeaponMask =
        ~engine::LayerMask::GetMask({"Trigger", "TeamAlly", "TeamAllyProj", "TeamEnemyProj", "TeamHovrenProj",
                                     "CounterProj", "SAMProj", "SAMProjCountered"});
    m_SalvoBlockMask = engine::LayerMask::GetMask({"Building"});

    Subscribe(true);
    m_Health = GetComponent<HealthScript>();
    if (m_Health) {
        // The maximum is set before the damage handlers are attached, so they are not yet
        // listening while health is being set up.
        m_Health->SetHealthMax(m_BaseHealth);
        m_Health->DamageTakenEventList.Subscribe(this, &PlayerHovrenControllerScript::OnDamageTaken);
        m_Health->ActualDamageTakenEventList.Subscribe(this,
                                                       &PlayerHovrenControllerScript::OnActualDamageTaken);
    }
}

// The event lists are static and outlive this object; a handler left on one would be called on a
// destroyed controller.
void PlayerHovrenControllerScript::OnDestroy() {
    Subscribe(false);
    CinematicController::CinematicStartEventList.Unsubscribe(this,
                                                             &PlayerHovrenControllerScript::OnCinematicStart);
    CinematicController::CinematicEndEventList.Unsubscribe(this,
                                                           &PlayerHovrenControllerScript::OnCinematicEnd);
    if (m_Health) {
        m_Health->DamageTakenEventList.Unsubscribe(this, &PlayerHovrenControllerScript::OnDamageTaken);
        m_Health->ActualDamageTakenEventList.Unsubscribe(this,
                                                         &PlayerHovrenControllerScript::OnActualDamageTaken);
    }
}

// One table serves both directions, so a handler added here is attached in Awake and detached in
// OnDestroy without a second list to keep in step.
void PlayerHovrenControllerScript::Subscribe(bool on) {
    auto hook = [this, on](auto& event, auto method) {
        if (on)
            event.Subscribe(this, method);
        else
            event.Unsubscribe(this, method);
    };
    using C = PlayerHovrenControllerScript;
    hook(MM::InputDragWaitStartEventList, &C::OnInputDragWaitStart);
    hook(MM::InputDragStartEventList, &C::OnInputDragStart);
    hook(MM::InputDragEventList, &C::OnInputDrag);
    hook(MM::InputDragEndEventList, &C::OnInputDragEnd);
    hook(MM::InputTouchEventList, &C::OnInputTouch);
    hook(MM::InputTouchHoldEventList, &C::OnInputTouchHold);
    hook(MM::InputTouchEndEventList, &C::OnInputTouchEnd);
    hook(MM::InputDoubleTapEventList, &C::OnInputDoubleTap);
    hook(MM::PlayerFireWeaponEventList, &C::OnPlayerFireWeapon);
    hook(MM::PlayerStopFiringWeaponEventList, &C::OnPlayerStopFiringWeapon);
    hook(MM::PlayerSelectWeaponEventList, &C::OnPlayerSelectWeapon);
    hook(MM::PlayerToggleFLIREventList, &C::OnPlayerToggleFLIR);
    hook(MM::PlayerToggleZOOMEventList, &C::OnPlayerToggleZOOM);
    hook(MM::CameraShakeEventList, &C::OnCameraShake);
    hook(MM::DazzlerEventList, &C::OnDazzler);
    hook(MM::MissionEndEventList, &C::OnMissionEnd);
    hook(MM::LowerVehicleAltitudeEvent, &C::OnLowerVehicleAltitude);
    hook(MM::TutorialProgressionEventList, &C::OnTutorialProgression);
    hook(MM::PauseGameEventList, &C::OnPauseGame);
    hook(MM::UnPauseGameEventList, &C::OnUnPauseGame);
}

void PlayerHovrenControllerScript::Start() {
    // The tutorial's own levels fly the weapons their rig brings; every other level is armed from the
    // loadout.
    const auto* running = TutorialManager::Get();
    // With no tutorial manager this is false, and the level is armed from the loadout.
    const bool tutorialLevel = running && running->CurrentState() < TutorialManager::S3_GO_TO_HOMESCREEN;
    // The lookup is skipped when the scene already links an assembly, or when a tutorial level
    // brings at least one weapon. A tutorial level with an empty weapon list still falls back to
    // the loadout.
    if (!m_HovrenAssembly && !(tutorialLevel && !m_WeaponList.empty())) {
        if (auto* raw = RawDataHandler::Instance())
            m_HovrenAssembly = raw->GetComponent<HovrenAssemblyScript>();
    }
    // Must come before SetVehicle and SelectWeapon: the assembly fills in the altitude, proximity,
    // class and weapon list that they read.
    if (m_HovrenAssembly) m_HovrenAssembly->JarvisWakeUp(this);
    if (m_CameraRef) {
        m_Camera = m_CameraRef->GetComponent<engine::Camera>();
        // The rest position is taken before any shake is applied; LateUpdate adds each frame's
        // shake to this value rather than to the current position.
        m_DefaultCamPos = m_CameraRef->transform()->localPosition();
    }
    SetVehicle();
    // Starts on the last slot: three weapons give index 2. An empty list gives 0 instead of -1, so
    // SelectWeapon can be called with 0 when there are no weapons.
    SelectWeapon(std::max(0, static_cast<int>(m_WeaponList.size()) - 1));
    // Only a starting value; LateUpdate eases it towards m_DesiredFov.
    if (m_Camera) m_Camera->SetFieldOfView(20.0f);
    ResetZoom();
    SetScanLineStatic(false);
    m_CamShakeOffset = Vector3::zero();
    if (m_CameraRef) m_LookAt = m_CameraRef->GetComponent<LookAtScript>();
    // The shared rig cannot name the level's aim point: the pivot takes it from here.
    if (m_LookAt && m_CameraTargetRef && !m_LookAt->m_LookTargetRef) {
        m_LookAt->m_LookTargetRef = m_CameraTargetRef;
        m_LookAt->m_LookTargetTransform = m_CameraTargetRef->transform();
    }
    if (m_AnchorRef) m_AnchorRotator = m_AnchorRef->GetComponent<ObjectRotateScript>();

    auto* tutorial = TutorialManager::Get();
    using T = TutorialManager;
    const bool introStates =
        StateIn(tutorial, {T::S3_GO_TO_MISSION, T::S4_GO_TO_MISSION, T::S5_GO_TO_MISSION, T::S5_REWARDS_5,
                           T::PVE_ENDS, T::S6_GO_TO_MISSION, T::S6_REWARD_6, T::TUTORIAL_COMPLETED});
    // A level without a tutorial manager is treated like the listed states, but the jammer display
    // is hidden only where a cinematic controller exists.
    if ((!tutorial || introStates) && m_CinematicController) MM::JammerHUDVisibilityEvent(false, {});
}

// Works before and after Awake: without a health component the value is just stored, and Awake
// passes it on later.
void PlayerHovrenControllerScript::SetBaseHealth(float value) {
    m_BaseHealth = value;
    if (m_Health) m_Health->SetHealthMax(value);
}

// Position and drag follow v_type, while the engine sound follows MyType; the two are set from
// different places and need not agree.
void PlayerHovrenControllerScript::SetVehicle() {
    auto* gm = SingletonManager<GlobalManager>::Get();
    auto* t = transform();
    // PVP heights and radii come from the scene fields. A type other than the two handled here
    // keeps its current position, drag multiplier and radius.
    if (gm && gm->m_IsPVP) {
        v_type = gm->GetLastUsedVehicleType();
        if (v_type == eVehicleType::HIGHALTITUDE) {
            m_DragMultiplier = 2.0f;
            t->SetLocalPosition(PVP_HA_VehicleHeight);
            m_CameraConstraintRadius = PVP_HA_CameraConstraintRadius;
        } else if (v_type == eVehicleType::LOWALITITUDE) {
            m_DragMultiplier = 1.0f;
            t->SetLocalPosition(PVP_LA_VehicleHeight);
            m_CameraConstraintRadius = PVP_LA_CameraConstraintRadius;
        }
    } else {
        if (v_type == eVehicleType::HIGHALTITUDE || v_type == eVehicleType::LOWALITITUDE)
            m_DragMultiplier = 1.0f;
        // Proximity is the sideways distance from the anchor and altitude the height above it; z
        // keeps its scene value. The aim radius is left alone on this path.
        t->SetLocalPosition(Vector3(BaseProximity, BaseAltitude, t->localPosition().z));
    }
    if (auto* source = GetComponent<engine::AudioSource>()) {
        if (MyType == eVehicleType::STEALTH && m_stealthClip)
            source->SetClip(m_stealthClip.get());
        else if (MyType == eVehicleType::ASSAULT && m_assualtClip)
            source->SetClip(m_assualtClip.get());
        // Plays even if neither class matched, using whatever clip the source already holds.
        source->Play();
    }
}

// ---- vehicle mods ---------------------------------------------------------------------------------------

void PlayerHovrenControllerScript::ActivateNightVision(float) {
    // The four vision mods ignore their value and just store a mode, so if several are fitted the
    // last one called wins.
    m_CurrentVisionMode = EVisionModes::NightVision;
}
void PlayerHovrenControllerScript::ActivateFLIR(float) {
    m_CurrentVisionMode = EVisionModes::FLIR;
}
void PlayerHovrenControllerScript::ActivateFLIRBlack(float) {
    m_CurrentVisionMode = EVisionModes::FLIR_Black;
}
void PlayerHovrenControllerScript::ActivateThermalVision(float) {
    m_CurrentVisionMode = EVisionModes::HeatVision;
}

void PlayerHovrenControllerScript::AddDurevovStealthScript() {
    // The check keeps repeated calls from stacking a second copy of the component.
    if (!GetComponent<DurevoVtealthFunctionality>()) gameObject()->AddComponent<DurevoVtealthFunctionality>();
}

// ---- after every frame ----------------------------------------------------------------------------------

bool PlayerHovrenControllerScript::CinematicPlaying() const {
    return m_CinematicController && m_CinematicController->m_IsPlaying;
}

// The order matters: the tutorial placement runs even during a cinematic, the field of view and
// shake also run during a critical strike, and the aim moves only when neither is active.
void PlayerHovrenControllerScript::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    TutorialAimPlacement();
    if (CinematicPlaying()) return;
    if (m_ResetCamerAnchorPos && m_CameraAnchor &&
        m_CameraAnchor->transform()->localPosition() != Vector3::zero())
        m_CameraAnchor->transform()->SetLocalPosition(Vector3::zero());
    // Seeds the aim once from the scene object. Being behind the cinematic gate, it picks up the
    // position the object has when play begins, and UpdateTargetDrag waits for it.
    if (!m_InitDesired && m_CameraTargetRef) {
        m_DesiredCameraTargetPos = m_CameraTargetRef->transform()->position();
        m_InitDesired = true;
    }
    if (m_Camera) {
        // Each frame closes part of the gap: at 0.02 s that is 10 percent, so 20 heading for 10
        // becomes 19, then 18.1. While pressure zoom is active the field of view is left to it.
        if (!HovrenCameraSettings::pressureZoomActive)
            m_Camera->SetFieldOfView(engine::Mathf::Lerp(m_Camera->fieldOfView(), m_DesiredFov, dt * 5.0f));
        if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetFieldOfView(m_Camera->fieldOfView());
    }
    // With time stopped no new shake is rolled, so the view does not tremble on a paused game.
    if (engine::Time::timeScale() > 0.0f) {
        const float r = engine::Random::value();
        // The random value is mapped from 0..1 to -1..1: 0.75 gives a factor of 0.5, so an offset
        // of 0.4 shakes by 0.2 this frame. A single roll serves all axes, so the shake runs back
        // and forth along one line.
        m_CurrentCamShake = m_CamShakeOffset * (2.0f * r - 1.0f);
        if (m_CameraRef) {
            auto* pivot = m_CameraRef->transform();
            pivot->SetLocalPosition(m_DefaultCamPos + pivot->up() * m_CurrentCamShake.y +
                                    pivot->right() * m_CurrentCamShake.x);
        }
        // Fades in a straight line: at a rate of 2.5 an offset of length 0.5 is gone after 0.2 s.
        m_CamShakeOffset = Vector3::MoveTowards(m_CamShakeOffset, Vector3::zero(), m_CamShakeDampRate * dt);
    }
    if (m_ActivateCriticalStrike) {
        CriticalStrikeTimeStep();
        return;
    }
    if (m_InitDesired) UpdateTargetDrag();
    CleanupPaintedTargets();
}

// Finger movement is in screen fractions, is turned into the camera's orientation, scaled to world
// units, and then projected back onto the ground. The finger is followed gradually, not copied.
void PlayerHovrenControllerScript::UpdateTargetDrag() {
    const float step = engine::Time::deltaTime() * 2.5f;
    Vector3 d;
    if (InputManagerScript::EnableController) {
        d = Vector3(engine::Input::GetAxis("Horizontal") * step, engine::Input::GetAxis("Vertical") * step,
                    0.0f);
    } else {
        // Covers a share of the remaining gap: at 0.02 s the step is 0.05, so a gap of 0.2 moves
        // by 0.01. Adding the same amount to m_LastDragPos below makes the movement die out.
        d = (m_DragPos - m_LastDragPos) * step;
    }
    const Quaternion view = m_Camera ? m_Camera->transform()->rotation() : Quaternion::identity();
    // The minus here and the minus in the next line cancel out, so the aim moves the same way as
    // the finger. With a speed of 170 and a multiplier of 1, a step of 0.01 to the right shifts
    // the point 1.7 units along the camera's right before projection.
    const Vector3 v = view * (d * -m_DragSpeed);
    Vector3 p = LineIn(m_DesiredCameraTargetPos - v * m_DragMultiplier);
    if (m_AnchorRef) {
        const Vector3 anchor = m_AnchorRef->transform()->position();
        // A point 600 units from the anchor with a radius of 500 is pulled back along the same
        // direction to 500.
        if (Vector3::Distance(anchor, p) > m_CameraConstraintRadius)
            p = anchor + (p - anchor).normalized() * m_CameraConstraintRadius;
    }
    // The object receives the point worked out last frame plus the current shake. The shake is
    // never stored in m_DesiredCameraTargetPos, so it cannot build up into drift.
    if (m_CameraTargetRef)
        m_CameraTargetRef->transform()->SetPosition(m_DesiredCameraTargetPos + m_CurrentCamShake);
    m_DesiredCameraTargetPos = p;
    m_LastDragPos += d;
}

// Without a camera there is no line to follow, so the point is simply dropped straight down to
// height 0.
Vector3 PlayerHovrenControllerScript::LineIn(const Vector3& point) const {
    if (!m_Camera) return Vector3(point.x, 0.0f, point.z);
    const Vector3 origin = m_Camera->transform()->position();
    const Vector3 dir = point - origin;
    const float along = Vector3::Dot(dir, Vector3::up());
    // A line parallel to the ground has no crossing; keep the point rather than produce infinities.
    if (std::fabs(along) < 1e-6f) return point;
    // Scales the direction until its height change cancels the camera height. A camera at (0, 450,
    // 0) looking through (100, 150, 0) has direction (100, -300, 0), a factor of 1.5, and meets
    // the ground at (150, 0, 0).
    return origin + dir * (-origin.y / along);
}

// Removes at most one destroyed or inactive target per call, so three lost at once take three
// frames to clear. The others keep their painted order, and code reading the list must still
// expect dead entries.
void PlayerHovrenControllerScript::CleanupPaintedTargets() {
    if (!m_CurrentWeaponProfile) return;
    auto& list = m_CurrentWeaponProfile->m_SalvoTargetList;
    auto gone = std::find_if(list.begin(), list.end(),
                             [](const engine::Ref<GameObject>& t) { return !t || !t->activeInHierarchy(); });
    if (gone != list.end()) list.erase(gone);
}

// ---- camera settings and effects ------------------------------------------------------------------------

void PlayerHovrenControllerScript::UpdateHovrenCamera(float factor) {
    // Zoom takes precedence over the critical strike, and its drag speed ignores the factor, so a
    // dazzle does not slow the aim while zoomed in.
    if (auto* profile = m_CurrentWeaponProfile.get()) {
        if (m_ZoomActive) {
            m_DesiredFov = m_ZoomFOV;
            m_DragSpeed = m_ZoomDragSpeed;
        } else if (m_ActivateCriticalStrike) {
            m_DesiredFov = profile->m_CriticalStrikeCameraFov;
            m_DragSpeed = profile->m_CameraDragSpeed * factor;
            // This branch can run several times in one sequence; the called method lets only the
            // first call start the timer.
            StartCriticalStrikeEnd();
        } else {
            m_DesiredFov = profile->m_CameraFov;
            m_DragSpeed = profile->m_CameraDragSpeed * factor;
        }
        m_CamShakeDampRate = 2.5f;
    } else {
        // Without a weapon the view uses fixed values and any running shake is cut off at once.
        m_DesiredFov = 5.0f;
        m_DragSpeed = 250.0f * factor;
        m_CamShakeOffset = Vector3::zero();
        m_CamShakeDampRate = 5.0f;
    }
}

void PlayerHovrenControllerScript::OnWeaponFireEffects() {
    // A shot replaces the current shake, even a stronger one, while OnCameraShake can only raise
    // it.
    if (m_CurrentWeaponProfile) m_CamShakeOffset = m_CurrentWeaponProfile->m_CameraShakeOffset;
}

void PlayerHovrenControllerScript::OnCameraShake(float magnitude) {
    // The larger value stays: an offset of 0.8 is not reduced by a new shake of 0.5. Both axes get
    // the same magnitude.
    m_CamShakeOffset.x = std::max(m_CamShakeOffset.x, magnitude);
    m_CamShakeOffset.y = std::max(m_CamShakeOffset.y, magnitude);
}

void PlayerHovrenControllerScript::OnDazzler(bool dazzling, float strength) {
    // The strength becomes the drag factor at the end of a dazzle as well as at its start, so the
    // sender has to pass 1 to give back the weapon's full drag speed.
    UpdateHovrenCamera(strength);
    if (dazzling) StartStunFlash();
}

void PlayerHovrenControllerScript::OnPauseGame() {
    if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(false);
}

void PlayerHovrenControllerScript::OnUnPauseGame() {
    if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(true);
}

// ---- critical-strike camera sequence --------------------------------------------------------------------

engine::Routine PlayerHovrenControllerScript::ActivateCriticalStrike(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Raised before the zoom toggles, so camera settings applied from here on already see the
    // sequence as running.
    m_ActivateCriticalStrike = true;
    ToggleZoom();
    MM::HUDVisibilityEvent(false);
    // Zooming in skips the camera settings' start of the end, and the sequence must end all the same.
    StartCriticalStrikeEnd();
}

// Reached both from UpdateHovrenCamera and from ActivateCriticalStrike; the running timer blocks a
// second one that would toggle the zoom again.
void PlayerHovrenControllerScript::StartCriticalStrikeEnd() {
    if (m_CriticalStrikeEnd && !m_CriticalStrikeEnd.IsDone()) return;
    m_CriticalStrikeEnd = StartCoroutine(DeactivateCriticalStrike(m_DurationForCriticalStrike));
}

engine::Routine PlayerHovrenControllerScript::DeactivateCriticalStrike(float duration) {
    co_await engine::WaitForSeconds(duration);
    MM::HUDVisibilityEvent(true);
    // Lowered before the zoom toggles back, so UpdateHovrenCamera no longer takes the
    // critical-strike branch.
    m_ActivateCriticalStrike = false;
    // Set outright, because the ramp may not have climbed back to 1 when the timer ends. Clearing
    // the duration makes the next strike begin with its slowing half.
    engine::Time::SetTimeScale(1.0f);
    currentDuration = 0.0f;
    ToggleZoom();
}

// Slows time during the first half of the duration and speeds it up again during the second. The
// change is applied per frame, not per second, so the ramp's length depends on the frame rate:
// with the default values, going from 1 to 0.2 in steps of 0.05 takes about 16 frames.
void PlayerHovrenControllerScript::CriticalStrikeTimeStep() {
    currentDuration += engine::Time::deltaTime();
    float scale = engine::Time::timeScale();
    if (currentDuration <= m_DurationForCriticalStrike * 0.5f)
        scale = scale > m_MinumumTimeScale ? scale - m_TimeScaleDecrementer : m_MinumumTimeScale;
    else
        scale = std::min(1.0f, scale + m_TimeScaleDecrementer);
    // One step can overshoot the minimum: from 0.22 it goes to 0.17 and returns to 0.2 on the next
    // frame. The floor of 0 keeps a large step from making the time scale negative.
    engine::Time::SetTimeScale(std::max(scale, 0.0f));
}

// ---- drag input ------------------------------------------------------------------------------------------

Vector3 PlayerHovrenControllerScript::ScreenFraction(const Vector3& pos) const {
    // Makes drags independent of resolution: pixel 960 on a screen 1920 wide becomes 0.5. The
    // casts avoid an integer division, which would give 0.
    return Vector3(pos.x / static_cast<float>(engine::Screen::width()),
                   pos.y / static_cast<float>(engine::Screen::height()), 0.0f);
}

void PlayerHovrenControllerScript::OnInputDragWaitStart(int, Vector3) {
    MM::InputDragWaitOverrideEvent(false);
}

void PlayerHovrenControllerScript::OnInputDragStart(int, Vector3 pos) {
    m_DragStartTime = engine::Time::time();
    m_DragPos = ScreenFraction(pos);
    // Both positions start equal, so the first step is zero and the aim does not jump to where the
    // finger landed.
    m_LastDragPos = m_DragPos;
}

void PlayerHovrenControllerScript::OnInputDrag(int, Vector3 pos) {
    // Moves only the finger position; UpdateTargetDrag catches up over the next frames, so the aim
    // glides on a little after the finger lifts.
    m_DragPos = ScreenFraction(pos);
    // Gets the raw screen position, not the fraction stored above.
    TryDragIntoPainting(pos);
    auto* tutorial = TutorialManager::Get();
    if (StateIn(tutorial, {TutorialManager::LOCATE_EMITTER}) && m_TutorialStartDrag) {
        // Drag events arrive repeatedly, so the flag is cleared first to let one drag advance the
        // tutorial a single time.
        m_TutorialStartDrag = false;
        tutorial->SendKVA("FTUE_1", "Drag");
        tutorial->SetNextState();
    }
}

// ---- tutorial camera placements -------------------------------------------------------------------------

void PlayerHovrenControllerScript::SetCinematicPlaying(bool playing) {
    if (m_CinematicController) m_CinematicController->m_IsPlaying = playing;
}

// The look-at and the orbit both rewrite rotations, so they are switched off together before a
// fixed pose is set and back on when play resumes.
void PlayerHovrenControllerScript::SetRigRunning(bool on) {
    if (m_LookAt) m_LookAt->SetEnabled(on);
    if (m_AnchorRotator) m_AnchorRotator->SetEnabled(on);
}

void PlayerHovrenControllerScript::TutorialResume() {
    if (m_AnchorRef) m_AnchorRef->transform()->SetLocalRotation(Quaternion::Euler(0.0f, -140.0f, 0.0f));
    // Takes the pivot's present position as the new rest point for the shake, so any new pivot
    // position must be set before this method is called.
    if (m_CameraRef) m_DefaultCamPos = m_CameraRef->transform()->localPosition();
    SetRigRunning(true);
    SetCinematicPlaying(false);
}

// Holds the aim on one spot for about a second in the listed states by setting it again every
// frame, which overrides drags and the orbit for that time.
void PlayerHovrenControllerScript::TutorialAimPlacement() {
    using T = TutorialManager;
    if (!setAnchorPosition ||
        !StateIn(TutorialManager::Get(), {T::ATTACK_MSG, T::INCOMING_RPG, T::TAP_ON_MISSILE}))
        return;
    positioningTime += engine::Time::deltaTime();
    if (positioningTime >= 1.0f) setAnchorPosition = false;
    if (m_CameraTargetRef) {
        m_CameraTargetRef->transform()->SetLocalPosition(Vector3(-230.0f, 0.0f, -134.0f));
        // The local position is read back as a world position, so the aim continues from here
        // instead of returning to its earlier point.
        m_DesiredCameraTargetPos = m_CameraTargetRef->transform()->position();
    }
    if (m_AnchorRef) m_AnchorRef->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 200.0f, 0.0f));
}

// Each case poses the rig for one tutorial state. Positions are local, so those given to the
// aircraft are offsets from its anchor, and a missing anchor, pivot or camera is skipped.
void PlayerHovrenControllerScript::OnTutorialProgression() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    auto* anchor = m_AnchorRef ? m_AnchorRef->transform() : nullptr;
    auto* pivot = m_CameraRef ? m_CameraRef->transform() : nullptr;
    auto placeAnchor = [anchor](const Vector3& p) {
        if (anchor) anchor->SetLocalPosition(p);
    };
    auto setFov = [this](float fov) {
        if (m_Camera) m_Camera->SetFieldOfView(fov);
    };
    switch (tutorial->CurrentState()) {
        case TutorialManager::PVP_LEVEL_1:
            SetCinematicPlaying(true);
            SetRigRunning(false);
            // Stored now and used when LOCATE_EMITTER places the anchor, so this state has to come
            // first.
            m_PlayerDurevovParentPos = Vector3(260.0f, 0.0f, -50.0f);
            placeAnchor(Vector3(0.0f, 0.0f, -50.0f));
            transform()->SetLocalPosition(Vector3::zero());
            // Stays in place because the playing flag set above stops LateUpdate from easing the
            // field of view.
            setFov(45.0f);
            break;
        case TutorialManager::CINE_START:
            SetCinematicPlaying(true);
            break;
        case TutorialManager::CINE_CARRIER:
            placeAnchor(Vector3(0.0f, 21.8f, -50.0f));
            break;
        case TutorialManager::CINE_ATTACK_ALERT:
            placeAnchor(Vector3(0.0f, 0.0f, -50.0f));
            break;
        case TutorialManager::LOCATE_EMITTER:
            // Puts the aircraft 450 units up and 450 to the side of the anchor, about 636 units
            // away in a straight line.
            transform()->SetLocalPosition(Vector3(450.0f, 450.0f, 0.0f));
            if (pivot) pivot->SetLocalPosition(Vector3::zero());
            m_ResetCamerAnchorPos = true;
            placeAnchor(m_PlayerDurevovParentPos);
            // Comes last, since it records the pivot position set above and then opens the
            // cinematic gate to normal aiming.
            TutorialResume();
            break;
        case TutorialManager::PVP_LEVEL_2:
            m_ResetCamerAnchorPos = true;
            placeAnchor(Vector3(260.0f, 0.0f, -50.0f));
            TutorialResume();
            MM::JammerHUDVisibilityEvent(false, {});
            AudioManagerScript::PlayAudioClipByName(AudioManagerScript::CLIP_NAME_LA_TRANSITION, false, 1.0f,
                                                    0.1f);
            if (m_CinematicController) {
                // The level opens with the switch from the high aircraft, also after the first level's
                // carrier has forced it down already: the low aircraft is flown either way, not switched
                // back to the high one.
                v_type = eVehicleType::HIGHALTITUDE;
                if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(false);
                m_CinematicController->StartCinematic(ClipID::HA_TO_LA);
            }
            break;
        case TutorialManager::CINE_COMMANDCENTER_DESC_1:
            if (!m_IsNormalVision) ShowNormalVision();
            // Stopped before the rotations below are set, or the look-at and orbit would turn the
            // pivot and anchor away from this pose.
            SetRigRunning(false);
            SetCinematicPlaying(true);
            if (anchor) anchor->SetLocalRotation(Quaternion::identity());
            placeAnchor(Vector3(235.0f, -13.0f, -45.0f));
            transform()->SetLocalPosition(Vector3::zero());
            setFov(36.0f);
            if (pivot) pivot->SetLocalRotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
            break;
        default:
            break;
    }
}

// Content and by-name calls find members through these strings, so renaming one here breaks
// whatever still uses the old name, even though the code compiles.
ENGINE_COMPONENT(PlayerHovrenControllerScript) {
    using C = PlayerHovrenControllerScript;
    // The name BaseHealth is bound straight to the stored field and bypasses SetBaseHealth; a
    // value loaded this way reaches the health component when Awake passes it on.
    type.Field("m_AnchorRef", &C::m_AnchorRef)
        .Field("m_CameraRef", &C::m_CameraRef)
        .Field("m_CameraTargetRef", &C::m_CameraTargetRef)
        .Field("m_IngameUnitIdentCamera", &C::m_IngameUnitIdentCamera)
        .Field("m_CameraAnchor", &C::m_CameraAnchor)
        .Field("m_HovrenAssembly", &C::m_HovrenAssembly)
        .Field("m_CinematicController", &C::m_CinematicController)
        .Field("m_PostProcessingScript", &C::m_PostProcessingScript)
        .Field("m_VisionModeController", &C::m_VisionModeController)
        .Field("m_assualtClip", &C::m_assualtClip)
        .Field("m_stealthClip", &C::m_stealthClip)
        .Field("PVP_LA_VehicleHeight", &C::PVP_LA_VehicleHeight)
        .Field("PVP_HA_VehicleHeight", &C::PVP_HA_VehicleHeight)
        .Field("PVP_LA_CameraConstraintRadius", &C::PVP_LA_CameraConstraintRadius)
        .Field("PVP_HA_CameraConstraintRadius", &C::PVP_HA_CameraConstraintRadius)
        .Field("m_DurationForCriticalStrike", &C::m_DurationForCriticalStrike)
        .Field("m_TimeScaleDecrementer", &C::m_TimeScaleDecrementer)
        .Field("m_MinumumTimeScale", &C::m_MinumumTimeScale)
        .Field("MyType", &C::MyType)
        .Field("VehicleKey", &C::VehicleKey)
        .Field("BaseHealth", &C::m_BaseHealth)
        .Field("BaseAltitude", &C::BaseAltitude)
        .Field("BaseProximity", &C::BaseProximity)
        .Field("BaseDamage", &C::BaseDamage)
        .Field("RangeRadius", &C::RangeRadius)
        .Field("AntiRadar", &C::AntiRadar)
        .Field("AntiInfrared", &C::AntiInfrared)
        .Field("AntiVisual", &C::AntiVisual)
        .Field("AntiJammer", &C::AntiJammer)
        .Field("m_WeaponList", &C::m_WeaponList)
        .Field("m_CameraConstraintRadius", &C::m_CameraConstraintRadius)
        .Field("m_DragSpeed", &C::m_DragSpeed)
        .Field("m_DragOverrideTime", &C::m_DragOverrideTime)
        .Field("m_ZoomFOV", &C::m_ZoomFOV)
        .Field("m_ZoomDragSpeed", &C::m_ZoomDragSpeed)
        .Field("m_EndCinematicDelay", &C::m_EndCinematicDelay)
        .Method("ActivateNightVision", &C::ActivateNightVision)
        .Method("ActivateFLIR", &C::ActivateFLIR)
        .Method("ActivateFLIRBlack", &C::ActivateFLIRBlack)
        .Method("ActivateThermalVision", &C::ActivateThermalVision)
        .Method("AntiRadarMod", &C::AntiRadarMod)
        .Method("AntiInfraRedMod", &C::AntiInfraRedMod)
        .Method("AntiVisualMod", &C::AntiVisualMod)
        .Method("AntiJammerMod", &C::AntiJammerMod)
        .Method("TestModFucntion", &C::TestModFucntion)
        .Method("OnParentAttached", &C::OnParentAttached)
        .Method("OnFireModeStart", &C::OnFireModeStart)
        .Method("OnFireModeEnd", &C::OnFireModeEnd)
        .Method("FireSingleSalvo", &C::FireSingleSalvo)
        .Method("ActivateCriticalStrike", &C::ActivateCriticalStrike);
}
