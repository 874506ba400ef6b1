#include "backend/notifications/NotificationsManager.h"

#include "backend/KSManager.h"
#include "backend/notifications/NotificationRequest.h"
#include "backend/notifications/PushRequest.h"
#include "engine/Debug.h"
#include "engine/core/World.h"

namespace Kestrune::Internal::Modules::Notifications {

bool Manager::isDone = true;
std::uint64_t Manager::s_generation = 0;
engine::Coroutine Manager::s_live;

void Manager::StartNotificationLoop(const std::shared_ptr<KSUser>&, bool onetime, const std::string& tag) {
    auto* host = KSManager::instance();
    if (!host) {
        engine::Debug::LogError("Notifications: no KSManager to poll on");
        return;
    }
    if (onetime) {
        host->StartCoroutine(MainLoop(true, tag, 0));  // one poll, beside any live loop
        return;
    }
    StopNotificationLoop();  // one live loop: a new start replaces the old
    isDone = false;
    s_live = host->StartCoroutine(MainLoop(false, tag, ++s_generation));
}

void Manager::StopNotificationLoop() {
    isDone = true;
    ++s_generation;
    if (s_live && !s_live.IsDone())
        if (auto* host = KSManager::instance()) host->StopCoroutine(s_live);
    s_live = {};
}

engine::Routine Manager::MainLoop(bool onetime, std::string tag, std::uint64_t generation) {
    for (;;) {
        if (!onetime && (isDone || generation != s_generation)) co_return;
        auto* host = KSManager::instance();
        if (!host) co_return;
        const auto interval = host->notification_poll_interval;
        const auto limit = host->notification_msg_limit;
        engine::Debug::Log("firing notification request..");
        if (KSManager::User)
            std::make_shared<NotificationRequest>(KSManager::User, limit, tag)->Execute();
        else
            engine::Debug::LogError("Notifications: no logged-in user to poll for");
        if (onetime) co_return;
        engine::Debug::Log("notification loop: sleeing for " + std::to_string(interval) + " seconds");
        // Unscaled: a paused game still hears about challenges and gifts.
        co_await engine::WaitForSecondsRealtime(static_cast<float>(interval));
    }
}

void Manager::RegisterDeviceForPushNotifications(const std::shared_ptr<KSUser>& user, const std::string& os,
                                                 const std::string& device_id, const std::string& tag) {
    std::make_shared<RegisterDeviceRequest>(user, os, device_id, tag)->Execute();
}

void Manager::UnregisterDeviceFromPushNotifications(const std::shared_ptr<KSUser>& user,
                                                    const std::string& os, const std::string& tag) {
    std::make_shared<UnregisterDeviceRequest>(user, os, tag)->Execute();
}

void Manager::ResetForTests() {
    isDone = true;
    ++s_generation;
    s_live = {};
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetWithWorld(engine::World::Phase::Reset, [] { Manager::ResetForTests(); });
}  // namespace

}  // namespace Kestrune::Internal::Modules::Notifications
