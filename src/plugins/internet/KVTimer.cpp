/*
 * Keeps one shared clock in step with the servers and with the application's pauses. A refresh
 * runs as a routine on KVInternet; its result comes back through OnRefreshComplete, which updates
 * the clock and then has the waiting callbacks run on the main thread. Pausing stops the clock, so
 * after a resume readings come from the device until a server time arrives again.
 */
#include "plugins/internet/KVTimer.h"

#include "engine/core/World.h"
#include "plugins/PluginsManager.h"
#include "plugins/foundation/Debug.h"
#include "plugins/internet/KVInternet.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"

namespace KVPlugins::Internet {

using KVUtils::Diagnostics::Debug;

std::unique_ptr<KVTimer> KVTimer::_instance;

KVTimer::KVTimer() {
    PluginsManager::OnApplicationPaused.Subscribe(&KVTimer::OnPausedEvent);
}

KVTimer& KVTimer::Instance() {
    if (!_instance) _instance.reset(new KVTimer());
    return *_instance;
}

void KVTimer::OnPausedEvent(bool paused) {
    Instance().OnApplicationPause(paused);
}

void KVTimer::Initialize() {
    if (!IsInitialized()) RefreshCurrentTimeFromServer();
}

void KVTimer::RefreshCurrentTimeFromServer(Callback callback) {
    // Waiting callbacks mark a refresh in progress: a further caller's callback joins them and
    // gets the same answer. The three-argument call below is the other overload, not recursion.
    if (callbackForRefreshCurrentTimeRequest.empty()) {
        if (callback) callbackForRefreshCurrentTimeRequest.push_back(std::move(callback));
        RefreshCurrentTimeFromServer([this](std::int64_t t) { OnRefreshComplete(t); }, REFRESH_TRIES,
                                     REFRESH_WAIT_SECONDS);
        return;
    }
    Debug::Log(
        "KVTimer->>RefreshCurrentTimeFromServer->>Already in progress, will merge this request wth existing "
        "request");
    if (callback) callbackForRefreshCurrentTimeRequest.push_back(std::move(callback));
}

void KVTimer::RefreshCurrentTimeFromServer(Callback callback, int retryCount, float timeoutInSec) {
    KVInternet* host = KVInternet::Instance();
    host->StartCoroutine(
        KVInternet::RefreshTimeFromServer(this, std::move(callback), retryCount, timeoutInSec));
}

void KVTimer::OnRefreshComplete(std::int64_t t) {
    Debug::LogImportant("KVTimer->>RefreshCurrentTimeFromServer->>Server Time: {0}",
                        {static_cast<long long>(t)});
    UpdateIfAccepted(t);
    if (callbackForRefreshCurrentTimeRequest.empty()) return;
    // Emptied before the callbacks are handed over, so one that asks for another refresh starts a
    // new one. A time of 0 is still delivered, though the clock refused it above.
    auto waiting = std::move(callbackForRefreshCurrentTimeRequest);
    callbackForRefreshCurrentTimeRequest.clear();
    KVRuntarMainThreadHelper::ExecuteActionOnMainThread([waiting, t] {
        try {
            for (const auto& cb : waiting) cb(t);
        } catch (const std::exception& e) {
            Debug::Log(std::string("KVTimer->>RefreshCurrentTimeFromServer->>Exception: ") + e.what());
            Debug::Log("KVTimer->>RefreshCurrentTimeFromServer->>Exception, StackTrace: ");
        }
    });
}

void KVTimer::OnApplicationPause(bool paused) {
    if (Debug::DebugLogEnabled())
        Debug::Log(std::string("KVTimer->>OnApplicationPause->>Called, isPaused: ") +
                   (paused ? "True" : "False"));
    // Raised before the stopwatch stops, so at a pause listeners still get server time if there
    // was one; afterwards the reading would be the device clock.
    OnTimerPause.Raise(paused, CurrentMilliSeconds());
    if (paused)
        StopStopwatch();
    else
        RefreshCurrentTimeFromServer();
}

void KVTimer::ResetForTests() {
    KVInternet::JoinWorkers();
    // OnPausedEvent goes through Instance(), so a handler left subscribed would create a new clock
    // at the next pause event.
    if (_instance) PluginsManager::OnApplicationPaused.Unsubscribe(&KVTimer::OnPausedEvent);
    _instance.reset();
    OnTimerPause.Clear();
}

namespace {
// Module state goes with the world, so every new world starts clean.
const engine::WorldHook kResetKVTimerWithWorld(engine::World::Phase::Reset, [] { KVTimer::ResetForTests(); });
}  // namespace

}  // namespace KVPlugins::Internet
