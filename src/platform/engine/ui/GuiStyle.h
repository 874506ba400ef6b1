#pragma once
#include "engine/math/Color.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// How an immediate-mode control draws its text; a copy made from a default style is changed freely.
struct GuiStyle {
    int fontSize = 0;  ///< 0: the default font size
    Color textColor = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;

    /// The default label style (upper-left, word-wrapped).
    static const GuiStyle& label();
    /// The default button and window styles (centred text).
    static const GuiStyle& button();
    static const GuiStyle& window();
};

}  // namespace engine
