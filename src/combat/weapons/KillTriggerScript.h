#pragma once
#include "engine/Engine.h"
#include "engine/physics/Collider.h"

/// A volume that makes vehicles and soldiers entering it remove themselves.
class KillTriggerScript : public engine::Behaviour {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
