/*
 * Registers the effect on top of ShaderImageEffect, adding no fields.
 */
#include "rendering/GrayscaleEffect.h"

ENGINE_COMPONENT(GrayscaleEffect) {
    type.Base<ShaderImageEffect>();
}
