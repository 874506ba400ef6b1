/*
 * Reacts to hits, mission end, cinematics and the change of aircraft. Hits drive camera effects,
 * statistics and voice-over, with coroutines handling the timed parts. The aircraft change runs in
 * two stages: SwitchToLA quiets the controls and starts the HA_TO_LA clip, and the end of that
 * clip, reported to OnCinematicEnd, starts IntializeAfterSwitching, which loads the other
 * aircraft. The identification camera and jammer display are turned off in the first stage and
 * back on in the second.
 */
#include <charconv>
#include <string>

#include "arsenal/HovrenAssemblyScript.h"
#include "audio/AudioController.h"
#include "combat/hovren/InputManagerScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/VisionModeController.h"
#include "combat/units/HealthScript.h"
#include "combat/units/StatsKey.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "hud/status/HUDFPS.h"
#include "missions/CinematicController.h"
#include "missions/MissionManagerScript.h"
#include "missions/MissionVOManager.h"
#include "missions/TutorialManager.h"
#include "rendering/PostProcessing.h"
#include "rendering/ScanLineEffect.h"
#include "store/ObjectRotateScript.h"

using MM = MessageManagerScript;
using ClipID = CinematicController::CinematicConfiguration::ClipID;
using MissionState = MissionManagerScript::MissionState;

void PlayerHovrenControllerScript::SetScanLineStatic(bool on) {
    // The effect is looked up on first use and then kept. Without a camera or the component, the
    // call does nothing.
    if (!m_ScanLineEffect && m_CameraRef) m_ScanLineEffect = m_CameraRef->GetComponent<ScanLineEffect>();
    if (m_ScanLineEffect) m_ScanLineEffect->scratch = on;
}

void PlayerHovrenControllerScript::StartStunFlash() {
    if (m_PostProcessingScript) m_PostProcessingScript->StartStun();
}

void PlayerHovrenControllerScript::NotifyHitVoiceOver() {
    if (auto* audio = AudioController::Instance())
        StartCoroutine(audio->NotifyVOEventRoutine(MissionVOManager::VOEvent::HovrenHit));
}

void PlayerHovrenControllerScript::OnDamageTaken(float /*healthFraction*/) {
    SetScanLineStatic(true);
    StartCoroutine(StaticCameraEffect());
    MM::PlayerTakeDamageEvent();
    NotifyHitVoiceOver();
}

engine::Routine PlayerHovrenControllerScript::StaticCameraEffect() {
    // The effect is a toggle, so the two calls must stay paired. An exit added between them would
    // leave it flipped after the 0.6 seconds.
    if (m_VisionModeController) m_VisionModeController->ToggleHackEffect();
    co_await engine::WaitForSeconds(0.3f);
    // The shake comes halfway through, 0.3 seconds after the effect starts.
    m_CamShakeOffset = engine::Vector3(1.25f, 1.25f, 1.25f);
    co_await engine::WaitForSeconds(0.3f);
    if (m_VisionModeController) m_VisionModeController->ToggleHackEffect();
}

void PlayerHovrenControllerScript::OnActualDamageTaken(float damageToHealth, float /*damageToArmour*/) {
    // Only the health share is added to the statistic; damage absorbed by armour is not counted.
    MM::SetStatEvent(std::string(StatsKeyName(StatsKey::DamageTaken)), damageToHealth);
    NotifyHitVoiceOver();
}

void PlayerHovrenControllerScript::OnMissionEnd(MissionState state) {
    // Firing stops before the view changes, so no weapon keeps shooting through the ending.
    OnPlayerStopFiringWeapon();
    if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(false);
    ShowVisionMode(EVisionModes::Simple_Mode);
    if (m_CinematicController) {
        // A win waits for m_EndCinematicDelay, while the listed failures cut to the losing clip at
        // once. Any other state plays no clip, but the steps before and after the switch still
        // apply.
        switch (state) {
            case MissionState::Completed:
            case MissionState::Completed_Survival:
                StartCoroutine(PlayEndCinematic());
                break;
            case MissionState::Failed_AlliesKilled:
            case MissionState::Failed_AlliesDefeated:
            case MissionState::Failed_EnemyAtPoint:
            case MissionState::Failed_TimeExpired:
            case MissionState::Failed_ProjFired:
                m_CinematicController->StartCinematic(ClipID::LOSE);
                break;
            default:
                break;
        }
    }
    gameObject()->SetLayer(0);
}

engine::Routine PlayerHovrenControllerScript::PlayEndCinematic() {
    co_await engine::WaitForSeconds(m_EndCinematicDelay);
    // Checked again because the controller may have gone away during the wait.
    if (m_CinematicController) m_CinematicController->StartCinematic(ClipID::WIN);
}

void PlayerHovrenControllerScript::OnCinematicStart(ClipID clip) {
    ShowNormalVision();
    engine::Debug::LogError("Cinematic started: " + std::to_string(static_cast<int>(clip)));
    if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(false);
}

void PlayerHovrenControllerScript::OnCinematicEnd(ClipID clip) {
    switch (clip) {
        case ClipID::PVE_INTRO:
        case ClipID::PVP_INTRO:
            // Only the intros enable the anchor rotator; the aircraft change leaves it as it is.
            if (m_AnchorRotator) m_AnchorRotator->SetEnabled(true);
            if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(true);
            MM::JammerHUDVisibilityEvent(true, {});
            break;
        case ClipID::HA_TO_LA: {
            // Runs until its first wait, then finishes later, so the rest of this case may execute
            // before the new aircraft is fully announced.
            StartCoroutine(IntializeAfterSwitching());
            if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(true);
            engine::Debug::LogError("Switched to the other aircraft");
            MM::JammerHUDVisibilityEvent(true, {});
            if (auto* tutorial = TutorialManager::Get()) {
                engine::Debug::Log("Tutorial state " + std::to_string(tutorial->CurrentState()));
                // The tutorial advances only from the step that asks for this switch, so switching
                // at another time does not skip a step.
                if (tutorial->CurrentState() == TutorialManager::SWITCH_VEHICLE) tutorial->SetNextState();
            }
            break;
        }
        default:
            break;
    }
}

void PlayerHovrenControllerScript::ShowPlayerHealth() {
    auto* global = GlobalManager::Get();
    auto* overlay = global ? global->GetComponent<HUDFPS>() : nullptr;
    if (!overlay || !m_Health) return;
    // The shortest text that reads back as the same health.
    char text[64];
    // Fixed format avoids exponents: 87.5 gives "87.5" and 100 gives "100". to_chars adds no
    // terminator, so the string is built from the start and end pointers.
    const auto end =
        std::to_chars(text, text + sizeof text, m_Health->m_Health, std::chars_format::fixed).ptr;
    overlay->SetText(std::string(text, end));
}

void PlayerHovrenControllerScript::OnLowerVehicleAltitude() {
    StartCoroutine(SwitchToLA());
}

engine::Routine PlayerHovrenControllerScript::SwitchToLA() {
    co_await engine::WaitForSeconds(2.5f);
    if (auto* tutorial = TutorialManager::Get()) {
        engine::Debug::Log("Tutorial state " + std::to_string(tutorial->CurrentState()));
        const auto state = tutorial->CurrentState();
        // Either of two steps can be current after the 2.5 second wait, depending on how far the
        // tutorial has got.
        if (state == TutorialManager::S6_DESTROY_SHIELD_SHIP || state == TutorialManager::SHIELD_DESTROYED)
            tutorial->SetNextState();
    }
    // Dropping the mark makes the input manager send OnRelease to a button still under a finger,
    // so a held fire button does not carry over into the cinematic.
    if (auto* input = InputManagerScript::Get()) input->SetClickedSceneObject(nullptr);
    MM::PlayerStopFiringWeaponEvent();
    MM::JammerHUDVisibilityEvent(false, {});
    if (m_IngameUnitIdentCamera) m_IngameUnitIdentCamera->SetEnabled(false);
    if (m_CinematicController) {
        m_CinematicController->StartCinematic(ClipID::HA_TO_LA);
    } else {
        engine::Debug::LogError(
            "PlayerHovrenControllerScript: no cinematic controller to switch the aircraft");
    }
    co_await engine::NextFrame{};
}

engine::Routine PlayerHovrenControllerScript::IntializeAfterSwitching() {
    // A drag on the new aircraft must not be measured from a position left by the old one.
    m_LastDragPos = engine::Vector3(0, 0, 0);
    auto* global = GlobalManager::Get();
    if (global && global->m_playerProfile) {
        // v_type still describes the aircraft being left, so a high-altitude one leads to the
        // low-altitude loadout and any other type leads to the high-altitude one. Read it before
        // SetVehicle is called.
        const bool toLow = v_type == eVehicleType::HIGHALTITUDE;
        const auto loadout = toLow ? global->m_playerProfile->EquippedLAVehicle()
                                   : global->m_playerProfile->EquippedHAVehicle();
        // Without a matching loadout the equipped vehicle is left unchanged, and the rebuild below
        // goes ahead with it.
        if (loadout)
            global->SetEquippedHAORLAVehicle(loadout->VehicleKey,
                                             toLow ? eVehicleType::LOWALITITUDE : eVehicleType::HIGHALTITUDE);
    }
    // The equipped vehicle is recorded first, then the assembly is rebuilt, and SetVehicle follows
    // once the hull and weapons have been set.
    if (m_HovrenAssembly) {
        m_HovrenAssembly->SetHovren();
        m_HovrenAssembly->SetWeapons();
    }
    SetVehicle();
    // Listeners hear of the change only after the frame ends, giving the rebuilt objects the rest
    // of this frame.
    co_await engine::WaitForEndOfFrame{};
    ShowNormalVision();
    // Falls back to v_type when there is no global manager to ask for the last used type.
    MM::PVPVehicleAlterdEvent(global ? global->GetLastUsedVehicleType() : v_type);
    MM::PlayerFLIROnEvent();
}
