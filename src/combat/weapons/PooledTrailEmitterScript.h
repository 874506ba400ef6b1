#pragma once
#include "engine/Engine.h"
#include "engine/rendering/TrailRenderer.h"

/// A pooled trail: taken, it draws nothing for a moment so that a reused object does not streak from where
/// it was; handed back, it drops its trail and frees itself at once.
class PooledTrailEmitterScript : public engine::Behaviour {
public:
    float m_DefaultTime = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void StartTrail();
    void OnPoolReturn();

protected:
    engine::Ref<engine::TrailRenderer> m_Trail;
};
