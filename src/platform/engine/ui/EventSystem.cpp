/*
 * Turns touches, the mouse and the Submit and Cancel buttons into calls on UI handlers. A
 * PreUpdate hook, added once, runs ProcessInput on the current event system, which maps each
 * pointer change to PointerDown, PointerMove, PointerUp or PointerCancel. These all lead to Step,
 * which raycasts and then handles press or release, hover and drag in that order. State that must
 * last between frames lives in m_pointers, one record per pointer id. Selection is kept apart from
 * the pointers and decides who receives submit and cancel.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/content/FieldCodec.h"
#include "engine/core/AttachedList.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICancelHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/ISubmitHandler.h"

namespace engine {

namespace {
// The mouse shares m_pointers with the fingers, so it needs an id of its own.
constexpr int kMousePointer = -1;

/// Every event system attached, so the per-frame lookup of the current one needs no search.
AttachedList<EventSystem>& Attached() {
    static auto* list = new AttachedList<EventSystem>();  // outlives the world torn down at exit
    return *list;
}

void EnsureEventHooks() {
    // The initialiser of a function-local static runs once, so however often this is called a
    // single hook is added.
    static const bool registered = [] {
        World::AddHook(
            World::Phase::PreUpdate,
            [] {
                // Only route when there is something to route to. The button names are made once.
                static const std::string submit = "Submit", cancel = "Cancel";
                if (Input::touchCount() == 0 && !Input::mousePresent() && !Input::GetButtonDown(submit) &&
                    !Input::GetButtonDown(cancel))
                    return;
                // The listed event systems first: once one exists, no frame searches for a canvas.
                if (!Attached().AnyActive() && !FindObjectOfType<Canvas>()) return;
                // When there is a canvas but no usable event system, this call creates one.
                EventSystem::current()->ProcessInput();
            },
            100);
        return true;
    }();
    (void)registered;
}

/// Objects from `go` up to the root.
std::vector<GameObject*> Chain(GameObject* go) {
    // Ordered from `go` to the root; null gives an empty chain.
    std::vector<GameObject*> out;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
    return out;
}
}  // namespace

void EventSystem::EnsureRouting() {
    EnsureEventHooks();
}

EventSystem* EventSystem::current() {
    EnsureEventHooks();
    if (EventSystem* es = Attached().FirstActiveAndEnabled()) return es;
    auto* go = GameObject::Create("EventSystem");
    return go->AddComponent<EventSystem>();
}

void EventSystem::OnAttached() {
    Attached().Add(this);
    EnsureEventHooks();
}

void EventSystem::OnDestroy() {
    m_pointers.clear();
}

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& p) {
    // Layout is brought up to date first so that hits are tested against current rects. Every
    // raycast therefore pays for a layout pass.
    Canvas::ForceUpdateCanvases();
    auto order = Canvas::GraphicsInDrawOrder();
    std::vector<Graphic*> hits;
    // Drawing order puts the topmost graphic last, so walking it backwards puts the topmost first,
    // which RaycastTop relies on.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->Raycast(p)) hits.push_back(*it);
    return hits;
}

Graphic* EventSystem::RaycastTop(const Vector2& p) {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front();
}

// Deselect handlers run while m_selected is still the old object, select handlers once it is the
// new one. A call made from inside either is dropped, not queued.
void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (m_selecting) return;  // a select handler selecting again would recurse
    if (selected == m_selected.get()) return;
    m_selecting = true;
    BaseEventData data;
    data.selectedObject = m_selected.get();
    ExecuteEvents::Execute<IDeselectHandler>(m_selected.get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    m_selected = selected;
    data.selectedObject = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    m_selecting = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // An id of -2 matches any pointer.
    for (const auto& [id, data] : m_pointers)
        if ((pointerId == -2 || id == pointerId) && data.pointerEnter) return true;
    return false;
}

PointerEventData& EventSystem::Data(int id) {
    // The record is made on first use and stays after the pointer lifts, so a later event with the
    // same id finds the earlier state.
    auto& d = m_pointers[id];
    d.pointerId = id;
    return d;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData&) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    // A press keeps the selection only when it lands on the selected object or something inside it
    // that leads to the same select handler. Otherwise the selection is cleared; the new object is
    // not selected here.
    if (selectHandler != m_selected.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (newEnter == data.pointerEnter.get()) return;
    // Only the parts in which the two chains differ are told. Moving from A to B under one panel
    // exits A and enters B, and the panel hears nothing. Exits run from the innermost object
    // outwards, enters from the outermost inwards.
    const auto oldChain = Chain(data.pointerEnter.get());
    const auto newChain = Chain(newEnter);
    for (GameObject* go : oldChain)
        if (std::find(newChain.begin(), newChain.end(), go) == newChain.end())
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = newEnter;
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
            ExecuteEvents::Execute<IPointerEnterHandler>(
                *it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Step(int id, const Vector2& position, bool pressed, bool released, bool cancelled) {
    PointerEventData& data = Data(id);
    data.Reset();
    // Taken before the stored position is overwritten. A press starts from zero, because the
    // stored position may belong to an earlier touch: a lift at (10, 10) followed by a press at
    // (200, 50) would otherwise report a move of (190, 40).
    data.delta = pressed ? Vector2::zero() : position - data.position;
    data.position = position;
    data.scrollDelta = Vector2::zero();
    data.button = PointerEventData::InputButton::Left;
    // A cancelled pointer is treated as being over nothing.
    Graphic* hit = cancelled ? nullptr : RaycastTop(position);
    data.pointerCurrentRaycast = hit ? hit->gameObject() : nullptr;
    ProcessPress(data, pressed, released, cancelled);
    // A release skips hover and drag handling, so the mouse keeps its hover when its button goes
    // up.
    if (!released) {
        HandleEnterExit(data, data.pointerCurrentRaycast.get());
        ProcessDrag(data);
    } else if (id != kMousePointer) {
        HandleEnterExit(data, nullptr);  // a lifted finger hovers nothing
    }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled) {
    GameObject* over = data.pointerCurrentRaycast.get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2::zero();
        data.dragging = false;
        // Set again on each press, so a handler that turns the threshold off does so for that
        // press alone.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        // Done before the pointer-down handlers run, so an object they select is not deselected
        // again by the same press.
        DeselectIfSelectionChanged(over, data);
        HandleEnterExit(data, over);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // When nothing takes the pointer-down, the click handler becomes the press target, so that
        // the release can still match it and click.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::unscaledTime();
        if (newPressed && newPressed == data.pointerPress.get() && now - data.clickTime < 0.3f)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.rawPointerPress = over;
        // Looked up separately from the press target, so a control inside a scrolling area can
        // hold the press while the area holds the drag.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        // Sent on the press itself, before any movement, which lets the handler change
        // useDragThreshold before ProcessDrag reads it.
        if (data.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                data.pointerDrag.get(),
                [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the release to be over the object that holds the press. A drop is
        // considered only when there is no click, and a cancel gives neither.
        if (!cancelled && data.pointerPress && data.pointerPress.get() == upHandler && data.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(
                upHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        else if (!cancelled && data.pointerDrag && data.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // Runs on a cancel as well, so a drag that began is also ended. It follows the drop, whose
        // handlers still see pointerDrag and dragging set.
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(),
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        data.dragging = false;
        data.pointerDrag = nullptr;
    }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 8) gives 100
        // >= 100 and starts the drag. The distance is measured from the press position, so slow
        // movement adds up over frames.
        if (!data.useDragThreshold ||
            (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(),
                                                      [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // Once another object drags, the press target gets its pointer-up early and loses the click.
    // An object that handles both press and drag keeps its press and can still be clicked on
    // release.
    if (data.pointerPress && data.pointerPress.get() != data.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerDown(int id, const Vector2& position) {
    // Only the press is noted as player input here, not moves or releases.
    Input::NotePlayerInput();
    Step(id, position, true, false, false);
}
void EventSystem::PointerMove(int id, const Vector2& position) {
    Step(id, position, false, false, false);
}
void EventSystem::PointerUp(int id, const Vector2& position) {
    Step(id, position, false, true, false);
}

void EventSystem::PointerCancel(int id) {
    auto it = m_pointers.find(id);
    // An unknown id is ignored, which also avoids creating a record for it. A known one is
    // released at its last position.
    if (it == m_pointers.end()) return;
    Step(id, it->second.position, false, true, true);
}

void EventSystem::Scroll(const Vector2& position, const Vector2& scrollDelta) {
    // Scrolling borrows the mouse's record and overwrites its position, but leaves its press,
    // hover and drag state alone.
    PointerEventData& data = Data(kMousePointer);
    data.Reset();
    data.delta = Vector2::zero();
    data.position = position;
    data.scrollDelta = scrollDelta;
    Graphic* hit = RaycastTop(position);
    data.pointerCurrentRaycast = hit ? hit->gameObject() : nullptr;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::Submit() {
    BaseEventData data;
    data.selectedObject = m_selected.get();
    ExecuteEvents::Execute<ISubmitHandler>(m_selected.get(), [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::Cancel() {
    BaseEventData data;
    data.selectedObject = m_selected.get();
    ExecuteEvents::Execute<ICancelHandler>(m_selected.get(), [&](ICancelHandler& h) { h.OnCancel(data); });
}

void EventSystem::ProcessInput() {
    // Without a selection the two buttons do nothing. Each call reads m_selected afresh, so Cancel
    // goes to whatever is selected after Submit's handlers have run.
    if (sendNavigationEvents && m_selected) {
        if (Input::GetButtonDown("Submit")) Submit();
        if (Input::GetButtonDown("Cancel")) Cancel();
    }
    for (const Touch& t : Input::touches()) {
        const bool pressed = t.phase == TouchPhase::Began;
        const bool cancelled = t.phase == TouchPhase::Canceled;
        // A cancelled touch also counts as released, so the cancel branch has to be tested first
        // below.
        const bool released = t.phase == TouchPhase::Ended || cancelled;
        if (pressed)
            PointerDown(t.fingerId, t.position);
        else if (cancelled)
            PointerCancel(t.fingerId);
        else if (released)
            PointerUp(t.fingerId, t.position);
        else if (t.deltaPosition.sqrMagnitude() > 0.0f)
            PointerMove(t.fingerId, t.position);
    }
    if (Input::mousePresent()) {
        const Vector3 m = Input::mousePosition();
        const Vector2 p{m.x, m.y};
        if (Input::GetMouseButtonDown(0))
            PointerDown(kMousePointer, p);
        else if (Input::GetMouseButtonUp(0))
            PointerUp(kMousePointer, p);
        else if (m_inputLast.count(kMousePointer) == 0 || m_inputLast[kMousePointer] != p)
            PointerMove(kMousePointer, p);
        // Stored after button events too, so a press or release isn't followed by a move at the
        // same spot next frame.
        m_inputLast[kMousePointer] = p;
    }
}

ENGINE_COMPONENT(EventSystem) {
    type.Base<UIBehaviour>()
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}

}  // namespace engine
