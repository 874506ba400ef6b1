/*
 * Registers a component that adds no fields, methods or behaviour.
 */
#include "menu/devtools/AssertTest.h"

ENGINE_COMPONENT(AssertTest) {}
