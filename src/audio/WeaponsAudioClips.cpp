/*
 * Registers the four weapon clips by name, so that each weapon's asset can supply its own.
 */
#include "audio/WeaponsAudioClips.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(WeaponsAudioClips) {
    using C = WeaponsAudioClips;
    type.Field("StartFiringClip", &C::StartFiringClip)
        .Field("FiredClip", &C::FiredClip)
        .Field("FireLoopClip", &C::FireLoopClip)
        .Field("StopFiringClip", &C::StopFiringClip);
}
