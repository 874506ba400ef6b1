#pragma once
#include <string>

#include "plugins/PluginsManager.h"

/// The concrete plug-in host: created once by the start-up on the scene object "KVPluginManager".
class KVPluginsManager : public PluginsManager {
public:
    static constexpr const char* CLASS_NAME = "KVPluginsManager";

    /// The host, created (with the utility set-up) when there is none.
    static KVPluginsManager* Initialize();
    /// The main-thread queue, preferences, bridges and the debug configuration; safe to repeat.
    static void InitializeUtilClasses();
    static KVPluginsManager* Instance();
    static void InitializeKVAnalytics();
    static void SendAnalyticsEvent(const std::string& eventName, const std::string& subEvent,
                                   const std::string& currencyName = "",
                                   const std::string& currencyValue = "",
                                   const std::string& accountBalance = "");
    /// Registers for push with the game id and the configured push address.
    static void RegisterKVPushNotification();
    /// The backend user id for analytics.
    static void SetKSUserId(const std::string& id);
    static std::optional<std::string> ReadFromExternalStorage(const std::string& fileName);
    static KVPlugins::Plateform GetPlateform() { return KVPlugins::Plateform::Android; }
    /// The host's scene object, made with the host when there is none.
    static engine::GameObject* AddZivorivEvedaPluginManager();
    static engine::GameObject* CreateSceneObjectInScene(const std::string& name);

    // Steps that have nothing to do on this platform.
    void SetPushNotificationStateForIOS(bool) override {}
    void DisableJNILogs_Native() override {}
    static void ShowIncompatibleDevicePopup(const std::string&, const std::string&, const std::string&,
                                            const std::string&, const std::string&) {}
    static void ExcludePluginsDataFromICloud() {}

    void Awake() override;

private:
    /// Five seconds after creation: the "Player_Data" event with the country name and code.
    engine::Routine SendKVAEventForCountry();
};
