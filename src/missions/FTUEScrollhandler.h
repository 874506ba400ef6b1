#pragma once
#include "engine/Engine.h"

namespace engine {
class ScrollRect;
class Scrollbar;
}  // namespace engine

/// Pages a scrolling information panel of the tutorial in quarters of its scroll bar.
class FTUEScrollhandler : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> m_scroll;
    engine::Ref<engine::GameObject> m_gridObject;
    engine::Ref<engine::Scrollbar> m_scrollbar;

    void Start() override;
    void OnNext();
    void OnPrevious();
    void OnDone();
    void OnSliderChange(engine::Vector2) {}
};
