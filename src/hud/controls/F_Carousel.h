#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Rect.h"

class F_CarouselCollider;

/// A strip of interface items (a row, or a column when vertical; optionally several rows) that the player
/// drags sideways with inertia; items recede and shrink towards the edges, can snap to the nearest column
/// and can be dragged out across the scroll direction. Each item sits in a slot object that the strip moves.
class F_Carousel : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> carouselItems;      ///< slots, sorted by name
    std::vector<engine::Ref<engine::Transform>> carouselBaseItems;  ///< items, sorted by name
    bool isVertical = false;
    bool lastIsVertical = false;
    int _numColumns = 7;
    int _numRows = 1;
    int lastNumColumns = 1;
    int lastNumRows = 1;
    float itemSpacing = 210.0f;
    float rowSpacing = 150.0f;
    float marginSpacing = 0.0f;
    float carouselRadius = 250.0f;
    float zSpacingModifier = 1.0f;
    float zCutoffDepth = 400.0f;
    engine::AnimationCurve scaleCurve;
    float itemMidScale = 1.0f;
    float itemEdgeScale = 0.8f;
    int ItemsToDisplay = 0;
    float dragOffset = 0.0f;
    float dragVelocity = 0.0f;
    float DragMultiplier = 1.0f;
    float dragFalloff = 0.95f;
    float dragMinSpeed = 0.1f;
    bool elasticity = true;
    bool snapToNearest = false;
    float snapSpeed = 0.5f;
    int indexOffset = 0;
    int currentItem = 0;
    int previousItem = -4;
    int lastItem = -1;
    engine::Rect _touchBounds{0.0f, 0.0f, 640.0f, 480.0f};
    bool requireCollider = false;
    engine::Ref<F_CarouselCollider> collider;
    bool isDown = false;
    bool dragIcons = true;
    float dragIconSpeed = 100.0f;
    bool dragIcon = false;
    int iconIndex = 0;
    bool DraggingItem = false;
    bool drag = false;
    std::optional<engine::Vector2> startPoint;
    std::optional<engine::Vector2> lastPoint;
    std::optional<engine::Vector2> currentPoint;
    bool lastFrame = true;
    bool _isLocked = false;
    bool _isInputEnabled = true;
    bool _isMoving = false;
    bool setupComplete = false;
    bool lookingForItem = false;
    int maxItems = 6;
    float searchSpeed = 20.0f;
    float dragHorizontalAccuracy = 1.0f;

    /// A stored value of 2 or less reads (and is stored) as 3.
    int NumColumns();
    /// Limited (and stored) to 1..NumColumns.
    int NumRows();
    float QuarterSpacing() const { return itemSpacing / 4.0f; }
    /// The stored rectangle centred on the carousel's world position plus its own x and y.
    engine::Rect TouchBounds() const;
    void SetTouchBounds(const engine::Rect& r) { _touchBounds = r; }
    bool IsLocked() const { return _isLocked; }
    bool IsInputEnabled() const { return _isInputEnabled; }
    bool IsMoving() const { return _isMoving; }

    void OnEnable() override;
    void Update() override;

    void Setup(bool force);
    void SetLock(bool locked) { _isLocked = locked; }
    void SetInput(bool enabled) { _isInputEnabled = enabled; }
    void ResetCarouselPosition() { dragOffset = 0.0f; }
    void setStartingPosition();
    void ShowItem(const std::string& name, bool instantly);
    void ShowItem(int index, bool instantly);
    void ShowNextItem(bool instantly);
    void ShowPreviousItem(bool instantly);
    int CurrentItem() const { return currentItem; }
    engine::Transform* GetCurrentItem();
    bool HasCurrentItemChanged();
    int GetFirstVisibleIndex() const { return indexOffset; }
    int GetLastVisibleIndex();
    float LeftLimit() { return Limits().first; }
    float RightLimit() { return Limits().second; }
    bool AtLeftLimit() { return dragOffset >= LeftLimit(); }
    bool AtRightLimit() { return dragOffset <= RightLimit(); }
    void VisibleItems(int count, int centre);
    void RemoveItem(engine::GameObject* target);
    engine::Coroutine DeleteCarouselItems();
    /// The frame step (also run at once by an instant scroll-to).
    void FrameStep();

private:
    /// (upper, lower) limits of the offset.
    std::pair<float, float> Limits();
    void KeepInBounds();
    void HandleDragInput();
    void PlaceSlots(bool all);
    void KeepWindowInList();
    int DraggedIndex() const;
    engine::Routine MoveToItem(int index, bool instantly);
    engine::Routine DeleteRoutine();
};
