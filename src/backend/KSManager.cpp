#include "backend/KSManager.h"

#include "backend/KSConfiguration.h"
#include "backend/achievements/AchievementRequest.h"
#include "backend/chat/ChatJoinRequest.h"
#include "backend/leaderboards/LeaderboardRequest.h"
#include "backend/leagues/LeagueRequest.h"
#include "backend/lobby/LobbyRequest.h"
#include "backend/notifications/NotificationsManager.h"
#include "backend/notifications/PushRequest.h"
#include "backend/sessions/SessionsManager.h"
#include "backend/storage/StateRequest.h"
#include "backend/users/KSUser.h"
#include "engine/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"

namespace Kestrune {

ENGINE_COMPONENT(KSManager) {}

KSManager* KSManager::_instance = nullptr;
bool KSManager::s_settingsLoaded = false;
std::shared_ptr<KSUser> KSManager::User;
std::array<std::string, 2> KSManager::BASE_URL;
double KSManager::http_timeout_seconds = 30.0;
std::size_t KSManager::max_reply_bytes = KSConfiguration{}.maxReplyBytes;

KSManager::KSManager() {
    LoadSettings();
    notification_poll_interval = 30;
    notification_msg_limit = 100;
}

void KSManager::LoadSettings() {
    if (s_settingsLoaded) return;
    s_settingsLoaded = true;
    const auto config = KSConfiguration::Load();
    BASE_URL[static_cast<int>(ENVIRONMENT::SANDBOX)] = config.sandboxHost + "/v1/app";
    BASE_URL[static_cast<int>(ENVIRONMENT::PRODUCTION)] = config.productionHost + "/v1/app";
    http_timeout_seconds = config.httpTimeoutSeconds;
    max_reply_bytes = config.maxReplyBytes;
}

KSManager* KSManager::instance() {
    return _instance;
}

std::string KSManager::baseUrl() {
    LoadSettings();
    if (!_instance) return {};
    const int env = static_cast<int>(_instance->env);
    return env >= 0 && env < static_cast<int>(BASE_URL.size()) ? BASE_URL[env] : std::string();
}

std::string KSManager::platformToString(KSRuntimePlatform platform) {
    switch (platform) {
        case KSRuntimePlatform::GOOGLE_ANDROID:
            return "android";
        case KSRuntimePlatform::AMAZON_ANDROID:
            return "amazon";
        case KSRuntimePlatform::IOS:
            return "ios";
        case KSRuntimePlatform::WIN_PHONE_8_0:
            return "winphone80";
        case KSRuntimePlatform::WIN_PHONE_8_1:
        case KSRuntimePlatform::WIN_STORE_APPS_8_1:
            return "winphone81";
    }
    return "unknown";
}

void KSManager::Awake() {
    if (!_instance) {
        auto* found = engine::FindObjectOfType<KSManager>();
        _instance = found ? found : this;
        engine::Object::DontDestroyOnLoad(_instance->gameObject());
    } else if (_instance != this) {
        engine::Object::Destroy(gameObject());
    }
}

void KSManager::Start() {
    if (app_id.empty()) {
        engine::Debug::LogException("KSManager: app id not set");
        return;
    }
    if (secret_key.empty()) {
        engine::Debug::LogException("KSManager: secret key not set");
        return;
    }
    Internal::Modules::Sessions::Manager::RegisterNotificationHandlers();
}

void KSManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void KSManager::SearchProfiles(const OrderedMap<std::string, std::string>& queries, const std::string& TAG) {
    KSUser::Search(queries, TAG);
}

void KSManager::ListAppStateKeys(const std::shared_ptr<KSUser>& user, const std::string& version,
                                 const std::string& TAG) {
    std::make_shared<Internal::Modules::Storage::ListStateKeysRequest>(user, version, TAG)->Execute();
}

void KSManager::FetchAppState(const std::shared_ptr<KSUser>& user, const std::string& version,
                              const std::optional<std::vector<std::string>>& keys, const std::string& TAG) {
    std::make_shared<Internal::Modules::Storage::FetchStateRequest>(user, version, keys, TAG)->Execute();
}

void KSManager::UpdateAppState(const std::shared_ptr<KSUser>& user,
                               const OrderedMap<std::string, std::string>& states, const std::string& version,
                               const std::string& TAG) {
    std::make_shared<Internal::Modules::Storage::UpdateStateRequest>(user, states, version, TAG)->Execute();
}

void KSManager::FetchGlobalLeaderboards(std::optional<LBType> type, std::int64_t start, std::int64_t limit,
                                        const std::optional<std::string>& lb_id, const std::string& TAG) {
    using namespace Internal::Modules::Leaderboards;
    std::make_shared<GlobalLBRequest>(BoardQuery{type, start, limit, lb_id}, TAG)->Execute();
}

void KSManager::FetchUserLeaderboards(const std::shared_ptr<KSUser>& user, std::optional<LBType> type,
                                      std::int64_t start, std::int64_t limit,
                                      const std::optional<std::string>& lb_id, const std::string& TAG) {
    using namespace Internal::Modules::Leaderboards;
    std::make_shared<UserLBRequest>(user, BoardQuery{type, start, limit, lb_id}, TAG)->Execute();
}

void KSManager::FetchUserLBNearbyEntries(const std::shared_ptr<KSUser>& user, const std::string& lb_id,
                                         std::int64_t top_count, std::int64_t limit,
                                         std::int64_t higher_count, std::int64_t lower_count,
                                         const std::string& TAG) {
    std::make_shared<Internal::Modules::Leaderboards::UserLBNearbyEntriesRequest>(
        user, lb_id, top_count, limit, higher_count, lower_count, TAG)
        ->Execute();
}

void KSManager::FetchUserLBEntry(const std::shared_ptr<KSUser>& user, const std::string& lb_id,
                                 const std::string& TAG) {
    std::make_shared<Internal::Modules::Leaderboards::UserLBEntryRequest>(user, lb_id, TAG)->Execute();
}

void KSManager::FindOpponents(const std::shared_ptr<KSUser>& user, LobbyFilter filter, float delta,
                              std::int32_t start, std::int32_t limit, const std::string& TAG) {
    Internal::Modules::Lobby::Manager::FindOpponents(user, filter, delta, start, limit, TAG);
}

bool KSManager::FindRandomOpponents(const std::shared_ptr<KSUser>& user, LobbyFilter filter, float delta,
                                    float epsilon, std::int32_t limit, bool exclude_friends, bool online_only,
                                    const OrderedMap<std::string, std::string>& custom_queries,
                                    const std::string& TAG) {
    return Internal::Modules::Lobby::Manager::FindRandomOpponents(
        user, filter, delta, epsilon, limit, exclude_friends, online_only, custom_queries, TAG);
}

void KSManager::FetchRunningLeagues(const std::shared_ptr<KSUser>& user, const std::string& TAG) {
    std::make_shared<Internal::Modules::Leagues::RunningLeaguesRequest>(user, TAG)->Execute();
}

void KSManager::FetchFutureLeagues(const std::shared_ptr<KSUser>& user, std::uint32_t start,
                                   std::uint32_t limit, const std::string& TAG) {
    std::make_shared<Internal::Modules::Leagues::FutureLeaguesRequest>(user, start, limit, TAG)->Execute();
}

void KSManager::FetchLeagueDetails(const std::string& league_id, const std::string& TAG) {
    std::make_shared<Internal::Modules::Leagues::LeagueDetailsRequest>(league_id, TAG)->Execute();
}

void KSManager::RegisterDeviceForPushNotifications(const std::shared_ptr<KSUser>& user,
                                                   const std::string& device_token, const std::string& TAG) {
    const auto platform = _instance ? _instance->runtimePlatform : KSRuntimePlatform::GOOGLE_ANDROID;
    Internal::Modules::Notifications::Manager::RegisterDeviceForPushNotifications(
        user, platformToString(platform), device_token, TAG);
}

void KSManager::UnregisterDeviceFromPushNotifications(const std::shared_ptr<KSUser>& user,
                                                      const std::string& TAG) {
    const auto platform = _instance ? _instance->runtimePlatform : KSRuntimePlatform::GOOGLE_ANDROID;
    Internal::Modules::Notifications::Manager::UnregisterDeviceFromPushNotifications(
        user, platformToString(platform), TAG);
}

void KSManager::StartNotificationLoop(const std::shared_ptr<KSUser>& user, bool onetime,
                                      const std::string& TAG) {
    Internal::Modules::Notifications::Manager::StartNotificationLoop(user, onetime, TAG);
}

void KSManager::StopNotificationLoop() {
    Internal::Modules::Notifications::Manager::StopNotificationLoop();
}

void KSManager::PostNotification(const std::shared_ptr<KSUser>& user, const std::string& msg,
                                 const OrderedMap<std::string, std::string>& custom_data,
                                 const std::optional<std::string>& badge,
                                 const std::optional<std::string>& sound, std::int32_t push, bool push_only,
                                 const std::string& TAG) {
    std::make_shared<Internal::Modules::Notifications::PostNotificationRequest>(user, msg, custom_data, badge,
                                                                                sound, push, push_only, TAG)
        ->Execute();
}

void KSManager::PostNotification(const std::string& mode, const std::string& uid, const std::string& msg,
                                 const OrderedMap<std::string, std::string>& custom_data,
                                 const std::optional<std::string>& badge,
                                 const std::optional<std::string>& sound, std::int32_t push, bool push_only,
                                 const std::string& TAG) {
    PostNotification(KSUser::Make(mode, uid), msg, custom_data, badge, sound, push, push_only, TAG);
}

void KSManager::FetchAllAchievements(const std::string& TAG) {
    std::make_shared<Internal::Modules::Achievements::AllAchievementsRequest>(TAG)->Execute();
}

void KSManager::FetchUserAchievements(const std::shared_ptr<KSUser>& user, const std::string& TAG) {
    std::make_shared<Internal::Modules::Achievements::UserAchievementsRequest>(user, TAG)->Execute();
}

void KSManager::JoinChat(const std::shared_ptr<KSUser>& user,
                         const std::optional<std::vector<std::string>>& sess_ids, const std::string& TAG) {
    std::make_shared<Internal::Modules::Chat::ChatJoinRequest>(user, sess_ids, TAG)->Execute();
}

void KSManager::ResetForTests() {
    Internal::Modules::Notifications::Manager::ResetForTests();
    Internal::Modules::Sessions::Manager::UnregisterNotificationHandlers();
    _instance = nullptr;
    User.reset();
    s_settingsLoaded = false;
    BASE_URL = {};
    http_timeout_seconds = 30.0;
    max_reply_bytes = KSConfiguration{}.maxReplyBytes;
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { KSManager::ResetForTests(); });
}  // namespace

}  // namespace Kestrune
