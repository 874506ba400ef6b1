/*
 * Records the controls a GUI pass draws as commands, and works out presses and window drags from
 * one pointer reading per frame. The calls share the single State behind S(), whose first use also
 * registers the hooks that clear it. Controls go through Record, which applies the innermost open
 * window's offset and the current tint and depth. Buttons are known by call order, so that order
 * must stay the same between a press and its release.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

struct Pointer {
    bool down = false, up = false, held = false;
    Vector2 position;  // top-left origin
};

struct WindowFrame {
    int id;
    Rect rect;
};

struct State {
    std::vector<GuiCommand> commands;
    int depth = 0;
    Color color = Color::white();
    int frame = -1;  // the frame the per-frame fields below belong to
    int nextControl = 0;
    Pointer pointer;
    std::vector<WindowFrame> windows;  // open windows, innermost last
    // Carried across frames: the control a press began on, and the window being dragged.
    int pressedControl = -1;
    int draggedWindow = -1;
    Vector2 dragLast;
};

State& S();

// A full clear restores the defaults; the frame-start clear drops the commands, control numbering
// and open windows, so tint, depth and an unfinished press or drag carry over.
void Clear(bool all) {
    State& s = S();
    if (all) {
        s = State{};
        return;
    }
    s.commands.clear();
    s.nextControl = 0;
    s.windows.clear();
    // A press released last frame is over even if its control was not drawn then.
    if (s.pointer.up) s.pressedControl = -1;
    // The pointer still holds the last reading here, so a drag ends once that reading showed
    // nothing held.
    if (!s.pointer.held) s.draggedWindow = -1;
}

State& S() {
    static State s;
    static const WorldHook hook(World::Phase::Reset, [] { Clear(true); });
    static const WorldHook second(
        World::Phase::FrameStart, [] { Clear(false); }, -1000);
    return s;
}

/// The primary pointer as this frame's input shows it, read once per frame.
const Pointer& ReadPointer() {
    State& s = S();
    const int frame = World::Get().time().frameCount;
    // Later calls in a frame reuse the reading, so buttons and windows see the same pointer.
    if (s.frame == frame) return s.pointer;
    s.frame = frame;
    Pointer p;
    Vector2 at;
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        at = t.position;
        p.down = t.phase == TouchPhase::Began;
        p.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        p.held = !p.up;
    } else {
        const Vector3 m = Input::mousePosition();
        at = Vector2(m.x, m.y);
        p.down = Input::GetMouseButtonDown(0);
        p.up = Input::GetMouseButtonUp(0);
        p.held = Input::GetMouseButton(0);
    }
    // Input counts y up from the bottom while the GUI counts down from the top: on a screen 1080
    // pixels high, y 1000 becomes 80.
    p.position = Vector2(at.x, static_cast<float>(Screen::height()) - at.y);
    s.pointer = p;
    return s.pointer;
}

// Window rectangles are stored already placed, so adding the innermost one is enough even for
// nested windows: a control at (10, 20) in a window at (100, 50) lands at (110, 70).
Rect Placed(const Rect& r) {
    const State& s = S();
    if (s.windows.empty()) return r;
    const Rect& w = s.windows.back().rect;
    return Rect(r.x + w.x, r.y + w.y, r.width, r.height);
}

// The returned reference points into the command vector and may dangle after the next record, so
// callers use it at once.
GuiCommand& Record(GuiCommand::Kind kind, const Rect& rect, const std::string& text, const GuiStyle& style) {
    State& s = S();
    GuiCommand c;
    c.kind = kind;
    c.rect = Placed(rect);
    c.text = text;
    c.style = style;
    c.color = s.color;
    c.depth = s.depth;
    c.windowId = s.windows.empty() ? -1 : s.windows.back().id;
    s.commands.push_back(std::move(c));
    return s.commands.back();
}

}  // namespace

const GuiStyle& GuiStyle::label() {
    static const GuiStyle style{0, Color::white(), TextAnchor::UpperLeft, true};
    return style;
}
const GuiStyle& GuiStyle::button() {
    static const GuiStyle style{0, Color::white(), TextAnchor::MiddleCenter, false};
    return style;
}
const GuiStyle& GuiStyle::window() {
    static const GuiStyle style{0, Color::white(), TextAnchor::UpperCenter, false};
    return style;
}

void ImmediateGui::Label(const Rect& rect, const std::string& text) {
    Label(rect, text, GuiStyle::label());
}

void ImmediateGui::Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
    Record(GuiCommand::Kind::Label, rect, text, style);
}

bool ImmediateGui::Button(const Rect& rect, const std::string& text) {
    return Button(rect, text, GuiStyle::button());
}

bool ImmediateGui::Button(const Rect& rect, const std::string& text, const GuiStyle& style) {
    State& s = S();
    const int id = s.nextControl++;
    const Rect placed = Record(GuiCommand::Kind::Button, rect, text, style).rect;
    const Pointer& p = ReadPointer();
    const bool inside = placed.Contains(p.position);
    // The first button to claim a press keeps it, so of two overlapping buttons the one drawn
    // earlier wins.
    if (p.down && inside && s.pressedControl < 0) s.pressedControl = id;
    if (p.up && s.pressedControl == id) {
        s.pressedControl = -1;
        return inside;  // a press dragged off the button and released elsewhere is no press
    }
    return false;
}

Rect ImmediateGui::Window(int id, const Rect& rect, const std::function<void(int)>& contents,
                          const std::string& title) {
    State& s = S();
    // The window is recorded and placed before it joins the stack, so its own offset is not added
    // to itself; its id then replaces the enclosing window's.
    Record(GuiCommand::Kind::Window, rect, title, GuiStyle::window()).windowId = id;
    s.windows.push_back({id, Placed(rect)});
    if (contents) contents(id);
    s.windows.pop_back();
    // The contents have already run, so a drag that DragWindow just began shows up here with no
    // distance to move yet.
    if (s.draggedWindow != id) return rect;
    const Pointer& p = ReadPointer();
    Rect moved = rect;
    // The step since the last reading is added to the caller's own rectangle: from (200, 100) to
    // (215, 96) it moves 15 right and 4 up.
    moved.x += p.position.x - s.dragLast.x;
    moved.y += p.position.y - s.dragLast.y;
    s.dragLast = p.position;
    if (!p.held) s.draggedWindow = -1;
    return moved;
}

void ImmediateGui::DragWindow(const Rect& area) {
    State& s = S();
    if (s.windows.empty()) return;
    const WindowFrame& w = s.windows.back();
    const Pointer& p = ReadPointer();
    const Rect placed(area.x + w.rect.x, area.y + w.rect.y, area.width, area.height);
    // Buttons drawn earlier in the contents claim the press first, so call this after them to keep
    // a button press from dragging the window.
    if (p.down && placed.Contains(p.position) && s.draggedWindow < 0 && s.pressedControl < 0) {
        s.draggedWindow = w.id;
        s.dragLast = p.position;
    }
}

void ImmediateGui::DragWindow() {
    State& s = S();
    if (s.windows.empty()) return;
    const Rect& w = s.windows.back().rect;
    DragWindow(Rect(0, 0, w.width, w.height));
}

void ImmediateGui::DrawTexture(const Rect& rect, const Texture* texture) {
    if (!texture) return;
    Record(GuiCommand::Kind::Texture, rect, {}, GuiStyle{}).texture = texture;
}

int ImmediateGui::depth() {
    return S().depth;
}
void ImmediateGui::SetDepth(int depth) {
    S().depth = depth;
}
Color ImmediateGui::color() {
    return S().color;
}
void ImmediateGui::SetColor(const Color& color) {
    S().color = color;
}

const std::vector<GuiCommand>& ImmediateGui::commands() {
    return S().commands;
}

std::vector<std::string> ImmediateGui::texts() {
    std::vector<std::string> out;
    for (const GuiCommand& c : S().commands)
        if (c.kind == GuiCommand::Kind::Label || c.kind == GuiCommand::Kind::Button) out.push_back(c.text);
    return out;
}

}  // namespace engine
