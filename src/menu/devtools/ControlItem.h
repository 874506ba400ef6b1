#pragma once
#include <string>
#include <tuple>
#include <utility>

#include "combat/hovren/InputInterfaceHandler.h"
#include "engine/Engine.h"

/// One focusable control of a TV-remote focus panel: the button it clicks for its gesture.
class ControlItem {
public:
    engine::Ref<engine::GameObject> m_TargetObject;
    InputInterfaceHandler::tvOSGesture m_gesture = InputInterfaceHandler::tvOSGesture::None;
    InputInterfaceHandler::tvOSController m_controllerBtn = InputInterfaceHandler::tvOSController::None;
    int m_ChangeControlPanelTo = -1;

    /// Clicks the target's button when `gesture` is this item's; true when it matched.
    bool CheckForInputAndExecute(InputInterfaceHandler::tvOSGesture gesture) const;
    /// The click of the button on the target object.
    void Execute() const;
    std::string ToString() const;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_TargetObject", &ControlItem::m_TargetObject},
                               std::pair{"m_gesture", &ControlItem::m_gesture},
                               std::pair{"m_controllerBtn", &ControlItem::m_controllerBtn},
                               std::pair{"m_ChangeControlPanelTo", &ControlItem::m_ChangeControlPanelTo});
    }
};
