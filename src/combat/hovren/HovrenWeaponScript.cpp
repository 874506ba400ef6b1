/*
 * Sets up one weapon's camera values at start-up. Awake turns the player's drag-sensitivity
 * setting into one aim speed, picked from three tunable speeds, and Start fills in the
 * critical-strike view if none was configured. The registration block lists the fields the engine
 * can set by name, and both steps work from those.
 */
#include "combat/hovren/HovrenWeaponScript.h"

#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"

float HovrenWeaponScript::DragSpeedForSensitivity(int sensitivity) const {
    switch (sensitivity) {
        case 1:
            return m_lowCameraDragSpeed;
        case 2:
            return m_mediumCameraDragSpeed;
        case 3:
            return m_highCameraDragSpeed;
        default:
            // Any setting outside 1 to 3, such as 0 or 4, gets the same speed the header uses as
            // its default.
            return 100.0f;
    }
}

void HovrenWeaponScript::Awake() {
    // Medium is assumed when the global manager or its game data does not exist yet. The setting
    // is read here once, so a later change takes effect only if m_CameraDragSpeed is assigned
    // again.
    int sensitivity = 2;
    if (auto* gm = SingletonManager<GlobalManager>::Get(); gm && gm->m_gameData)
        sensitivity = gm->m_gameData->DragSensitivity();
    m_CameraDragSpeed = DragSpeedForSensitivity(sensitivity);
}

void HovrenWeaponScript::Start() {
    // With m_CameraFov at 45 and this field left at 0, the critical-strike view becomes 45. It is
    // a copy, so changing m_CameraFov afterwards does not move it.
    if (m_CriticalStrikeCameraFov <= 0.0f) m_CriticalStrikeCameraFov = m_CameraFov;
}

// m_CameraDragSpeed is not registered because Awake derives it from the three speeds.
ENGINE_COMPONENT(HovrenWeaponScript) {
    type.Field("m_lowCameraDragSpeed", &HovrenWeaponScript::m_lowCameraDragSpeed)
        .Field("m_mediumCameraDragSpeed", &HovrenWeaponScript::m_mediumCameraDragSpeed)
        .Field("m_highCameraDragSpeed", &HovrenWeaponScript::m_highCameraDragSpeed)
        .Field("m_CameraFov", &HovrenWeaponScript::m_CameraFov)
        .Field("m_CriticalStrikeCameraFov", &HovrenWeaponScript::m_CriticalStrikeCameraFov)
        .Field("m_criticalStrikeChance", &HovrenWeaponScript::m_criticalStrikeChance)
        .Field("m_CanDoCriticalStrike", &HovrenWeaponScript::m_CanDoCriticalStrike)
        .Field("m_CanZoomIn", &HovrenWeaponScript::m_CanZoomIn)
        .Field("m_FireOnTouch", &HovrenWeaponScript::m_FireOnTouch)
        .Field("m_FireOnHold", &HovrenWeaponScript::m_FireOnHold)
        .Field("m_SalvoOnRelease", &HovrenWeaponScript::m_SalvoOnRelease)
        .Field("m_ContinueFiringOnDrag", &HovrenWeaponScript::m_ContinueFiringOnDrag)
        .Field("m_CameraShakeOffset", &HovrenWeaponScript::m_CameraShakeOffset);
}
