#pragma once
#include "engine/Engine.h"

/// Keeps its object across scene loads from its first frame on.
class DontDestroyComponent : public engine::Behaviour {
public:
    void Start() override;
    void Update() override {}
};
