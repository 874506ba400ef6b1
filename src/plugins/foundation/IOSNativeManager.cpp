#include "plugins/foundation/IOSNativeManager.h"

#include <exception>

#include "plugins/foundation/Debug.h"

namespace KVPlugins {

std::shared_ptr<IOSNativeManager> IOSNativeManager::_instance;

std::string IOSNativeManager::_GetPersistentDataPath() {
    try {
        if (!_instance) throw std::runtime_error("IOSNativeManager is not initialised");
        return _instance->GetPersistentDataPath();
    } catch (const std::exception& e) {
        KVUtils::Diagnostics::Debug::LogException(e);
        return {};
    }
}

}  // namespace KVPlugins
