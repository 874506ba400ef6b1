/*
 * Scrolls a row, grid or column of child items, with every slot position derived from one number,
 * dragOffset. Setup has to run first: it wraps each child in a slot object and fills carouselItems
 * with the slots and carouselBaseItems with the children, two lists read with the same indexes.
 * Each unlocked frame then takes input into dragOffset, pulls it back within its limits, places
 * the slots and picks currentItem. ShowItem reaches an item by driving the same dragOffset from a
 * coroutine while input is off.
 */
#include "hud/controls/F_Carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/localization/LocalizationManager.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Camera.h"
#include "hud/controls/F_CarouselCollider.h"
#include "hud/controls/InputManager.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Null entries sort as empty names, and the stable sort leaves equal names in child order.
void SortByName(std::vector<engine::Ref<Transform>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return engine::LocalizationManager::CompareStrings(a ? a->name() : "", b ? b->name() : "") < 0;
    });
}

}  // namespace

// A configured count of 2 or less is overwritten with 3, so callers can count on at least three
// columns.
int F_Carousel::NumColumns() {
    if (_numColumns <= 2) _numColumns = 3;
    return _numColumns;
}

// Limited to between 1 and the column count, so 7 rows with 5 columns become 5; it is never zero
// and can be used as a divisor.
int F_Carousel::NumRows() {
    _numRows = std::clamp(_numRows, 1, NumColumns());
    return _numRows;
}

// The configured x and y are the offset of the area's centre from the carousel, while Rect wants a
// corner. With x 10, width 400 and the carousel at 100, the area spans -90 to 310.
engine::Rect F_Carousel::TouchBounds() const {
    const Vector3 p = transform()->position();
    return {_touchBounds.x + p.x - _touchBounds.width / 2.0f,
            _touchBounds.y + p.y - _touchBounds.height / 2.0f, _touchBounds.width, _touchBounds.height};
}

void F_Carousel::OnEnable() {
    if (!setupComplete) Setup(false);
}

// Builds the slots, or with force rebuilds them from the existing items. A forced run also enables
// input and clears the lock.
void F_Carousel::Setup(bool force) {
    if (setupComplete && !force) return;
    lastIsVertical = isVertical;
    lastNumColumns = NumColumns();
    lastNumRows = NumRows();

    for (std::size_t k = 0; k < carouselBaseItems.size(); ++k) {
        Transform* item = carouselBaseItems[k].get();
        if (!item) continue;
        // The slot's scale is reset before its item leaves, because the move keeps the world pose
        // and would otherwise bake the slot's scaling into the item.
        if (k < carouselItems.size() && carouselItems[k]) carouselItems[k]->SetLocalScale(Vector3::one());
        // Items must leave their slots before the slots are destroyed below, or they would be
        // destroyed with them.
        item->SetParent(transform(), true);
    }
    for (auto& slot : carouselItems)
        if (slot) DestroyImmediate(slot->gameObject());
    carouselItems.clear();
    carouselBaseItems.clear();

    // Kept in a local list because the loop adds slots to the carousel and moves items out of it,
    // changing its children on the way.
    const std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) {
        auto* slot = engine::GameObject::Create(child->name() + "_slot");
        Transform* st = slot->transform();
        st->SetParent(transform(), false);
        st->SetLocalPosition(Vector3::zero());
        st->SetLocalScale(child->localScale());
        st->SetLocalEulerAngles(isVertical ? Vector3(0, 0, 90) : Vector3::zero());
        child->SetParent(st, false);
        child->SetLocalPosition(Vector3::zero());
        carouselItems.emplace_back(st);
        carouselBaseItems.emplace_back(child);
    }
    // Turned by -90 degrees, the carousel's local x axis points down the screen, so the same
    // placement code serves both directions; the 90 degrees on each slot keep the items upright.
    transform()->SetLocalEulerAngles(isVertical ? Vector3(0, 0, -90) : Vector3::zero());
    SortByName(carouselItems);
    SortByName(carouselBaseItems);

    // Places the slots outside the window too, since later frames position just those inside it.
    PlaceSlots(true);
    const int first = GetFirstVisibleIndex();
    const int last = GetLastVisibleIndex();
    for (int j = 0; j < static_cast<int>(carouselItems.size()); ++j)
        if (carouselItems[j]) carouselItems[j]->gameObject()->SetActive(j >= first && j <= last);
    _isInputEnabled = true;
    setupComplete = true;
    _isLocked = false;
}

void F_Carousel::Update() {
    // The lock stops input, limits and placement together, so a changed dragOffset has no visible
    // effect until it is lifted.
    if (_isLocked) return;
    FrameStep();
}

// Input comes before the limits and the limits before placement, so the slots are drawn from an
// offset that has already been corrected.
void F_Carousel::FrameStep() {
    if (_isInputEnabled) HandleDragInput();
    if (isVertical != lastIsVertical) Setup(true);
    if (NumRows() != lastNumRows || NumColumns() != lastNumColumns) {
        dragOffset = 0.0f;
        indexOffset = 3;
        KeepWindowInList();
        lastNumRows = NumRows();
        lastNumColumns = NumColumns();
    }
    KeepInBounds();
    PlaceSlots(false);
    // Visibility is refreshed when the centre item changes, not on every frame.
    if (currentItem != previousItem) {
        VisibleItems(ItemsToDisplay, currentItem);
        previousItem = currentItem;
    }
}

// Returns the upper limit first, then the lower. With spacing 100, width 300, no margin and 10
// items in one row they are -100 and -800: the first slot then sits at -100 with its edge on the
// left border, the last at 100 with its edge on the right.
std::pair<float, float> F_Carousel::Limits() {
    const int n = static_cast<int>(carouselItems.size());
    if (n <= 1) return {0.0f, 0.0f};
    const engine::Rect bounds = TouchBounds();
    if (isVertical) {
        return {itemSpacing / 2.0f - bounds.height / 2.0f,
                bounds.height / 2.0f - itemSpacing * static_cast<float>(n) + itemSpacing / 2.0f};
    }
    // A partly filled column still needs its full width: 7 items in 2 rows take 4 columns.
    const float columns = std::ceil(static_cast<float>(n) / static_cast<float>(NumRows()));
    return {itemSpacing / 2.0f - bounds.width / 2.0f + marginSpacing / 2.0f,
            bounds.width / 2.0f - itemSpacing * columns + itemSpacing / 2.0f - marginSpacing / 2.0f};
}

void F_Carousel::KeepInBounds() {
    const auto [upper, lower] = Limits();
    if (elasticity) {
        // The pull is a fraction per frame, not per second: at snapSpeed 0.2, an overshoot of 50
        // shrinks by 10 in the first frame.
        const float k = Clamp01(snapSpeed);
        if (dragOffset > upper) dragOffset += (upper - dragOffset) * k;
        if (dragOffset < lower) dragOffset += (lower - dragOffset) * k;
    } else {
        // When the content is narrower than the area, lower exceeds upper, which std::clamp does
        // not allow. Two items of spacing 100 in a width of 300 give -100 and 0; the min then pins
        // the offset to -100.
        dragOffset = std::clamp(dragOffset, std::min(lower, upper), upper);
    }
}

// Gives -1 for an empty list, so PlaceSlots returns before using it as an index.
int F_Carousel::GetLastVisibleIndex() {
    return std::min(indexOffset + NumColumns() * NumRows() - 1, static_cast<int>(carouselItems.size()) - 1);
}

void F_Carousel::KeepWindowInList() {
    // The window start stays on a slot of the list (a layout change may point it past a short one).
    const int n = static_cast<int>(carouselItems.size());
    // The empty case is separate because std::clamp needs an upper bound no lower than 0.
    indexOffset = n == 0 ? 0 : std::clamp(indexOffset, 0, n - 1);
}

// Places either all slots or the window starting at indexOffset, and updates currentItem on the
// way.
void F_Carousel::PlaceSlots(bool all) {
    const int n = static_cast<int>(carouselItems.size());
    if (n == 0) return;
    const int rows = NumRows();
    if (!all) {
        const float cutoff = zCutoffDepth * zSpacingModifier;
        KeepWindowInList();
        // These tests read the depth left by the previous placement. A first slot nearer than the
        // cutoff means that earlier slots should come into view, so the window moves back one
        // column; the last slot is tested the same way for moving forward.
        if (carouselItems[indexOffset] && carouselItems[indexOffset]->localPosition().z < cutoff &&
            indexOffset > 0)
            indexOffset -= rows;
        // Subtracting a column may go below zero, and the last index has to be computed from a
        // valid start.
        KeepWindowInList();
        const int last = GetLastVisibleIndex();
        if (carouselItems[last] && carouselItems[last]->localPosition().z < cutoff && last != n - 1)
            indexOffset += rows;
        KeepWindowInList();
    }
    const int start = all ? 0 : indexOffset;
    const int count = all ? n : NumColumns() * rows;
    for (int k = 0; k < count && start + k < n; ++k) {
        const int j = start + k;
        Transform* slot = carouselItems[j].get();
        if (!slot) continue;
        const int r = k % rows;
        // Subtracting r gives all slots of a column the same x: with 2 rows, spacing 100 and a
        // window starting at 0, slots 4 and 5 both get dragOffset + 200.
        const float raw = dragOffset + (itemSpacing / static_cast<float>(rows)) * static_cast<float>(j - r);
        const float x = std::clamp(raw, -carouselRadius, carouselRadius);
        const float y = rowSpacing * static_cast<float>(rows - 1) / 2.0f - rowSpacing * static_cast<float>(r);
        // Depth uses the unclamped distance, so slots held at carouselRadius keep receding behind
        // one another. Two rows with rowSpacing 80 lie at y 40 and -40.
        slot->SetLocalPosition(Vector3(x, y, std::fabs(raw) * zSpacingModifier));
        // A slot becomes current within a quarter of the spacing from the centre. At spacing 100
        // that is 25 either side; between two such zones the previous item stays current, which
        // avoids flicker.
        if (-itemSpacing / 4.0f < x && x < itemSpacing / 4.0f) currentItem = j;
        const float s = Clamp01(scaleCurve.Evaluate(std::fabs(raw / zCutoffDepth)));
        // Blends from the middle scale to the edge scale: 1.0 and 0.5 with s at 0.4 give 0.8.
        const float scale = itemMidScale + s * (itemEdgeScale - itemMidScale);
        slot->SetLocalScale(Vector3(scale, scale, scale));
    }
}

// Dereferences startPoint and currentPoint unchecked, so it may be called only after a drag has
// recorded both.
int F_Carousel::DraggedIndex() const {
    const engine::Rect bounds = TouchBounds();
    const float slot0 =
        carouselItems.empty() || !carouselItems[0] ? 0.0f : carouselItems[0]->localPosition().x;
    if (isVertical) {
        const float h = requireCollider ? 0.0f : bounds.height / 2.0f;
        return static_cast<int>(
            std::floor(std::fabs(currentPoint->y + (slot0 - itemSpacing / 2.0f - h)) / itemSpacing));
    }
    const float w = requireCollider ? 0.0f : bounds.width / 2.0f;
    int index = static_cast<int>(
        std::floor(std::fabs(startPoint->x - (slot0 - itemSpacing / 2.0f + w)) / itemSpacing));
    if (_numRows > 1 && !carouselItems.empty() && carouselItems[0]) {
        const float y = transform()->TransformPoint(carouselItems[0]->localPosition()).y;
        const int m =
            static_cast<int>(std::floor(std::fabs(startPoint->y - y - rowSpacing / 2.0f) / rowSpacing));
        index *= 2;
        if (m != 0) index += 1;
    }
    return index;
}

// Turns the pointer into a change of dragOffset while dragging, and into glide and snapping once
// released.
void F_Carousel::HandleDragInput() {
    if (collider) isDown = collider->isDown;
    const bool anyDown = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
    if (!anyDown || (requireCollider && !isDown)) {
        currentPoint.reset();
        drag = false;
        _isMoving = false;
        // Marks that no press was active, so the next touch counts as a new one.
        lastFrame = true;
    }
    const int n = static_cast<int>(carouselItems.size());
    float movement = 0.0f;
    Vector3 world;
    const bool touched = InputManager::GetSingleWorldInput(engine::Camera::main(), world);
    const Vector2 p = world.xy();
    bool dragging = false;
    if (touched) {
        if (!drag) {
            const engine::Rect b = TouchBounds();
            const bool inside = p.x > b.xMin() && p.x < b.xMax() && p.y > b.yMin() && p.y < b.yMax();
            // Without a collider, a drag can begin only on a touch's first frame. One that starts
            // outside and slides in is ignored, because lastFrame has been cleared by then.
            const bool start = requireCollider ? isDown : (lastFrame && inside);
            if (start) {
                // Grabbing the carousel stops any glide left from the last drag.
                dragVelocity = 0.0f;
                startPoint = p;
                drag = true;
            }
            lastFrame = false;
        }
        dragging = drag;
    }
    if (dragging && n > 0) {
        Vector2 d = Vector2::zero();
        // The first frame has no earlier point to compare with, so it records the position and
        // moves nothing.
        if (!currentPoint) {
            currentPoint = p;
        } else {
            lastPoint = currentPoint;
            currentPoint = p;
            d = *currentPoint - *lastPoint;
        }
        if (d.magnitude() > 10.0f && dragIcons && !dragIcon) {
            // g is 1 for a purely vertical movement and 0 for a horizontal one. Pulling across the
            // scroll direction lifts an icon out: in a horizontal carousel, a step of (3, 12) is
            // about 12.4 long with g near 0.97, so it qualifies.
            const float g = std::fabs(Vector2::Dot(d.normalized(), Vector2(0.0f, 1.0f)));
            if ((isVertical && g < 0.3f) || (!isVertical && g > 0.7f)) {
                dragIcon = true;
                iconIndex = DraggedIndex();
            }
        }
        // While an icon is held, movement stays 0 and the carousel does not scroll under it.
        if (dragIcon && iconIndex < n) {
            if (Transform* item = carouselBaseItems[iconIndex].get()) {
                const Vector2 to = p - *startPoint;
                item->SetLocalPosition(Vector3::Lerp(item->localPosition(), Vector3(to.x, to.y, 0.0f),
                                                     Clamp01(dragIconSpeed * engine::Time::deltaTime())));
                DraggingItem = true;
            }
        } else if (isVertical) {
            // Local x points down the screen here, so an upward finger movement has to lower the
            // offset, hence the minus sign.
            movement = -DragMultiplier * d.y;
            dragVelocity = -d.y;
        } else {
            movement = DragMultiplier * d.x;
            dragVelocity = d.x;
        }
        if (Vector2::Distance(*startPoint, *currentPoint) > itemSpacing / 4.0f) _isMoving = true;
    }
    if (!drag) {
        // A released icon goes back to the centre of its slot.
        if (dragIcon && iconIndex < n && DraggingItem && carouselBaseItems[iconIndex])
            carouselBaseItems[iconIndex]->SetLocalPosition(Vector3::zero());
        dragIcon = false;
        DraggingItem = false;
        movement += dragVelocity;
        // The glide fades per frame: a velocity of 20 with dragFalloff 0.9 continues as 18, then
        // 16.2. Snapping waits until it falls below dragMinSpeed.
        dragVelocity *= dragFalloff;
        if (std::fabs(dragVelocity) < dragMinSpeed) {
            dragVelocity = 0.0f;
            if (snapToNearest) {
                // All rows of a column share one resting offset, so the snap works on columns.
                // With one row, spacing 100 and item 3 current, the centre is -300: an offset of
                // -280 heads for -300, while -360 is more than 50 away and heads for -400.
                const int c = currentItem / NumRows();
                const float centre = -itemSpacing * static_cast<float>(c);
                float target = centre;
                if (std::fabs(dragOffset + itemSpacing * static_cast<float>(c)) > itemSpacing / 2.0f)
                    target = dragOffset < centre ? centre - itemSpacing : centre + itemSpacing;
                dragOffset += (target - dragOffset) * Clamp01(snapSpeed);
            }
        }
    }
    // Caps drag and glide at one item spacing per frame; the snap above has already been applied
    // and is not capped.
    dragOffset += std::clamp(movement, -itemSpacing, itemSpacing);
}

void F_Carousel::setStartingPosition() {
    // The integer division picks the middle item: 5 items at spacing 100 in one row give -200,
    // which centres item 2.
    dragOffset = -itemSpacing * static_cast<float>(carouselItems.size() / 2);
}

// Takes the first item whose name contains the text, so a short name can also match a longer one
// that comes earlier in the list.
void F_Carousel::ShowItem(const std::string& name, bool instantly) {
    for (std::size_t i = 0; i < carouselBaseItems.size(); ++i) {
        if (carouselBaseItems[i] && carouselBaseItems[i]->name().find(name) != std::string::npos) {
            ShowItem(static_cast<int>(i), instantly);
            return;
        }
    }
    engine::Debug::LogError("Could not find: " + name + " in carousel.");
}

void F_Carousel::ShowItem(int index, bool instantly) {
    if (index < 0 || index >= static_cast<int>(carouselBaseItems.size())) {
        engine::Debug::LogError("Invalid index " + std::to_string(index) + " in carousel.");
        return;
    }
    StartCoroutine(MoveToItem(index, instantly));
}

void F_Carousel::ShowNextItem(bool instantly) {
    // Stops at the last item instead of wrapping round.
    if (currentItem + 1 < static_cast<int>(carouselBaseItems.size())) ShowItem(currentItem + 1, instantly);
}

void F_Carousel::ShowPreviousItem(bool instantly) {
    if (currentItem - 1 >= 0) ShowItem(currentItem - 1, instantly);
}

engine::Routine F_Carousel::MoveToItem(int index, bool instantly) {
    // A request made while another move is running is dropped.
    if (lookingForItem) co_return;
    const bool wasLocked = _isLocked;
    // Switching input off also suspends glide and snapping, which would otherwise pull dragOffset
    // away from the target.
    _isInputEnabled = false;
    lookingForItem = true;
    // An earlier item lies on the negative side, so the offset has to grow to bring it in; the
    // loop ends once the slot reaches or crosses the centre.
    const float direction = index < currentItem ? 1.0f : -1.0f;
    while (index < static_cast<int>(carouselItems.size()) && carouselItems[index] &&
           carouselItems[index]->localPosition().x * direction < 0.0f) {
        const float before = dragOffset;
        dragOffset += std::min(itemSpacing, 100.0f * direction);
        if (instantly) {
            // Update returns at once while locked and the slot would not move, so the lock is
            // lifted for this one call and then restored.
            _isLocked = false;
            Update();
            _isLocked = wasLocked;
        } else {
            // Gives the normal Update a chance to place the slots before the loop reads the
            // position again.
            co_await engine::WaitForEndOfFrame();
        }
        // The bounds hold the offset short of the target: it cannot reach the centre.
        if (std::fabs(dragOffset - before) < 1e-4f) break;
    }
    // Reached both on arrival and on the early break; a flag left set would make later ShowItem
    // calls do nothing.
    lookingForItem = false;
    _isInputEnabled = true;
}

// Returns the original child, not its slot. If the list has shrunk below currentItem, this call
// returns null and resets the index to 0.
engine::Transform* F_Carousel::GetCurrentItem() {
    if (currentItem >= static_cast<int>(carouselItems.size())) {
        currentItem = 0;
        return nullptr;
    }
    return currentItem >= 0 && currentItem < static_cast<int>(carouselBaseItems.size())
               ? carouselBaseItems[currentItem].get()
               : nullptr;
}

// Reading consumes the change: a second call without further scrolling returns false.
bool F_Carousel::HasCurrentItemChanged() {
    const bool changed = currentItem != lastItem;
    lastItem = currentItem;
    return changed;
}

void F_Carousel::VisibleItems(int count, int centre) {
    // Five items around 4 show 2 to 6; an even count shows one more before the centre, so four
    // show 2 to 5.
    const int lo = centre - count / 2;
    const int hi = lo + count - 1;
    for (int j = 0; j < static_cast<int>(carouselItems.size()); ++j)
        if (carouselItems[j]) carouselItems[j]->gameObject()->SetActive(j >= lo && j <= hi);
}

void F_Carousel::RemoveItem(engine::GameObject* target) {
    if (!target) return;
    // Taken first: outside a frame the destruction may free the object at once.
    const Transform* t = target->transform();
    const auto holds = [t](const std::vector<engine::Ref<Transform>>& list) {
        return std::any_of(list.begin(), list.end(), [t](const auto& r) { return r.get() == t; });
    };
    // Checked before the entries are erased, since afterwards the target would no longer be found.
    // An object in neither list is not destroyed.
    const bool listed = holds(carouselItems) || holds(carouselBaseItems);
    for (auto* list : {&carouselItems, &carouselBaseItems}) {
        auto it = std::find_if(list->begin(), list->end(), [t](const auto& r) { return r.raw() == t; });
        if (it != list->end()) list->erase(it);
    }
    if (listed) Destroy(target);
}

engine::Coroutine F_Carousel::DeleteCarouselItems() {
    return StartCoroutine(DeleteRoutine());
}

engine::Routine F_Carousel::DeleteRoutine() {
    // Locked first so that Update leaves the carousel alone during the deletion; the routine
    // itself does not unlock, but a forced Setup does.
    SetLock(true);
    for (auto* list : {&carouselItems, &carouselBaseItems})
        for (auto& t : *list)
            if (t) Destroy(t->gameObject());
    carouselItems.clear();
    carouselBaseItems.clear();
    co_await engine::WaitForSeconds(0.2f);
}

// NumColumns and NumRows bind to the raw fields; their limits are applied when the accessors are
// called.
ENGINE_COMPONENT(F_Carousel) {
    type.Field("isVertical", &F_Carousel::isVertical)
        .Field("NumColumns", &F_Carousel::_numColumns)
        .Field("NumRows", &F_Carousel::_numRows)
        .Field("itemSpacing", &F_Carousel::itemSpacing)
        .Field("rowSpacing", &F_Carousel::rowSpacing)
        .Field("marginSpacing", &F_Carousel::marginSpacing)
        .Field("carouselRadius", &F_Carousel::carouselRadius)
        .Field("zSpacingModifier", &F_Carousel::zSpacingModifier)
        .Field("zCutoffDepth", &F_Carousel::zCutoffDepth)
        .Field("scaleCurve", &F_Carousel::scaleCurve)
        .Field("itemMidScale", &F_Carousel::itemMidScale)
        .Field("itemEdgeScale", &F_Carousel::itemEdgeScale)
        .Field("ItemsToDisplay", &F_Carousel::ItemsToDisplay)
        .Field("DragMultiplier", &F_Carousel::DragMultiplier)
        .Field("dragFalloff", &F_Carousel::dragFalloff)
        .Field("dragMinSpeed", &F_Carousel::dragMinSpeed)
        .Field("elasticity", &F_Carousel::elasticity)
        .Field("snapToNearest", &F_Carousel::snapToNearest)
        .Field("snapSpeed", &F_Carousel::snapSpeed)
        .Field("requireCollider", &F_Carousel::requireCollider)
        .Field("collider", &F_Carousel::collider)
        .Field("dragIcons", &F_Carousel::dragIcons)
        .Field("dragIconSpeed", &F_Carousel::dragIconSpeed);
}
