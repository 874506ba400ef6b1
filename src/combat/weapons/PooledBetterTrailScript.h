#pragma once
#include "combat/weapons/PooledTrailEmitterScript.h"

/// The pooled form of the smoother trail of rockets and missiles; that trail is the engine's trail renderer
/// with its time as the trail's lifetime, so the reuse rule is the plain trail's.
class PooledBetterTrailScript : public PooledTrailEmitterScript {};
