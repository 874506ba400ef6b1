/*
 * Implements the vision and zoom controls of the Hovren controller. Each toggle flips a flag,
 * announces the change through MessageManagerScript and then updates the picture, through
 * VisionModeController for vision and UpdateHovrenCamera for zoom.
 */
#include "combat/hovren/HovrenWeaponScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/VisionModeController.h"
#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

void PlayerHovrenControllerScript::ShowVisionMode(EVisionModes mode) {
    if (!m_VisionModeController) return;
    // The mode must be stored first, because SetShaderParams reads m_visionMode to choose the
    // keyword.
    m_VisionModeController->m_visionMode = mode;
    m_VisionModeController->SetShaderParams();
}

void PlayerHovrenControllerScript::ShowNormalVision() {
    m_IsNormalVision = true;
    ShowVisionMode(EVisionModes::Simple_Mode);
}

void PlayerHovrenControllerScript::OnPlayerToggleFLIR() {
    engine::Debug::LogError("OnPlayerToggleFLIR");
    const bool wasActive = m_FlirActive;
    m_FlirActive = !m_FlirActive;
    if (wasActive) {
        MM::PlayerFLIROffEvent();
    } else {
        MM::PlayerFLIROnEvent();
    }
    // The picture follows m_IsNormalVision, while the events above follow m_FlirActive. Leaving
    // normal vision brings back m_CurrentVisionMode.
    if (m_IsNormalVision) {
        m_IsNormalVision = false;
        ShowVisionMode(m_CurrentVisionMode);
    } else {
        ShowNormalVision();
    }
}

bool PlayerHovrenControllerScript::WeaponCanZoom() const {
    // A missing weapon profile counts as able to zoom; only a profile with m_CanZoomIn false
    // refuses it.
    return !m_CurrentWeaponProfile || m_CurrentWeaponProfile->m_CanZoomIn;
}

void PlayerHovrenControllerScript::OnPlayerToggleZOOM() {
    ToggleZoom();
}

void PlayerHovrenControllerScript::ToggleZoom() {
    if (WeaponCanZoom()) {
        const bool wasZoomed = m_ZoomActive;
        m_ZoomActive = !m_ZoomActive;
        if (wasZoomed) {
            // True makes ZoomButtonScript play the zoom sound; ResetZoom passes false.
            MM::PlayerZOOMOffEvent(true);
        } else {
            MM::PlayerZOOMOnEvent();
        }
    } else {
        // A weapon that can't zoom drops the flag without raising an event.
        m_ZoomActive = false;
    }
    UpdateHovrenCamera(1.0f);
}

void PlayerHovrenControllerScript::ResetZoom() {
    m_ZoomActive = false;
    if (WeaponCanZoom()) {
        MM::PlayerZOOMOffEvent(false);
    } else {
        MM::PlayerZOOMDisableEvent();
    }
    UpdateHovrenCamera(1.0f);
}
