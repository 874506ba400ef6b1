#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "menu/devtools/ControlItem.h"

/// A TV-remote focus panel of a screen: the controls the remote's gestures move between.
class ControlPanel {
public:
    std::vector<ControlItem> m_ControlItem;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_ControlItem", &ControlPanel::m_ControlItem});
    }
};
