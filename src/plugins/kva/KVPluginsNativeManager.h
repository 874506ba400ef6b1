#pragma once
#include <optional>
#include <string>

#include "engine/Engine.h"

/// The bridge to the maker's native plug-in library: created with the plug-in host, it hands the library
/// the project configuration, starts analytics, sends events and forwards pause, resume and quit.
class KVPluginsNativeManager : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "KVPluginsNativeManager";
    static constexpr const char* KS_USER_ID_KEY = "KV_PLUGINS_KS_USER_ID_FOR_KVA";
    static constexpr const char* CONFIG_VARIABLE = "KV_PLUGINS_KVA_CONFIG_DATA";
    static constexpr const char* BLOCKED_DEVICES_RESOURCE =
        "ZivorivEvedaData/kv_plugins_config_info/blocked_ios_devices.json";

    static KVPluginsNativeManager* Instance() { return s_instance.get(); }
    /// Creates the bridge's scene object when there is none.
    static void Initialize();
    /// Custom headers, then the library's analytics start with the configuration variable (backslashes
    /// removed), then the device-id check.
    static void InitializeKVAnalytics();
    static void SendEvent(const std::string& name, const std::string& subEvent,
                          const std::string& currencyName, const std::string& currencyValue,
                          const std::string& accountBalance);
    static void SetKSUserId(const std::optional<std::string>& id);
    static void SetSavedKSUserIdToNative();
    /// The shipped project configuration's text, found as the project configuration finds it.
    static std::optional<std::string> ReadProjectConfigText();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<KVPluginsNativeManager> s_instance;
};
