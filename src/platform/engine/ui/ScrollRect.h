#pragma once
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/ValueChangedEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// A viewport over a larger content rect, moved by dragging, the scroll wheel, the scrollbars or the
/// normalised position (0 = left / bottom edge shown, 1 = right / top). Headless and deterministic: no
/// inertia; an elastic view stretches while dragged and snaps back when released.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    /// The visible area; the scroll rect's own rect when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;  ///< recorded; no glide headless
    float scrollSensitivity = 1.0f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    ValueChangedEvent<Vector2> onValueChanged;
    Vector2 velocity;

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }
    void StopMovement() { velocity = Vector2::zero(); }
    bool dragging() const { return m_dragging; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;

protected:
    void OnCreated() override;

private:
    RectTransform* viewRect() const;
    /// Content bounds (at least as large as the view, grown around the content pivot) and view bounds, screen
    /// space.
    void Bounds(Rect& contentBounds, Rect& viewBounds) const;
    Vector2 CalculateOffset(const Vector2& delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    void SetContentAnchoredPosition(Vector2 position);
    float ContentScale(int axis) const;
    void Changed();

    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_lastNotified{-1e9f, -1e9f};
};

}  // namespace engine
