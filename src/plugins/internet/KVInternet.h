#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/Engine.h"
#include "plugins/internet/KVInternetConfigData.h"
#include "plugins/internet/KVInternetThread.h"

namespace KVPlugins::Internet {

class Timer;

/// The time-source component, kept across scenes: hosts the clock's refresh routine, starts the one-shot
/// fetch threads and holds the configuration, refreshed from the content file when it changes.
class KVInternet : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "KVInternetPlugin";

    static KVInternet* Instance();
    /// One walk of the sources on a new worker thread; the callback runs on that thread.
    void GetCurrentTimeMillisFromServer(std::function<void(std::int64_t)> callback);
    static std::int64_t CurrentTimeMillis();
    /// The refresh routine: up to `tries` fetches, each waited for `waitSeconds` of real time.
    static engine::Routine RefreshTimeFromServer(Timer* timer, std::function<void(std::int64_t)> callback,
                                                 int tries, float waitSeconds);
    /// Reads "kv_internet_check_config.json" again; empty text keeps the current configuration.
    void UpdateConfigData();
    std::shared_ptr<const KVInternetConfigData> configData() const;

    void InitializeInternetMonitoring();
    void TerminateInternetMonitoring();
    bool IsInitialized() const { return isInternetMonitoringInitialized; }
    bool IsInternetMonitoringInProgress() const;
    bool IsInternetConnected() const;
    std::int64_t CurrentRealTimeMillis() const;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// Waits for the fetch threads still walking (they stop early once asked).
    static void JoinWorkers();

private:
    void StartMonitor();
    void StopMonitor();

    bool isInternetMonitoringInitialized = false;
    std::unique_ptr<KVInternetThread> currentInternetCheckThread;
    mutable std::mutex m_configLock;
    std::shared_ptr<const KVInternetConfigData> m_config = KVInternetConfigData::GetDefaultData();
    static inline engine::Ref<KVInternet> instance;
};

}  // namespace KVPlugins::Internet
