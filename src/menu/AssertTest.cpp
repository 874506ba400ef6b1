/*
 * Registers an otherwise empty component, with no fields or methods exposed.
 */
#include "menu/AssertTest.h"

ENGINE_COMPONENT(AssertTest) {}
