/*
 * Registers the wave list as content of the asset.
 */
#include "combat/spawning/WaveDataHandler.h"

#include "engine/Engine.h"

ENGINE_COMPONENT(WaveDataHandler) {
    type.Field("m_Waves", &WaveDataHandler::m_Waves);
}
