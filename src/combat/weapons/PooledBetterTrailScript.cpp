/*
 * Registers a component whose behaviour comes entirely from the plain pooled trail.
 */
#include "combat/weapons/PooledBetterTrailScript.h"

ENGINE_COMPONENT(PooledBetterTrailScript) {
    type.Base<PooledTrailEmitterScript>();
}
