/*
 * Works out and caches the folder that holds the plug-ins' data. The lookup captures the engine's
 * persistent data path, asks the native bridge for a storage root on the listed mobile and TV
 * platforms, and falls back to the captured path when that gives nothing. The cached strings are
 * static and have no lock of their own; a world reset clears them through the hook.
 */
#include "plugins/foundation/KVRuntarManager.h"

#include "engine/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/AndroidNativeManager.h"
#include "plugins/foundation/DeviceInfoManager.h"
#include "plugins/foundation/IOSNativeManager.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetKVRuntarManagerWithWorld(engine::World::Phase::Reset,
                                                       [] { KVRuntarManager::ResetForTests(); });
}  // namespace

engine::Ref<engine::Behaviour> KVRuntarManager::runtarManager;
std::string KVRuntarManager::folderPathForKVPlugin;
std::string KVRuntarManager::persistentDataPathRuntar;

std::string KVRuntarManager::GetKVPluginsDataFolderPath() {
    // Filled before the root lookup, whose fallback returns this cached path instead of asking the
    // engine again.
    if (persistentDataPathRuntar.empty())
        persistentDataPathRuntar = engine::Application::persistentDataPath();
    if (DeviceInfoManager::isEditor) {
        folderPathForKVPlugin = persistentDataPathRuntar + "/windlecote";
        return folderPathForKVPlugin;
    }
    if (folderPathForKVPlugin.empty()) {
        std::string root = GetStoragePathForPluginData();
        // An empty root is returned without being cached, so the next call asks the platform again
        // instead of keeping a bare "/windlecote".
        if (root.empty()) return root;
        folderPathForKVPlugin = root + "/windlecote";
    }
    return folderPathForKVPlugin;
}

std::string KVRuntarManager::GetStoragePathForPluginData() {
    std::string root;
    switch (DeviceInfoManager::GetPlatform()) {
        case Plateform::Android:
        case Plateform::Amazon:
        case Plateform::TIZEN:
            root = AndroidNativeManager::GetAppDataDir();
            break;
        case Plateform::IOS:
        case Plateform::TVOS_IOS:
            root = IOSNativeManager::_GetPersistentDataPath();
            break;
        default:
            break;
    }
    if (!root.empty()) return root;
    if (!persistentDataPathRuntar.empty()) return persistentDataPathRuntar;
    engine::Debug::Log("KVRuntarManager: no storage root from the platform, using the persistent data path");
    return engine::Application::persistentDataPath();
}

void KVRuntarManager::ResetForTests() {
    runtarManager.reset();
    folderPathForKVPlugin.clear();
    persistentDataPathRuntar.clear();
}

}  // namespace KVPlugins
