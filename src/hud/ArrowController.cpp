/*
 * Registers the component with the engine, exposing no members.
 */
#include "hud/ArrowController.h"

ENGINE_COMPONENT(ArrowController) {}
