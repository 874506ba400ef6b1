/*
 * Registers the interface sound list so content can fill it.
 */
#include "audio/MenuAudioClips.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(MenuAudioClips) {
    type.Field("audioclips", &MenuAudioClips::audioclips);
}
