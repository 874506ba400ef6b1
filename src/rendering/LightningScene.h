#pragma once
#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"

/// Random lightning flashes: a particle burst in a random direction and a global intensity following the
/// flash curve, separated by random waits.
class LightningScene : public engine::Behaviour {
public:
    engine::Vector3 vDeviation;
    engine::AnimationCurve LightningCurve;
    float fMinTimeInterval = 2.0f;
    float fMaxTimeInterval = 10.0f;
    float fLightningIntensity = 2.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine WaitRoutine();
    engine::Routine StartLightning();

private:
    engine::Ref<engine::ParticleSystem> m_Particles;
};
