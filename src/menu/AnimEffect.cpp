/*
 * Registers the pulse's start flag with the engine and defines no other behaviour.
 */
#include "menu/AnimEffect.h"

ENGINE_COMPONENT(AnimEffect) {
    type.Field("StartAnimation", &AnimEffect::StartAnimation);
}
