#include "plugins/foundation/KVIOSNativeManager.h"

#include "engine/platform/Application.h"

namespace KVPlugins {

void KVIOSNativeManager::Initialize() {
    IOSNativeManager::SetInstance(std::make_shared<KVIOSNativeManager>());
}

std::string KVIOSNativeManager::GetPersistentDataPath() {
    return engine::Application::persistentDataPath();
}

}  // namespace KVPlugins
