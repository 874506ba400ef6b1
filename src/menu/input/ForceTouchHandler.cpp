/*
 * Passes pressure readings to two events, one with the raw pair and one with the fraction. Awake
 * reads the switch that RegisterEvent checks, so a listener registered before Awake is not added.
 * A release is sent as a reading of zero, which lets listeners treat it like any other reading.
 */
#include "menu/input/ForceTouchHandler.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/foundations/TextHelpers.h"
#include "plugins/PluginsManager.h"

ENGINE_COMPONENT(ForceTouchHandler) {
    type.Field("m_threshold", &ForceTouchHandler::m_threshold);
    type.Field("m_camera", &ForceTouchHandler::m_camera);
    type.Method("OnButtonDown", &ForceTouchHandler::OnButtonDown);
    type.Method("OnButtonUp", &ForceTouchHandler::OnButtonUp);
    type.Method("OnButton", &ForceTouchHandler::OnButton);
    type.Method("DisableForceTouch", &ForceTouchHandler::DisableForceTouch);
}

void ForceTouchHandler::Awake() {
    m_forceTouchEnabled =
        TextHelpers::ToLower(PluginsManager::GetVariableValue("IsForceEnabled").value_or("")) == "true";
}

void ForceTouchHandler::Start() {
    // Nothing is measured per frame; the operations stay callable.
    if (m_forceTouchEnabled) SetEnabled(false);
}

// The flag is static and outlives this object. Without the reset, destroying the handler during a
// cool-down would leave it false for the next one.
void ForceTouchHandler::OnDestroy() {
    m_canForceTouch = true;
}

void ForceTouchHandler::OnButtonDown(engine::GameObject*) {
    m_isHeldDown = true;
}

void ForceTouchHandler::OnButtonUp() {
    m_isHeldDown = false;
    m_fingerId = 999;
    // Listeners get 0 of 1, so the fraction event carries exactly 0, the value
    // FourceTouchAnimation::StartAnimation takes as a release.
    OnPressureTouch(0.0f, 1.0f);
    m_pressure = 1.0f;
}

void ForceTouchHandler::DisableForceTouch() {
    OnButtonUp();
}

// A reading above the maximum is dropped, not clamped, so the fraction does not exceed 1 for a
// positive maximum. For example, 3 of 4 raises 0.75, and 5 of 4 raises nothing.
void ForceTouchHandler::OnPressureTouch(float pressure, float maxPressure) {
    if (pressure > maxPressure) return;
    if (!m_pressureTouchEvent.empty()) m_pressureTouchEvent.Raise(pressure, maxPressure);
    if (!m_pressureTouchPerEvent.empty()) m_pressureTouchPerEvent.Raise(pressure / maxPressure);
}
