/*
 * Registers the voice clip list so content can fill it.
 */
#include "audio/VOAudioClips.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(VOAudioClips) {
    type.Field("audioclips", &VOAudioClips::audioclips);
}
