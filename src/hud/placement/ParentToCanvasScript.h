#pragma once
#include "engine/Engine.h"

namespace engine {
class RectTransform;
}

/// Moves an object made at the scene root (a unit's screen marker) under the HUD's "HudContainer".
class ParentToCanvasScript : public engine::Behaviour {
public:
    /// Shared by every marker; looked up again once destroyed with an earlier scene.
    static inline engine::Ref<engine::GameObject> hudPanelGob;
    engine::Ref<engine::RectTransform> m_rectTransform;
    bool m_setAsLastSibbling = false;
    bool m_setAsFirstSibbling = true;

    void Start() override;
    void FixedUpdate() override;
};
