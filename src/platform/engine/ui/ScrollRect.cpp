/*
 * Moves a content rect against a viewport in answer to drags, wheel scrolling, scrollbars and
 * code, and reports where it stands as a normalized pair. Bounds measures both rects in screen
 * space, CalculateOffset turns them into the correction that closes a gap at an edge, and
 * ContentScale converts between screen distances and the content's anchored units. Moves made here
 * end in Changed, which refreshes the scrollbars and notifies listeners of a new position.
 * LateUpdate pulls the content back while no drag runs.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/content/FieldCodec.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {
// Damps a pull past the edge, keeping its sign: 100 in a view of 100 gives about 35, and however
// long the pull, the result does not exceed the view size.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::OnCreated() {
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.AddListener(
            [this](float v) { SetHorizontalNormalizedPosition(v); });
    if (verticalScrollbar)
        verticalScrollbar->onValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
}

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport.get() : rectTransform();
}

// The anchored position lives in the parent's space, so the parent's scale counts: at scale 2, 100
// screen units are 50 anchored ones. Callers divide by the result, hence 1 in place of 0.
float ScrollRect::ContentScale(int axis) const {
    if (!content || !content->parent()) return 1.0f;
    const float s = content->parent()->lossyScale()[axis];
    return s == 0.0f ? 1.0f : s;
}

void ScrollRect::Bounds(Rect& cb, Rect& vb) const {
    vb = viewRect() ? viewRect()->ScreenRect() : Rect();
    cb = content ? content->ScreenRect() : vb;
    if (!content) return;
    const Vector2 pivot = content->pivot();
    // Content smaller than the view is grown to the view's size around its pivot. With a view 300
    // high, content 200 high and pivot y 1, the bottom drops by 100 and the top edge stays.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = (axis == 0 ? vb.width - cb.width : vb.height - cb.height);
        if (excess <= 0.0f) continue;
        if (axis == 0)
            cb.x -= excess * pivot.x, cb.width += excess;
        else
            cb.y -= excess * pivot.y, cb.height += excess;
    }
}

// The result is in screen units and comes on top of `delta`. Content from -20 to 180 in a view
// from 0 to 100, moved by 50, would start at 30, so the offset is -30.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect cb, vb;
    Bounds(cb, vb);
    const Vector2 min = cb.min() + delta, max = cb.max() + delta;
    if (horizontal) {
        if (min.x > vb.xMin())
            offset.x = vb.xMin() - min.x;
        else if (max.x < vb.xMax())
            offset.x = vb.xMax() - max.x;
    }
    if (vertical) {
        if (max.y < vb.yMax())
            offset.y = vb.yMax() - max.y;
        else if (min.y > vb.yMin())
            offset.y = vb.yMin() - min.y;
    }
    return offset;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    Rect cb, vb;
    Bounds(cb, vb);
    const float cmin = axis == 0 ? cb.xMin() : cb.yMin(), vmin = axis == 0 ? vb.xMin() : vb.yMin();
    const float csize = axis == 0 ? cb.width : cb.height, vsize = axis == 0 ? vb.width : vb.height;
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (csize <= vsize || Mathf::Approximately(csize, vsize)) return vmin > cmin ? 1.0f : 0.0f;
    return (vmin - cmin) / (csize - vsize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    if (!content) return;
    Rect cb, vb;
    Bounds(cb, vb);
    const float cmin = axis == 0 ? cb.xMin() : cb.yMin(), vmin = axis == 0 ? vb.xMin() : vb.yMin();
    const float hidden = (axis == 0 ? cb.width - vb.width : cb.height - vb.height);
    // Inverse of NormalizedOnAxis: with the view at 0 and 200 units hidden, 0.25 puts the
    // content's lower edge at -50.
    const float desiredMin = vmin - value * hidden;
    const float shift = (desiredMin - cmin) / ContentScale(axis);
    if (std::fabs(shift) < 0.001f) return;
    Vector2 p = content->anchoredPosition();
    p[axis] += shift;
    content->SetAnchoredPosition(p);
    Changed();
}

void ScrollRect::SetNormalizedPosition(const Vector2& v) {
    // Each axis moves and notifies by itself, so listeners can run twice, first with the old y.
    SetNormalizedOnAxis(v.x, 0);
    SetNormalizedOnAxis(v.y, 1);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (!content) return;
    const Vector2 cur = content->anchoredPosition();
    // A locked axis keeps its position here, so callers may compute both axes freely.
    if (!horizontal) position.x = cur.x;
    if (!vertical) position.y = cur.y;
    if (position != cur) {
        content->SetAnchoredPosition(position);
        Changed();
    }
}

void ScrollRect::Changed() {
    const Vector2 n = normalizedPosition();
    Rect cb, vb;
    Bounds(cb, vb);
    if (horizontalScrollbar) {
        horizontalScrollbar->SetSize(cb.width > 0 ? Mathf::Clamp01(vb.width / cb.width) : 1.0f);
        // Set without notifying, because a bar's notification calls back into the position
        // setters.
        horizontalScrollbar->SetValueWithoutNotify(n.x);
    }
    if (verticalScrollbar) {
        verticalScrollbar->SetSize(cb.height > 0 ? Mathf::Clamp01(vb.height / cb.height) : 1.0f);
        verticalScrollbar->SetValueWithoutNotify(n.y);
    }
    if (n == m_lastNotified) return;
    // Stored before the call, so a listener that moves the content re-enters with this position
    // already recorded.
    m_lastNotified = n;
    onValueChanged.Invoke(n);
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    if (!m_dragging && movementType != MovementType::Unrestricted) {
        // The whole gap closes in one step, for elastic movement too; a stretch lasts only while
        // dragging.
        const Vector2 offset = CalculateOffset(Vector2::zero());
        if (offset != Vector2::zero())
            SetContentAnchoredPosition(content->anchoredPosition() +
                                       Vector2(offset.x / ContentScale(0), offset.y / ContentScale(1)));
    }
    // Catches content or a viewport that was moved or resized from elsewhere, such as by layout.
    if (normalizedPosition() != m_lastNotified) Changed();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !content) return;
    m_pointerStart = e.position;
    m_contentStart = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || !IsActive() || !content) return;
    // Measured from the start of the drag, not from the last event, so corrections at an edge do
    // not add up.
    const Vector2 pointerDelta = e.position - m_pointerStart;
    Vector2 position =
        m_contentStart + Vector2(pointerDelta.x / ContentScale(0), pointerDelta.y / ContentScale(1));
    const Vector2 cur = content->anchoredPosition();
    // CalculateOffset takes and returns screen units, so the move is scaled up for it and its
    // answer scaled back down.
    Vector2 offset = CalculateOffset(
        Vector2((position.x - cur.x) * ContentScale(0), (position.y - cur.y) * ContentScale(1)));
    offset = Vector2(offset.x / ContentScale(0), offset.y / ContentScale(1));
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        Rect cb, vb;
        Bounds(cb, vb);
        // The offset has already put the content back at the edge; this returns the damped part of
        // the pull. At scale 1, 100 past the edge of a view of 100 ends about 35 past it.
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Cleared even when the component is inactive; otherwise LateUpdate would go on skipping the
    // pull back.
    m_dragging = false;
    if (movementType == MovementType::Elastic && content) {
        const Vector2 offset = CalculateOffset(Vector2::zero());
        SetContentAnchoredPosition(content->anchoredPosition() +
                                   Vector2(offset.x / ContentScale(0), offset.y / ContentScale(1)));
    }
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content) return;
    Vector2 delta = e.scrollDelta;
    delta.y *= -1.0f;
    if (vertical && !horizontal) {
        // With one axis enabled, the stronger wheel direction drives it: a delta of (5, 2) scrolls
        // a vertical view by 5.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here, and LateUpdate then brings it back.
    if (movementType == MovementType::Clamped) {
        const Vector2 cur = content->anchoredPosition();
        const Vector2 off = CalculateOffset(
            Vector2((position.x - cur.x) * ContentScale(0), (position.y - cur.y) * ContentScale(1)));
        position = position + Vector2(off.x / ContentScale(0), off.y / ContentScale(1));
    }
    SetContentAnchoredPosition(position);
}

ENGINE_COMPONENT(ScrollRect) {
    type.Base<UIBehaviour>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("inertia", &ScrollRect::inertia)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine
