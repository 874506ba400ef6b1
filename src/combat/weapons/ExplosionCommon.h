#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

/// What the area explosions share: how a blast starts, who stands in a step's sphere and how one is hit.
struct ExplosionCommon {
    /// Schedules the first step ("OnExplode" after 0.1 s) when `explodeOnStart`, shakes the camera when
    /// asked, and returns the number of expansion steps to run (at least one).
    static float Begin(engine::Behaviour& explosion, int expandSteps, bool explodeOnStart, bool shakeCamera,
                       float shakeMagnitude);
    static std::vector<engine::Ref<engine::Collider>> Victims(const engine::Vector3& centre, float radius,
                                                              int mask);
    /// Damages the victim with the explosion's own object and pushes its body away from the centre.
    static void Hit(const engine::Ref<engine::Collider>& victim, engine::GameObject* explosion, float force,
                    const engine::Vector3& centre);
};
