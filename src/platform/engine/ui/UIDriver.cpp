/*
 * Finds UI objects by path and acts on them, either with pointer events at a screen point (Click,
 * Drag, Scroll) or directly on the component (Press, Type, ReadText). The pointer actions need a
 * current event system.
 */
#include "engine/ui/UIDriver.h"

#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

GameObject* UIDriver::Find(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    if (!go) Debug::LogWarning("UI driver: no active object at '" + path + "'");
    return go;
}

std::optional<Vector2> UIDriver::ScreenCenter(const std::string& path) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt) return std::nullopt;
    // Brings the layout up to date first, so the rect read next isn't from before a pending
    // change.
    Canvas::ForceUpdateCanvases();
    return rt->ScreenRect().center();
}

void UIDriver::ClickAt(const Vector2& p) {
    auto* es = EventSystem::current();
    es->PointerDown(pointerId, p);
    es->PointerUp(pointerId, p);
}

bool UIDriver::Click(const std::string& path) {
    const auto p = ScreenCenter(path);
    if (!p) return false;
    GameObject* target = GameObject::Find(path);
    // The hit is taken before the click, since the click's handlers may hide or move things. The
    // click is sent even when another graphic covers the target; only the result tells.
    Graphic* hit = EventSystem::RaycastTop(*p);
    const bool onTarget =
        hit && (hit->gameObject() == target || hit->transform()->IsChildOf(target->transform()));
    ClickAt(*p);
    return onTarget;
}

bool UIDriver::Press(const std::string& path) {
    GameObject* go = Find(path);
    auto* b = go ? go->GetComponent<Button>() : nullptr;
    if (b) {
        b->Press();
        return true;
    }
    // A toggle is pressed as a tap would: it flips when it is active and interactable.
    auto* t = go ? go->GetComponent<Toggle>() : nullptr;
    if (!t) return false;
    // An inactive or non-interactable toggle stays as it is, yet the result is still true: it
    // reports that a control was found, not that it flipped.
    if (go->activeInHierarchy() && t->IsInteractable()) {
        Input::NotePlayerInput();
        t->SetIsOn(!t->isOn());
    }
    return true;
}

void UIDriver::DragAt(const Vector2& from, const Vector2& delta, int steps) {
    auto* es = EventSystem::current();
    // At least one move is sent. With 4 steps and a delta of (40, 0) the moves land at 10, 20, 30
    // and 40 from the start, so the release comes where the last move ended.
    steps = steps < 1 ? 1 : steps;
    es->PointerDown(pointerId, from);
    for (int i = 1; i <= steps; ++i)
        es->PointerMove(pointerId, from + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    es->PointerUp(pointerId, from + delta);
}

bool UIDriver::Drag(const std::string& path, const Vector2& delta, int steps) {
    const auto p = ScreenCenter(path);
    if (!p) return false;
    DragAt(*p, delta, steps);
    return true;
}

bool UIDriver::Scroll(const std::string& path, const Vector2& scrollDelta) {
    const auto p = ScreenCenter(path);
    if (!p) return false;
    EventSystem::current()->Scroll(*p, scrollDelta);
    return true;
}

std::optional<std::string> UIDriver::ReadText(const std::string& path) {
    GameObject* go = Find(path);
    if (!go) return std::nullopt;
    auto* t = go->GetComponent<Text>();
    // The object's own text wins over one further down.
    if (!t) t = go->GetComponentInChildren<Text>(true);
    if (!t) return std::nullopt;
    return t->text();
}

bool UIDriver::Type(const std::string& path, const std::string& characters) {
    GameObject* go = Find(path);
    auto* f = go ? go->GetComponent<InputField>() : nullptr;
    if (!f) return false;
    Input::NotePlayerInput();
    f->Type(characters);
    return true;
}

}  // namespace engine
