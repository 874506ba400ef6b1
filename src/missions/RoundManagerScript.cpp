/*
 * Registers the marker component with the engine, binding no fields.
 */
#include "missions/RoundManagerScript.h"

ENGINE_COMPONENT(RoundManagerScript) {}
