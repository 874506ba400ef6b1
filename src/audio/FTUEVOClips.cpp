/*
 * Registers the tutorial voice list so content can fill it by name.
 */
#include "audio/FTUEVOClips.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(FTUEVOClips) {
    type.Field("m_allFtueVoClips", &FTUEVOClips::m_allFtueVoClips);
}
