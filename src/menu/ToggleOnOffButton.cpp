/*
 * Shows the state of an on/off switch by moving the knob, swapping the two labels and colouring
 * the background. OnToggleValueChanged picks the on or off look from isOn; each part is optional
 * and skipped when unset.
 */
#include "menu/ToggleOnOffButton.h"

ENGINE_COMPONENT(ToggleOnOffButton) {
    type.Field("isOn", &ToggleOnOffButton::isOn);
    type.Field("m_knob", &ToggleOnOffButton::m_knob);
    type.Field("m_knobOnPosition", &ToggleOnOffButton::m_knobOnPosition);
    type.Field("m_knobOffPosition", &ToggleOnOffButton::m_knobOffPosition);
    type.Field("m_onLabel", &ToggleOnOffButton::m_onLabel);
    type.Field("m_offLabel", &ToggleOnOffButton::m_offLabel);
    type.Field("m_background", &ToggleOnOffButton::m_background);
    type.Field("m_onColor", &ToggleOnOffButton::m_onColor);
    type.Field("m_offColor", &ToggleOnOffButton::m_offColor);
}

void ToggleOnOffButton::SetUIForOn() {
    if (m_knob) m_knob->SetAnchoredPosition(m_knobOnPosition);
    if (m_onLabel) m_onLabel->SetActive(true);
    if (m_offLabel) m_offLabel->SetActive(false);
    if (m_background) m_background->color = m_onColor;
}

// With changeBgIconColor false the background keeps its present colour, which after SetUIForOn is
// still the on colour.
void ToggleOnOffButton::SetUIForOff(bool changeBgIconColor) {
    if (m_knob) m_knob->SetAnchoredPosition(m_knobOffPosition);
    if (m_offLabel) m_offLabel->SetActive(true);
    if (m_onLabel) m_onLabel->SetActive(false);
    if (changeBgIconColor && m_background) m_background->color = m_offColor;
}

// Reads isOn without changing it, so the caller must set the new state first.
void ToggleOnOffButton::OnToggleValueChanged(bool changeBgIconColor) {
    if (isOn)
        SetUIForOn();
    else
        SetUIForOff(changeBgIconColor);
}
