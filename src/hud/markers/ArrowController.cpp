/*
 * Registers the component with the engine, with no fields or methods.
 */
#include "hud/markers/ArrowController.h"

ENGINE_COMPONENT(ArrowController) {}
