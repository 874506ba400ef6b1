#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "backend/KSManager.h"
#include "engine/core/Ref.h"

namespace KV_Async {

/// The online layer's settings and the maker of the backend client's manager. The ids, keys and
/// addresses that identify the game at outside services come from the shipped configuration
/// ("Online/KV_ServerLayer"; an empty app id or secret key there falls back to the backend's own
/// deployment settings), so nothing secret is built in.
class KV_ServerLayer {
public:
    static constexpr const char* RESOURCE = "Online/KV_ServerLayer";

    enum class DisplayName : int { UserName = 0, FirstName = 1, FirstName_LastName = 2, Email = 3, Max = 4 };

    static inline bool bEnabled = true;
    static inline std::string appId;
    static inline std::string secretKey;  ///< never logged
    static inline std::string runningLeagueUrl_KV_Sandbox;
    static inline std::string runningLeagueUrl_KV_Live;
    /// The plug-ins' HTTP time-out for the league-list request, in seconds.
    static inline std::int32_t runningLeagueTimeoutSec = 20;
    static inline std::string globalLeaderboardId;
    /// Google's OAuth2 token-information endpoint ("/oauth2/v1/tokeninfo").
    static inline std::string tokenInfoUrl;
    static inline std::string gameID;
    static inline std::string deviceID;
    static inline std::string version;
    static inline bool bUseRunningLeagues_KV = true;
    static inline std::int32_t notificationPollInterval = 120;
    static inline std::int32_t notificationMsgLimit = 50;
    static inline bool bSandbox = true;
    static inline bool bAutoSyncTime = true;
    static inline std::int32_t syncDurationSec = 300;
    static inline DisplayName displayName = DisplayName::FirstName;
    static inline bool bEnableChat = false;
    static inline bool bEnableGifting = false;

    static inline engine::Ref<Kestrune::KSManager> kestruneManager;

    static bool IsEnabled() { return bEnabled; }
    static void SetIsEnabled(bool v) { bEnabled = v; }
    static const std::string& AppId() { return appId; }
    static const std::string& SecretKey() { return secretKey; }
    static const std::string& RunningLeaguesUrl_KV_Sandbox() { return runningLeagueUrl_KV_Sandbox; }
    static const std::string& RunningLeaguesUrl_KV_Live() { return runningLeagueUrl_KV_Live; }
    static const std::string& RunningLeaguesUrl_KV() {
        return bSandbox ? runningLeagueUrl_KV_Sandbox : runningLeagueUrl_KV_Live;
    }
    static const std::string& GlobalLeaderboardId() { return globalLeaderboardId; }
    static const std::string& KV_GameID() { return gameID; }
    static const std::string& KV_DeviceID() { return deviceID; }
    static const std::string& KV_Version() { return version; }
    static bool IsUsingRunningLeagues_KV() { return bUseRunningLeagues_KV; }
    static std::int32_t NotificationPollInterval() { return notificationPollInterval; }
    static std::int32_t NotificationPollMsgLimit() { return notificationMsgLimit; }
    static bool IsSandbox() { return bSandbox; }
    static bool IsAutoSyncTime() { return bAutoSyncTime; }
    static std::int32_t AutoSyncDuration() { return syncDurationSec; }
    static DisplayName DisplayNameSetting() { return displayName; }
    static bool IsChatEnabled() { return bEnableChat; }
    static bool IsGiftingEnabled() { return bEnableGifting; }
    static Kestrune::KSRuntimePlatform RunTimePlatform() {
        return Kestrune::KSRuntimePlatform::GOOGLE_ANDROID;
    }

    static KV_ServerLayer* Instance() { return instance.get(); }
    /// Makes the settings object once; with the layer switched on it fills the ids and makes the manager.
    static void Init();
    /// The backend manager, made when none is held, configured from these settings.
    static Kestrune::KSManager* CreateKSManager();

    /// Reads the shipped configuration into the settings (once; a second call does nothing).
    static void LoadConfiguration();
    /// Back to the built-in defaults, no settings object and no manager.
    static void ResetForTests();

private:
    static inline std::unique_ptr<KV_ServerLayer> instance;
    static inline bool s_configured = false;
};

}  // namespace KV_Async
