#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboards/KSLeaderboard.h"
#include "backend/lobby/LobbyFilter.h"
#include "core/foundations/OrderedMap.h"
#include "engine/core/Behaviour.h"

namespace Kestrune {

class KSUser;

enum class ENVIRONMENT { SANDBOX = 0, PRODUCTION = 1 };

enum class KSRuntimePlatform {
    GOOGLE_ANDROID = 0,
    AMAZON_ANDROID = 1,
    IOS = 2,
    WIN_PHONE_8_0 = 3,
    WIN_PHONE_8_1 = 4,
    WIN_STORE_APPS_8_1 = 5
};

/// The backend client's single scene component, kept across scene changes: its configuration, the user
/// of the last login, and the host of every request's sending routine.
class KSManager : public engine::Behaviour {
public:
    KSManager();

    /// The registered instance, or nullptr.
    static KSManager* instance();
    /// The user of the last successful login; a logout does not clear it.
    static std::shared_ptr<KSUser> User;

    std::string app_id;
    std::string secret_key;  ///< sent only as the secret_key field of every request
    KSRuntimePlatform runtimePlatform = KSRuntimePlatform::GOOGLE_ANDROID;
    static inline const std::string DEFAULT_DATE_FORMAT = "yyyy-MM-dd HH:mm:ss zzz";
    bool debug_output = false;  ///< log every raw reply (passwords blanked)
    std::int32_t notification_poll_interval = 30;
    std::int32_t notification_msg_limit = 100;
    ENVIRONMENT env = ENVIRONMENT::SANDBOX;
    /// Base URL per environment: the configured scheme and host, then "/v1/app"; never ends in "/".
    static std::array<std::string, 2> BASE_URL;
    /// Seconds a request may take before it ends as a transport error (from the settings).
    static double http_timeout_seconds;
    /// Bytes a reply may hold before it ends as a transport error (from the settings).
    static std::size_t max_reply_bytes;
    /// Boards a leaderboard request could refill; nothing sets them, so every reply makes its own.
    std::shared_ptr<KSLeaderboard> global_board, friends_board, nearby_board, top_board;
    /// The culture in which the backend's exact date-time texts are read.
    static inline const std::string ci = "en-US";

    /// BASE_URL at the registered instance's environment (empty without an instance).
    static std::string baseUrl();
    static std::string platformToString(KSRuntimePlatform platform);
    /// Fills BASE_URL and the time-out from the shipped settings, once.
    static void LoadSettings();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Operations that front modules without a method of their own on a user.
    static void SearchProfiles(const OrderedMap<std::string, std::string>& queries,
                               const std::string& TAG = "");
    static void ListAppStateKeys(const std::shared_ptr<KSUser>& user, const std::string& version = "latest",
                                 const std::string& TAG = "");
    static void FetchAppState(const std::shared_ptr<KSUser>& user, const std::string& version = "latest",
                              const std::optional<std::vector<std::string>>& keys = std::nullopt,
                              const std::string& TAG = "");
    static void UpdateAppState(const std::shared_ptr<KSUser>& user,
                               const OrderedMap<std::string, std::string>& states,
                               const std::string& version = "latest", const std::string& TAG = "");

    static void FetchGlobalLeaderboards(std::optional<LBType> type = std::nullopt, std::int64_t start = 0,
                                        std::int64_t limit = 100,
                                        const std::optional<std::string>& lb_id = std::nullopt,
                                        const std::string& TAG = "");
    static void FetchUserLeaderboards(const std::shared_ptr<KSUser>& user,
                                      std::optional<LBType> type = std::nullopt, std::int64_t start = 0,
                                      std::int64_t limit = 100,
                                      const std::optional<std::string>& lb_id = std::nullopt,
                                      const std::string& TAG = "");
    static void FetchUserLBNearbyEntries(const std::shared_ptr<KSUser>& user, const std::string& lb_id,
                                         std::int64_t top_count = 10, std::int64_t limit = 5,
                                         std::int64_t higher_count = -1, std::int64_t lower_count = -1,
                                         const std::string& TAG = "");
    static void FetchUserLBEntry(const std::shared_ptr<KSUser>& user, const std::string& lb_id,
                                 const std::string& TAG = "");
    static void FindOpponents(const std::shared_ptr<KSUser>& user, LobbyFilter filter = LobbyFilter::LEVEL,
                              float delta = 3.0f, std::int32_t start = 0, std::int32_t limit = 10,
                              const std::string& TAG = "");
    /// False, with nothing sent, when a custom query bears a fixed field's name.
    static bool FindRandomOpponents(const std::shared_ptr<KSUser>& user,
                                    LobbyFilter filter = LobbyFilter::LEVEL, float delta = 3.0f,
                                    float epsilon = 5.0f, std::int32_t limit = 5,
                                    bool exclude_friends = false, bool online_only = false,
                                    const OrderedMap<std::string, std::string>& custom_queries = {},
                                    const std::string& TAG = "");
    static void FetchRunningLeagues(const std::shared_ptr<KSUser>& user, const std::string& TAG = "");
    static void FetchFutureLeagues(const std::shared_ptr<KSUser>& user, std::uint32_t start = 0,
                                   std::uint32_t limit = 5, const std::string& TAG = "");
    static void FetchLeagueDetails(const std::string& league_id, const std::string& TAG = "");

    static void RegisterDeviceForPushNotifications(const std::shared_ptr<KSUser>& user,
                                                   const std::string& device_token,
                                                   const std::string& TAG = "");
    static void UnregisterDeviceFromPushNotifications(const std::shared_ptr<KSUser>& user,
                                                      const std::string& TAG = "");
    static void StartNotificationLoop(const std::shared_ptr<KSUser>& user, bool onetime = false,
                                      const std::string& TAG = "");
    static void StopNotificationLoop();
    static void PostNotification(const std::shared_ptr<KSUser>& user, const std::string& msg,
                                 const OrderedMap<std::string, std::string>& custom_data = {},
                                 const std::optional<std::string>& badge = std::nullopt,
                                 const std::optional<std::string>& sound = std::nullopt,
                                 std::int32_t push = 0, bool push_only = false, const std::string& TAG = "");
    /// The same to the user of that login mode and id.
    static void PostNotification(const std::string& mode, const std::string& uid, const std::string& msg,
                                 const OrderedMap<std::string, std::string>& custom_data = {},
                                 const std::optional<std::string>& badge = std::nullopt,
                                 const std::optional<std::string>& sound = std::nullopt,
                                 std::int32_t push = 0, bool push_only = false, const std::string& TAG = "");

    static void FetchAllAchievements(const std::string& TAG = "");
    static void FetchUserAchievements(const std::shared_ptr<KSUser>& user, const std::string& TAG = "");

    static void JoinChat(const std::shared_ptr<KSUser>& user,
                         const std::optional<std::vector<std::string>>& sess_ids = std::nullopt,
                         const std::string& TAG = "");

    static void ResetForTests();

private:
    static KSManager* _instance;
    static bool s_settingsLoaded;
};

}  // namespace Kestrune
