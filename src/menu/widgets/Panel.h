#pragma once
#include "core/foundations/BaseComponent.h"
#include "engine/math/Vector3.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "menu/animation/TweenContainer.h"

class ScrollAnchor;

/// A slide panel: moves in from the side and out again with the by-argument move-to tween, which calls
/// back "inTransitionComplete" or "outTransitionComplete" by name. A show or hide during a move is ignored.
class Panel : public BaseComponent,
              public engine::IPointerDownHandler,
              public engine::IDragHandler,
              public engine::IPointerUpHandler {
public:
    TweenContainer inTransition;
    TweenContainer outTransition;
    engine::Vector3 OFFSCREEN_LEFT{-3000.0f, 0.0f, 0.0f};
    engine::Ref<ScrollAnchor> scrollAnchor;
    bool transitioning = false;

    /// Brings the panel in from the side to where it stands now.
    void Show();
    /// Moves the panel to world position `pos`.
    void Open(const engine::Vector3& pos = engine::Vector3::zero());
    /// Moves the panel out to the side.
    void Hide();
    void Close(const engine::Vector3& dir);
    void inTransitionComplete();
    /// Back at the local origin and hidden, so the next show brings it in to that place.
    void outTransitionComplete();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    TweenContainer MoveTo(const engine::Vector3& pos, const char* oncomplete);
};
