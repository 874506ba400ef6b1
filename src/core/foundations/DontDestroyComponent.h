#pragma once
#include "engine/Engine.h"

/// Keeps its object across scene loads from its first frame on.
class DontDestroyComponent : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override {}
};
