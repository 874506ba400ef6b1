/*
 * Registers the component with the engine, exposing no fields or methods.
 */
#include "hud/status/PlayerPrefManagerScript.h"

ENGINE_COMPONENT(PlayerPrefManagerScript) {}
