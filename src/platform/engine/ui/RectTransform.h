#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

/// A transform placed inside its parent's rectangle by anchors, pivot, anchored position and size delta.
/// The local position follows from those; setting the local position moves the anchored position.
/// Under a root canvas, positions are screen pixels (origin bottom left).
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;
    RectTransform(const RectTransform& other) = default;

    Vector2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(const Vector2& v);
    Vector2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(const Vector2& v);
    Vector2 pivot() const { return m_Pivot; }
    void SetPivot(const Vector2& v);
    Vector2 anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(const Vector2& v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& v);
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const Vector2& v);
    /// Lower-left corner relative to the lower-left anchor; upper-right corner relative to the upper-right
    /// one.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);

    /// The rectangle in local space, relative to the pivot.
    Rect rect() const;
    /// Corners in local / world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The screen-space box around the world corners.
    Rect ScreenRect() const;
    /// Whether a screen point lies inside (edges included).
    bool ContainsScreenPoint(const Vector2& point) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// Re-applies the placement of this rect and every rect below it (after the parent or screen changed).
    void ForceUpdateRectTransforms();
    /// SetAnchoredPosition, then ForceUpdateRectTransforms, reading the parent's rect once for both (a
    /// layout group places each child so).
    void PlaceAtAnchoredPosition(const Vector2& v);
    /// Has the next canvas pass look at this rect again (its fields, parent or pose changed).
    void MarkForLayout();
    void CopyLayout(const Transform& source) override;

    // Content fields; set through the accessors from code. The canvas pass sees a direct write on a rect
    // whose parent it walks into; deeper in a settled tree, MarkForLayout() announces it.
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_AnchoredPosition{0.0f, 0.0f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
    Vector2 m_Pivot{0.5f, 0.5f};

protected:
    void OnTransformChanged() override;

private:
    /// What a placement was made from: a rect whose inputs match it is already in place.
    struct Placement {
        Rect parentRect;
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        bool operator==(const Placement&) const = default;
    };

    /// The parent's rect in the parent's local space (the screen for a root canvas).
    Rect ParentRect() const;
    /// Root canvases fill the screen whatever their fields say.
    bool IsScreenFilling() const;
    /// This rect placed inside a parent rect of `parentRect`.
    Rect RectIn(const Rect& parentRect, bool screenFilling) const;
    void Apply();
    void ApplyIn(const Rect& parentRect, bool screenFilling);
    /// One top-down walk: each rect is placed from its parent's rect as computed just before, and a rect
    /// whose inputs are those of its last placement (and which nothing moved since) is left as it is.
    void LayoutTree(const Rect& parentRect, bool screenFilling);
    Placement CurrentPlacement(const Rect& parentRect) const;
    bool m_applying = false;
    bool m_placed = false;
    /// This rect or one below it may be out of place; a clean rect in place is not walked into. The ancestors
    /// of a marked rect are marked too.
    bool m_treeDirty = true;
    Vector3 m_appliedLocal{0.0f, 0.0f, 0.0f};
    Placement m_placement{};
};

}  // namespace engine
