#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/TimerManager.h"
#include "online/AsyncController.h"
#include "plugins/PluginsManager.h"

// Small accessors the game state's source files share.
namespace globalmanager_shared {

inline DataSaveUtility& Prefs() {
    return DataSaveUtility::Instance();
}

/// The game variable as a whole number; absent when missing, empty or not a whole number.
inline std::optional<int> WholeNumberVariable(const std::string& name) {
    return PluginsManager::ReadVariable<int>(name, "GlobalManager");
}

inline std::shared_ptr<TimerManager> Timers() {
    return AsyncController::Instance().m_timeManager;
}

}  // namespace globalmanager_shared
