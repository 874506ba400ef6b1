#pragma once
#include <memory>

#include "plugins/update/GameUpdateConfigData.h"

namespace KVPlugins::GameUpdate {

/// Reads the "forceUpdateConfig" game variable and opens the platform's store page.
class KVGameUpdateManager {
public:
    static inline std::shared_ptr<GameUpdateConfigData> configData;

    /// The evaluated record; never null (a fresh one with every flag false when there is no variable).
    static std::shared_ptr<GameUpdateConfigData> CheckForGameUpdate();
    static void OpenAppStore();
};

}  // namespace KVPlugins::GameUpdate
