#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "services/AndroidDevice.h"

namespace KVPlugins {

using AndroidJavaObject = services::JavaObject;
using NativeValue = services::NativeValue;
using NativeArgs = std::vector<services::NativeValue>;
using SignedBytes = std::vector<std::int8_t>;

/// The one way the plug-ins reach the phone's classes: static calls by class and method name, static
/// object fields, the current activity and the app's storage folders. Failures go to the engine log and
/// come back as empty values.
class AndroidNativeManager {
public:
    virtual ~AndroidNativeManager() = default;

    /// Installs an implementation.
    static void SetInstance(std::shared_ptr<AndroidNativeManager> instance);
    static AndroidNativeManager* GetInstanceForTests() { return _instance.get(); }

    /// Does nothing in the editor.
    static void CallStatic(const std::string& className, const std::string& methodName,
                           const NativeArgs& parameters);
    /// T: bool, int, std::optional<std::string>, std::optional<AndroidJavaObject>,
    /// std::optional<SignedBytes>.
    template <class T>
    static T CallStatic(const std::string& className, const std::string& methodName,
                        const NativeArgs& parameters) {
        return Convert<T>(CallStaticValue(className, methodName, parameters));
    }
    static std::optional<AndroidJavaObject> GetAndroidJavaObject_Static(const std::string& className,
                                                                        const std::string& variableName);
    static std::optional<AndroidJavaObject> GetContextForAndroid();
    static std::string GetAppDataDir();
    static std::string GetExternalStoragePath();

    static constexpr const char* CLASS_UTIL = "com.zivoriveveda.plugins.utilities.Util";

protected:
    virtual void CallStaticMethod(const std::string& className, const std::string& methodName,
                                  const NativeArgs& parameters) = 0;
    /// The answer, or nothing when the call failed.
    virtual std::optional<NativeValue> CallStaticMethodValue(const std::string& className,
                                                             const std::string& methodName,
                                                             const NativeArgs& parameters) = 0;
    virtual std::optional<AndroidJavaObject> GetAndroidJavaObjectStatic(const std::string& className,
                                                                        const std::string& fieldName) = 0;

private:
    static std::optional<NativeValue> CallStaticValue(const std::string& className,
                                                      const std::string& methodName,
                                                      const NativeArgs& parameters);
    template <class T>
    static T Convert(const std::optional<NativeValue>& v) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) {
            if (v)
                if (auto* x = std::get_if<T>(&*v)) return *x;
            return T{};
        } else {
            using V = typename T::value_type;
            if (v)
                if (auto* x = std::get_if<V>(&*v)) return *x;
            return std::nullopt;
        }
    }

    static std::shared_ptr<AndroidNativeManager> _instance;
};

}  // namespace KVPlugins
