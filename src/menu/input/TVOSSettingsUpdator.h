#pragma once
#include <string>

#include "engine/Engine.h"

/// Reads the TV-remote settings file into `TVOSGlobalConfig`, then removes its own object.
class TVOSSettingsUpdator : public engine::Behaviour {
public:
    std::string settingsFileName = "tvossettings.txt";

    void UpdateSettings();
};
