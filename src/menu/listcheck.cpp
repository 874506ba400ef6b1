/*
 * Registers the component with the engine, without fields or methods.
 */
#include "menu/listcheck.h"

ENGINE_COMPONENT(listcheck) {}
