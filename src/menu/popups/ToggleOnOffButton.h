#pragma once
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

/// A sliding on/off switch: a knob that moves between two marker rectangles, an on and an off label and a
/// background coloured by the state.
class ToggleOnOffButton : public engine::Behaviour {
public:
    /// Set by the owner before it asks for a refresh.
    bool isOn = false;
    engine::Ref<engine::Image> m_circleIconRefForOnOff;
    engine::Ref<engine::Image> m_bgIconRef;
    engine::Color m_toggleOnColor{0, 1, 0, 1};
    engine::Color m_toggleOffColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::Text> m_onText;
    engine::Ref<engine::Text> m_offText;
    /// Where the knob sits when on, and when off.
    engine::Ref<engine::RectTransform> m_rightPositionOfCircleForOnIndication;
    engine::Ref<engine::RectTransform> m_leftPositionOfCircleForOffIndication;

    void SetUIForOn();
    /// Off; the background keeps its colour unless `changeBgIconColor`.
    void SetUIForOff(bool changeBgIconColor);
    void OnToggleValueChanged(bool changeBgIconColor);

private:
    void MoveKnobTo(const engine::RectTransform* marker);
};
