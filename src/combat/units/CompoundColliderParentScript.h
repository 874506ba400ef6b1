#pragma once
#include "engine/Engine.h"

/// On a unit built of several colliders: makes every child collider pass its hits and contacts to the unit.
class CompoundColliderParentScript : public engine::Behaviour {
public:
    void Start() override;
};
