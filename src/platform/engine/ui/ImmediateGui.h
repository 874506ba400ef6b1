#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/GuiStyle.h"

namespace engine {

class Texture;

/// One recorded immediate-mode control.
struct GuiCommand {
    enum class Kind { Label, Button, Window, Texture };
    Kind kind = Kind::Label;
    Rect rect;  ///< screen pixels from the top left, window offsets applied
    std::string text;
    const Texture* texture = nullptr;
    GuiStyle style;
    Color color = Color::white();  ///< the tint in force
    int depth = 0;                 ///< the depth in force; lower draws on top
    int windowId = -1;             ///< the window drawn into (its own id for a window)
};

/// The immediate-mode interface that OnGUI passes draw through: each control is recorded per frame like the
/// render commands (cleared as the frame starts) and a button reports a press when the primary pointer
/// (first touch, else the left mouse button) went down and came back up inside it. Coordinates run from the
/// top left of the screen, y downwards.
class ImmediateGui {
public:
    static void Label(const Rect& rect, const std::string& text);
    static void Label(const Rect& rect, const std::string& text, const GuiStyle& style);
    /// True in the pass in which a press that began on this button ends on it.
    static bool Button(const Rect& rect, const std::string& text);
    static bool Button(const Rect& rect, const std::string& text, const GuiStyle& style);
    /// Draws a window and its contents (`contents(id)`, controls placed relative to the window); returns its
    /// rectangle, moved while it is dragged (callers store it back).
    static Rect Window(int id, const Rect& rect, const std::function<void(int)>& contents,
                       const std::string& title);
    /// Inside a window's contents: a press inside `area` (window coordinates) drags the window.
    static void DragWindow(const Rect& area);
    /// The whole window is the drag area.
    static void DragWindow();
    static void DrawTexture(const Rect& rect, const Texture* texture);

    static int depth();
    static void SetDepth(int depth);
    static Color color();
    static void SetColor(const Color& color);

    /// This frame's controls in call order.
    static const std::vector<GuiCommand>& commands();
    /// The labels and button texts drawn this frame, in call order.
    static std::vector<std::string> texts();
};

}  // namespace engine
