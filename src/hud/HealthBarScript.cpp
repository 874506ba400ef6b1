/*
 * Registers HealthBarScript as an engine component with no fields or methods.
 */
#include "hud/HealthBarScript.h"

ENGINE_COMPONENT(HealthBarScript) {}
