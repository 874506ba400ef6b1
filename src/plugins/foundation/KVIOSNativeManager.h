#pragma once
#include "plugins/foundation/IOSNativeManager.h"

namespace KVPlugins {

class KVIOSNativeManager : public IOSNativeManager {
public:
    /// Installs a new instance on every call.
    static void Initialize();
    static void RegisterForAdNetworkAttribution() {}
    std::string GetPersistentDataPath() override;
};

}  // namespace KVPlugins
