#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

/// Routes pointers to canvas elements: hit-tests against the graphics that block raycasts (topmost drawn
/// first), then sends enter/exit, down, up, click, potential drag, begin drag, drag, end drag, drop and
/// scroll, and keeps the selection (select, deselect, submit and cancel from the "Submit"/"Cancel" buttons).
///
/// Each frame it reads engine::Input (touches, and the mouse as pointer -1 when present); the Pointer* calls
/// drive it directly, at once, for tests and the executable's driver.
class EventSystem : public UIBehaviour {
public:
    /// Pixels a press must travel before it becomes a drag.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    /// The enabled event system; one is made in the active scene when there is none.
    static EventSystem* current();
    /// Makes the frame loop route input to canvases (canvases call it when made).
    static void EnsureRouting();

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return m_selecting; }

    /// Whether a pointer (any when -2) is over an element that blocks raycasts.
    bool IsPointerOverGameObject(int pointerId = -2) const;

    /// The topmost element hit at a screen point, or nullptr.
    static Graphic* RaycastTop(const Vector2& screenPoint);
    /// All elements hit, topmost first.
    static std::vector<Graphic*> RaycastAll(const Vector2& screenPoint);

    // Direct pointer control: each call is one event of pointer `id`, processed at once.
    void PointerDown(int id, const Vector2& position);
    void PointerMove(int id, const Vector2& position);
    void PointerUp(int id, const Vector2& position);
    /// Ends the press without a click (a cancelled touch).
    void PointerCancel(int id);
    void Scroll(const Vector2& position, const Vector2& scrollDelta);
    void Submit();
    void Cancel();

    /// Reads the frame's input; called by the frame loop.
    void ProcessInput();

protected:
    void OnAttached() override;
    void OnDestroy() override;

private:
    PointerEventData& Data(int id);
    void Step(int id, const Vector2& position, bool pressed, bool released, bool cancelled);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled);
    void ProcessDrag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data);

    std::map<int, PointerEventData> m_pointers;
    std::map<int, Vector2> m_inputLast;  // last seen position per input pointer (to synthesize moves)
    Ref<GameObject> m_selected;
    bool m_selecting = false;
};

}  // namespace engine
