#pragma once
#include <map>
#include <memory>
#include <string>

#include "plugins/foundation/AndroidNativeManager.h"

namespace KVPlugins {

/// The installed bridge: performs the calls on the phone side and keeps one handle per class used.
class KVAndroidNativeManager : public AndroidNativeManager {
public:
    /// A handle to a class of the phone's runtime.
    struct AndroidJavaClass {
        std::string name;
    };

    /// Creates the instance on the first call and installs it on every call.
    static std::shared_ptr<KVAndroidNativeManager> Initilize();
    /// The cached class handle; made and stored when missing (nothing when there is no such class).
    static const AndroidJavaClass* GetAndroidJavaClassObject(const std::string& className);
    static size_t CachedClassCount() { return nativeClassCache ? nativeClassCache->size() : 0; }
    /// Forgets the instance and the handles (tests).
    static void ResetForTests();

protected:
    void CallStaticMethod(const std::string& className, const std::string& methodName,
                          const NativeArgs& parameters) override;
    std::optional<NativeValue> CallStaticMethodValue(const std::string& className,
                                                     const std::string& methodName,
                                                     const NativeArgs& parameters) override;
    std::optional<AndroidJavaObject> GetAndroidJavaObjectStatic(const std::string& className,
                                                                const std::string& fieldName) override;

private:
    static std::shared_ptr<KVAndroidNativeManager> _instance;
    static std::unique_ptr<std::map<std::string, AndroidJavaClass>> nativeClassCache;
};

}  // namespace KVPlugins
