#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector3.h"

/// Recomputes its mesh's bounds from the vertices at start.
class ChangeMeshBounds : public engine::Behaviour {
public:
    engine::Vector3 bounds{1.0f, 1.0f, 1.0f};
    void Start() override;
};
