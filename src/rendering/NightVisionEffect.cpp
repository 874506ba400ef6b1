/*
 * Registers NightVisionEffect with the engine and names ShaderImageEffect as its base type.
 */
#include "rendering/NightVisionEffect.h"

ENGINE_COMPONENT(NightVisionEffect) {
    type.Base<ShaderImageEffect>();
}
