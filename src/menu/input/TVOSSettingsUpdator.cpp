/*
 * Applies the settings text if the file yields any, then logs and destroys its object either way,
 * so UpdateSettings is a one-shot call and current values survive a missing file.
 */
#include "menu/input/TVOSSettingsUpdator.h"

#include "menu/input/TVOSGlobalConfig.h"
#include "plugins/PluginsManager.h"

ENGINE_COMPONENT(TVOSSettingsUpdator) {
    type.Field("settingsFileName", &TVOSSettingsUpdator::settingsFileName);
    type.Method("UpdateSettings", &TVOSSettingsUpdator::UpdateSettings);
}

void TVOSSettingsUpdator::UpdateSettings() {
    if (auto text = PluginsManager::GetFileData(settingsFileName)) TVOSGlobalConfig::Apply(*text);
    engine::Debug::Log("TVOS GLOBAL SETTINGS UPDATED");
    engine::Object::Destroy(gameObject());
}
