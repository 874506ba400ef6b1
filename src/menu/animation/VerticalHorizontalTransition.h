#pragma once
#include "engine/Engine.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/Scrollbar.h"

/// An endless automatic scroll of a scroll bar (the credits roll) that pauses while the player drags.
class VerticalHorizontalTransition : public engine::Behaviour,
                                     public engine::IBeginDragHandler,
                                     public engine::IEndDragHandler {
public:
    engine::Ref<engine::Scrollbar> m_scrollBar;
    /// Scroll-bar value units per frame (not per second).
    float m_speed = 0.001f;
    bool m_isDragging = false;

    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void ResetScrollBarValue();
};
