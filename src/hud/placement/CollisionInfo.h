#pragma once
#include "engine/physics/RaycastHit.h"

/// An event argument carrying one ray-cast hit.
struct CollisionInfo {
    engine::RaycastHit Hit;
};
