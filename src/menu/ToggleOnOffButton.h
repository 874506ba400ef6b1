#pragma once
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// A sliding on/off switch: a knob, an on and an off label and a background coloured by the state.
class ToggleOnOffButton : public engine::Behaviour {
public:
    bool isOn = false;
    engine::Ref<engine::RectTransform> m_knob;
    engine::Vector2 m_knobOnPosition{20, 0}, m_knobOffPosition{-20, 0};
    engine::Ref<engine::GameObject> m_onLabel, m_offLabel;
    engine::Ref<engine::Image> m_background;
    engine::Color m_onColor{0, 1, 0, 1}, m_offColor{0.5f, 0.5f, 0.5f, 1};

    void SetUIForOn();
    void SetUIForOff(bool changeBgIconColor);
    void OnToggleValueChanged(bool changeBgIconColor);
};
