/*
 * Registers the component with the engine, exposing no fields or methods.
 */
#include "hud/status/HealthBarScript.h"

ENGINE_COMPONENT(HealthBarScript) {}
