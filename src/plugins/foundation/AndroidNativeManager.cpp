#include "plugins/foundation/AndroidNativeManager.h"

#include "engine/Debug.h"
#include "engine/platform/Application.h"

namespace KVPlugins {

std::shared_ptr<AndroidNativeManager> AndroidNativeManager::_instance;

void AndroidNativeManager::SetInstance(std::shared_ptr<AndroidNativeManager> instance) {
    _instance = std::move(instance);
}

void AndroidNativeManager::CallStatic(const std::string& className, const std::string& methodName,
                                      const NativeArgs& parameters) {
    if (engine::Application::isEditor()) return;
    if (!_instance) {
        engine::Debug::LogException("AndroidNativeManager: no implementation installed for " + methodName);
        return;
    }
    _instance->CallStaticMethod(className, methodName, parameters);
}

std::optional<NativeValue> AndroidNativeManager::CallStaticValue(const std::string& className,
                                                                 const std::string& methodName,
                                                                 const NativeArgs& parameters) {
    if (!_instance) {
        engine::Debug::LogException("AndroidNativeManager: no implementation installed for " + methodName);
        return std::nullopt;
    }
    return _instance->CallStaticMethodValue(className, methodName, parameters);
}

std::optional<AndroidJavaObject> AndroidNativeManager::GetAndroidJavaObject_Static(
    const std::string& className, const std::string& variableName) {
    if (!_instance) {
        engine::Debug::LogException("AndroidNativeManager: no implementation installed for " + variableName);
        return std::nullopt;
    }
    return _instance->GetAndroidJavaObjectStatic(className, variableName);
}

std::optional<AndroidJavaObject> AndroidNativeManager::GetContextForAndroid() {
    return GetAndroidJavaObject_Static(services::AndroidDevice::kPlayerClass, "currentActivity");
}

std::string AndroidNativeManager::GetAppDataDir() {
    auto ctx = GetContextForAndroid();
    auto dir =
        ctx ? CallStatic<std::optional<std::string>>(CLASS_UTIL, "getAppDataDir", {*ctx}) : std::nullopt;
    if (!dir) {
        engine::Debug::LogException(
            "This Exception is not harmfull, Please Ignore: getAppDataDir gave nothing");
        return {};
    }
    return *dir;
}

std::string AndroidNativeManager::GetExternalStoragePath() {
    auto ctx = GetContextForAndroid();
    auto dir = ctx ? CallStatic<std::optional<std::string>>(CLASS_UTIL, "getExternalStoragePath", {*ctx})
                   : std::nullopt;
    if (!dir) {
        engine::Debug::LogException("getExternalStoragePath gave nothing");
        return {};
    }
    return *dir;
}

}  // namespace KVPlugins
