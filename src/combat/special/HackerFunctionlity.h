#pragma once
#include "engine/Engine.h"

class AITargetSelectionScript;

/// The enemy hacker: while in the aircraft's camera circle it puts the HUD and unit markers into a hacked
/// state for a while, then waits; one hacker at a time.
class HackerFunctionlity : public engine::Behaviour {
public:
    float m_RateOffire = 10.0f;
    float m_HackerEffectTime = 5.0f;
    float StartTime = 0.0f;
    bool HackerActivated = false;
    static inline engine::Ref<engine::GameObject> HackedBy;
    engine::Ref<AITargetSelectionScript> RefAITargetSelectionScript;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Release();
};
