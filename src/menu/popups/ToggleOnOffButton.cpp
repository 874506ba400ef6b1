/*
 * Shows a switch's state by moving its knob, swapping its labels and tinting its background.
 * OnToggleValueChanged reads isOn and passes control to the on or off method, so isOn has to be
 * set before the call. Nothing here changes isOn, and a missing reference just skips its own step.
 */
#include "menu/popups/ToggleOnOffButton.h"

ENGINE_COMPONENT(ToggleOnOffButton) {
    using T = ToggleOnOffButton;
    type.Field("isOn", &T::isOn)
        .Field("m_circleIconRefForOnOff", &T::m_circleIconRefForOnOff)
        .Field("m_bgIconRef", &T::m_bgIconRef)
        .Field("m_toggleOnColor", &T::m_toggleOnColor)
        .Field("m_toggleOffColor", &T::m_toggleOffColor)
        .Field("m_onText", &T::m_onText)
        .Field("m_offText", &T::m_offText)
        .Field("m_rightPositionOfCircleForOnIndication", &T::m_rightPositionOfCircleForOnIndication)
        .Field("m_leftPositionOfCircleForOffIndication", &T::m_leftPositionOfCircleForOffIndication)
        .Method("SetUIForOn", &T::SetUIForOn)
        .Method("SetUIForOff", &T::SetUIForOff)
        .Method("OnToggleValueChanged", &T::OnToggleValueChanged);
}

// The anchored position is copied as it stands, so knob and markers line up only when they share a
// parent and anchors.
void ToggleOnOffButton::MoveKnobTo(const engine::RectTransform* marker) {
    auto* knob = m_circleIconRefForOnOff ? m_circleIconRefForOnOff->rectTransform() : nullptr;
    if (knob && marker) knob->SetAnchoredPosition(marker->anchoredPosition());
}

void ToggleOnOffButton::SetUIForOn() {
    MoveKnobTo(m_rightPositionOfCircleForOnIndication.get());
    if (m_offText) m_offText->SetEnabled(false);
    if (m_onText) m_onText->SetEnabled(true);
    if (m_bgIconRef) m_bgIconRef->color = m_toggleOnColor;
}

void ToggleOnOffButton::SetUIForOff(bool changeBgIconColor) {
    MoveKnobTo(m_leftPositionOfCircleForOffIndication.get());
    if (m_offText) m_offText->SetEnabled(true);
    if (m_onText) m_onText->SetEnabled(false);
    if (changeBgIconColor && m_bgIconRef) m_bgIconRef->color = m_toggleOffColor;
}

// When isOn is true the argument has no effect: the on path tints the background regardless.
void ToggleOnOffButton::OnToggleValueChanged(bool changeBgIconColor) {
    if (isOn)
        SetUIForOn();
    else
        SetUIForOff(changeBgIconColor);
}
