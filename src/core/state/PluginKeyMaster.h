#pragma once
#include <string>

/// The build flags, one instance made on first use.
class PluginKeyMaster {
public:
    static PluginKeyMaster& Instance();

    std::string CurrentGameVersion = "1.3.01";
    bool SaveGameOptionsScreen = false;
    bool ISAMAZONBUILD = false;
    bool OnlineMode = true;
    bool OpenSyncOrLoad = false;

private:
    PluginKeyMaster() = default;
};
