/*
 * Registers the component with the engine, with no fields or methods.
 */
#include "engagement/social/GooglePlayManager.h"

#include "engine/core/TypeInfo.h"

ENGINE_COMPONENT(GooglePlayManager) {}
