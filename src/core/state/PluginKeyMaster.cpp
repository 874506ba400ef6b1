/*
 * Creates the single flags object on the first Instance call.
 */
#include "core/state/PluginKeyMaster.h"

PluginKeyMaster& PluginKeyMaster::Instance() {
    static PluginKeyMaster instance;
    return instance;
}
