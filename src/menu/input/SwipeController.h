#pragma once
#include "engine/Engine.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"

/// Turns a drag on an interface element into a left- or right-swipe event, and a tap into a click event.
class SwipeController : public engine::Behaviour,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public engine::IPointerClickHandler {
public:
    engine::EventEntries OnSwipeLeftComplete;
    engine::EventEntries OnSwipeRightComplete;
    engine::EventEntries OnPointerClickComplete;
    /// The horizontal movement of the last drag step.
    float m_dragValue = 0.0f;

    void Start() override;
    void OnDrag(engine::PointerEventData& eventData) override;
    /// A last step without horizontal movement counts as a right swipe.
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
