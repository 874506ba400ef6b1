/*
 * Registers the component with an empty body, as it has no fields or methods.
 */
#include "combat/hovren/CriticalHitCamEffect.h"

ENGINE_COMPONENT(CriticalHitCamEffect) {}
