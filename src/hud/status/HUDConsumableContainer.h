#pragma once
#include "engine/Engine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

/// One consumable on the HUD: its icon, count and, for a strike, its button and reload gauge.
class HUDConsumableContainer : public engine::Behaviour {
public:
    /// Shown only for active consumables.
    engine::Ref<engine::GameObject> m_ActiveCont;
    engine::Ref<engine::Button> m_ActiveSelBtn;
    engine::Ref<engine::GameObject> m_CirularProgressCont;
    /// Filled 0 to 1 over the reload.
    engine::Ref<engine::Image> m_CirProgressbar;
    engine::Ref<engine::Text> m_CountValue;
    engine::Ref<engine::Image> m_ConsumableIcon;
    engine::Ref<engine::Image> m_bgcircle;
    engine::Ref<engine::Image> m_CountInfinite;
    engine::Ref<engine::Image> m_bgimg;
    float m_startTime = 0.0f;
    bool m_showReloading = false;
    float m_ReloadingTime = 0.0f;

    void Update() override;
};
