#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVPlugins {

/// The component plug-ins run their routines on, and the plug-ins' data folder.
class KVRuntarManager {
public:
    static engine::Ref<engine::Behaviour> runtarManager;
    static std::string folderPathForKVPlugin;
    static std::string persistentDataPathRuntar;

    /// The storage root followed by "/windlecote", computed once (each call in the editor).
    static std::string GetKVPluginsDataFolderPath();
    static std::string GetStoragePathForPluginData();
    static void Initialize(engine::Behaviour* host) { runtarManager = host; }
    static void ResetForTests();
};

}  // namespace KVPlugins
