/*
 * Runs a single component that survives scene loads, fetches the time on worker threads and keeps
 * a monitor thread for the connection state. The configuration is an immutable snapshot swapped
 * under a lock, and each fetch copies it before its thread starts. The refresh routine starts
 * fetches and polls a shared slot for their answer, while the frame, pause, quit and destroy
 * events start or stop the monitor.
 */
#include "plugins/internet/KVInternet.h"

#include <list>
#include <thread>

#include "engine/core/MonotonicClock.h"
#include "plugins/foundation/Debug.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/internet/KVTimer.h"

namespace KVPlugins::Internet {

using GameBalancing::GameBalancingPlugin;
using KVUtils::Diagnostics::Debug;

ENGINE_COMPONENT(KVInternet) {}

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
std::mutex& WorkersLock() {
    static std::mutex m;
    return m;
}

std::list<std::thread>& Workers() {
    static std::list<std::thread> w;
    return w;
}

}  // namespace

// Named, not file-local: the refresh routine keeps one in its frame, and a frame type has linkage.
namespace kvinternet {
/// What one refresh's fetches report; written on worker threads, read by the routine.
struct Slot {
    std::mutex lock;
    std::int64_t currentMillis = 0;
    bool isRequestComplete = false;
    // The time and the flag change under one lock, so a reader that sees the request complete also
    // sees its time.
    void Set(std::int64_t t) {
        std::lock_guard g(lock);
        currentMillis = t;
        isRequestComplete = true;
    }
    std::int64_t Millis() {
        std::lock_guard g(lock);
        return currentMillis;
    }
    bool Complete() {
        std::lock_guard g(lock);
        return isRequestComplete;
    }
};
}  // namespace kvinternet

using kvinternet::Slot;

KVInternet* KVInternet::Instance() {
    if (instance) return instance.get();
    auto* go = engine::GameObject::Create(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(go);
    auto* component = go->AddComponent<KVInternet>();
    instance = component;
    // The shipped copy of the configuration counts from the first fetch, before any download.
    component->UpdateConfigData();
    // The static delegates can outlast the component, so the handlers hold a reference and test it
    // before each use.
    engine::Ref<KVInternet> ref(component);
    GameBalancingPlugin::OnGameBalancingInitializeComplete += [ref] {
        if (ref) ref->UpdateConfigData();
    };
    GameBalancingPlugin::OnFileDownloadComplete += [ref](const std::string& name) {
        // A substring match, so a reported path that contains the configuration's file name
        // triggers the reload too.
        if (ref && name.find(KVInternetConfigData::fileName) != std::string::npos) ref->UpdateConfigData();
    };
    return component;
}

// The returned pointer keeps its snapshot alive even if UpdateConfigData swaps in another one
// meanwhile.
std::shared_ptr<const KVInternetConfigData> KVInternet::configData() const {
    std::lock_guard g(m_configLock);
    return m_config;
}

void KVInternet::UpdateConfigData() {
    auto text = GameBalancingPlugin::GetFileData(KVInternetConfigData::fileName, false);
    // Missing or empty text keeps the current configuration, whereas text that fails to parse
    // replaces it with the defaults.
    if (!text || text->empty()) return;
    std::shared_ptr<const KVInternetConfigData> parsed = KVInternetConfigData::FromJson(*text);
    if (!parsed) parsed = KVInternetConfigData::GetDefaultData();
    // Parsing is finished before the lock is taken, so readers wait only for the pointer swap.
    std::lock_guard g(m_configLock);
    m_config = std::move(parsed);
}

void KVInternet::GetCurrentTimeMillisFromServer(std::function<void(std::int64_t)> callback) {
    Debug::Log("KVInternet->>Fetching time from Internet Start");
    KVInternetConfigData config = *configData();
    std::lock_guard g(WorkersLock());
    // The work token is created on the calling thread and entered on the worker. The callback is
    // run from the worker, so it must not assume the main thread.
    Workers().emplace_back([config, callback, work = engine::MonotonicClock::Work()] {
        work.Enter();
        KVInternetThread walker(config);
        const std::int64_t t = walker.GetCurrentMillis(callback);
        Debug::Log("KVInternet->>Fetching time from Internet End, currMillis: " + std::to_string(t));
    });
}

void KVInternet::JoinWorkers() {
    std::list<std::thread> all;
    {
        std::lock_guard g(WorkersLock());
        // The list is emptied under the lock but joined outside it, so starting a fetch is not
        // blocked while old ones end.
        all.swap(Workers());
    }
    KVInternetThread::SetStopping(true);
    for (auto& t : all)
        if (t.joinable()) t.join();
    // Lowered only after the joins, so the old workers see the stop request and later fetches can
    // run.
    KVInternetThread::SetStopping(false);
}

std::int64_t KVInternet::CurrentTimeMillis() {
    return KVTimer::Instance().CurrentMilliSeconds();
}

// The caller must keep the timer alive until the fetches have answered, since workers use the raw
// pointer.
engine::Routine KVInternet::RefreshTimeFromServer(Timer* timer, std::function<void(std::int64_t)> callback,
                                                  int tries, float waitSeconds) {
    // Shared with the workers because a fetch may answer after the routine has given up on it or
    // ended.
    auto slot = std::make_shared<Slot>();
    while (true) {
        const int left = tries--;
        // The result is judged at the top of the next pass. With tries 1, the first pass fetches
        // and the second finds 0 left and reports. With tries 0 the callback gets 0 at once, and a
        // time below 1 means none was obtained.
        if (left <= 0 || slot->Millis() >= 1) {
            if (callback) {
                Debug::Log("KVTimer->>RefreshTimeFromServer->>Returning time to callback->>" +
                           std::to_string(slot->Millis()));
                callback(slot->Millis());
            }
            co_return;
        }
        float waited = 0;
        KVInternet* host = Instance();
        host->GetCurrentTimeMillisFromServer([slot, timer](std::int64_t t) {
            Debug::Log("KVTimer->>RefreshTimeFromServer->>currentMillis->>" + std::to_string(t));
            slot->Set(t);
            timer->UpdateIfAccepted(t);
        });
        // Polls in half-second steps without blocking the main thread; a waitSeconds of 2 allows
        // at most four of them.
        while (!slot->Complete() && waited < waitSeconds) {
            co_await engine::WaitForSecondsRealtime(0.5f);
            waited += 0.5f;
        }
        if (waited >= waitSeconds && slot->Millis() < 1)
            Debug::LogFormat(
                "KVTimer->>RefreshTimeFromServer->>Timeout Occured, TotalTimeTaken: {0}, TimeoutInSec: {1}",
                {waited, waitSeconds});
    }
}

void KVInternet::InitializeInternetMonitoring() {
    // Set before StartMonitor, which refuses to start without it.
    isInternetMonitoringInitialized = true;
    if (IsInternetMonitoringInProgress()) {
        Debug::Log("KVInternet->>CheckInternetConnection->>Thread is already running");
        return;
    }
    StartMonitor();
}

void KVInternet::TerminateInternetMonitoring() {
    // Cleared before stopping, otherwise the next Update would start the monitor again.
    isInternetMonitoringInitialized = false;
    StopMonitor();
}

bool KVInternet::IsInternetMonitoringInProgress() const {
    return currentInternetCheckThread && currentInternetCheckThread->IsThreadRunning();
}

bool KVInternet::IsInternetConnected() const {
    if (!currentInternetCheckThread) {
        Debug::Log("KVInternet->>Internet monitoring is not initialized, please call initialize first");
        // Until a monitor exists the answer is connected, so callers are not treated as offline by
        // default.
        return true;
    }
    return currentInternetCheckThread->IsInternetConnected();
}

std::int64_t KVInternet::CurrentRealTimeMillis() const {
    return currentInternetCheckThread ? currentInternetCheckThread->CurrentMillis() : 0;
}

void KVInternet::StartMonitor() {
    if (!isInternetMonitoringInitialized || IsInternetMonitoringInProgress()) return;
    // Built once from the configuration of that moment, then reused by later starts after a pause.
    if (!currentInternetCheckThread)
        currentInternetCheckThread = std::make_unique<KVInternetThread>(*configData());
    currentInternetCheckThread->StartInternetMonitorThread();
}

void KVInternet::StopMonitor() {
    if (currentInternetCheckThread) currentInternetCheckThread->StopInternetMonitorThread();
}

void KVInternet::Update() {
    // Does nothing while the monitor runs or was not asked for; otherwise it revives one that has
    // stopped.
    StartMonitor();
}

void KVInternet::OnApplicationPause(bool paused) {
    if (paused)
        StopMonitor();
    else
        StartMonitor();
}

void KVInternet::OnApplicationQuit() {
    StopMonitor();
}

void KVInternet::OnDestroy() {
    StopMonitor();
    currentInternetCheckThread.reset();  // joins the monitor thread
    // A component that is not the registered one leaves the shared instance alone when destroyed.
    if (instance.get() == this) instance = nullptr;
}

}  // namespace KVPlugins::Internet
