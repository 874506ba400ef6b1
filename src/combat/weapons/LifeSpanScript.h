#pragma once
#include <vector>

#include "engine/Engine.h"

/// Ends its object a set time after each enable: a pooled one goes back to the pool, any other is destroyed.
class LifeSpanScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> m_activateOnEnable;
    float m_LifeSpan = 0.0f;
    bool m_Pooled = false;

    void OnEnable() override;
    void OnDisable() override { CancelInvoke("EndLife"); }
    void EndLife();
    void ResetTimer();
};
