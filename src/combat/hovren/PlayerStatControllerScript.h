#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector3.h"

/// Receives the Hovren's firing messages; they are counted elsewhere, so it does nothing with them.
class PlayerStatControllerScript : public engine::Behaviour {
public:
    void OnStartFiring() {}
    void OnStartFiringTarget(engine::GameObject* /*target*/) {}
    void OnStartFiringPosition(engine::Vector3 /*point*/) {}
    void IncrementStatWeaponFired() {}
};
