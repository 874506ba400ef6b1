#include "plugins/foundation/KVAndroidNativeManager.h"

#include "engine/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "plugins/foundation/Debug.h"

namespace KVPlugins {

namespace {
// Module state goes with the world, so every test starts afresh.
const engine::WorldHook kResetKVAndroidNativeManagerWithWorld(engine::World::Phase::Reset, [] {
    KVAndroidNativeManager::ResetForTests();
});
}  // namespace

std::shared_ptr<KVAndroidNativeManager> KVAndroidNativeManager::_instance;
std::unique_ptr<std::map<std::string, KVAndroidNativeManager::AndroidJavaClass>>
    KVAndroidNativeManager::nativeClassCache;

std::shared_ptr<KVAndroidNativeManager> KVAndroidNativeManager::Initilize() {
    if (!_instance) _instance = std::make_shared<KVAndroidNativeManager>();
    AndroidNativeManager::SetInstance(_instance);
    return _instance;
}

void KVAndroidNativeManager::ResetForTests() {
    _instance.reset();
    nativeClassCache.reset();
    AndroidNativeManager::SetInstance(nullptr);
}

const KVAndroidNativeManager::AndroidJavaClass* KVAndroidNativeManager::GetAndroidJavaClassObject(
    const std::string& className) {
    if (!nativeClassCache) nativeClassCache = std::make_unique<std::map<std::string, AndroidJavaClass>>();
    if (auto it = nativeClassCache->find(className); it != nativeClassCache->end()) return &it->second;
    // The editor has no phone runtime, so no class can be reached there.
    if (engine::Application::isEditor() || !services::AndroidDevice::HasClass(className)) return nullptr;
    return &nativeClassCache->emplace(className, AndroidJavaClass{className}).first->second;
}

void KVAndroidNativeManager::CallStaticMethod(const std::string& className, const std::string& methodName,
                                              const NativeArgs& parameters) {
    CallStaticMethodValue(className, methodName, parameters);
}

std::optional<NativeValue> KVAndroidNativeManager::CallStaticMethodValue(const std::string& className,
                                                                         const std::string& methodName,
                                                                         const NativeArgs& parameters) {
    if (!GetAndroidJavaClassObject(className)) {
        engine::Debug::LogException("ClassNotFoundException: " + className + " (" + methodName + ")");
        return std::nullopt;
    }
    auto outcome = services::AndroidDevice::CallStatic(className, methodName, parameters);
    if (!outcome.ok) {
        engine::Debug::LogException(outcome.error + " (" + className + "." + methodName + ")");
        return std::nullopt;
    }
    return outcome.value;
}

std::optional<AndroidJavaObject> KVAndroidNativeManager::GetAndroidJavaObjectStatic(
    const std::string& className, const std::string& fieldName) {
    if (!GetAndroidJavaClassObject(className)) {
        KVUtils::Diagnostics::Debug::Log("ClassNotFoundException: " + className);
        return std::nullopt;
    }
    auto outcome = services::AndroidDevice::GetStatic(className, fieldName);
    if (!outcome.ok) {
        KVUtils::Diagnostics::Debug::Log(outcome.error);
        return std::nullopt;
    }
    if (auto* obj = std::get_if<AndroidJavaObject>(&outcome.value)) return *obj;
    return std::nullopt;
}

}  // namespace KVPlugins
