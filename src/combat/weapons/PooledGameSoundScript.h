#pragma once
#include "engine/Engine.h"

/// A pooled one-shot sound object: frees itself once its clip has had time to play out.
class PooledGameSoundScript : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void CheckDeactivate();
    void Deactivate();
};
