/*
 * Registers PlayerPrefManagerScript as an engine component with no fields or methods.
 */
#include "hud/PlayerPrefManagerScript.h"

ENGINE_COMPONENT(PlayerPrefManagerScript) {}
