#pragma once
#include "engine/Engine.h"

/// On a shot: an effect that marks where the shot will end, kept at the shot's target point.
class ImpactParticlePosition : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ParticleEffect;
    engine::Ref<engine::GameObject> ParticleInstance;

    void Start() override;
    void Update() override;
};
