#pragma once
#include "engine/Engine.h"

class AITargetSelectionScript;

/// The enemy dazzler: while in the aircraft's camera circle it slows the camera and stuns the view for a
/// while; one dazzler at a time.
class DazzlerFunctionality : public engine::Behaviour {
public:
    float m_RateOffire = 10.0f;
    float m_DazzlerWaitTime = 5.0f;
    float m_DragReductionSpeed = 20.0f;
    float StartTime = 0.0f;
    bool DazzlerActivated = false;
    static inline engine::Ref<engine::GameObject> DazzleBy;
    engine::Ref<AITargetSelectionScript> RefAITargetSelectionScript;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Release();
};
