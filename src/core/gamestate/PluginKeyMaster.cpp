/*
 * Provides the one shared PluginKeyMaster, built on the first Instance call.
 */
#include "core/gamestate/PluginKeyMaster.h"

PluginKeyMaster& PluginKeyMaster::Instance() {
    static PluginKeyMaster instance;
    return instance;
}
