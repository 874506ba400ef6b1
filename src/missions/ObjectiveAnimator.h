#pragma once
#include "engine/Engine.h"

namespace engine {
class CanvasGroup;
}

/// Fades an objective text group away after a cinematic camera effect, then removes it.
class ObjectiveAnimator : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> m_TextGroup;
    bool m_StartMovement = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnEffectStart() {}
    void OnEffectEnd() { m_StartMovement = true; }
};
