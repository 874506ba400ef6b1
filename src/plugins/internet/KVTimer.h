#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Engine.h"
#include "plugins/internet/Timer.h"

namespace KVPlugins::Internet {

/// The plug-ins' one server clock: filled when the host starts, cleared on pause, refreshed on resume.
class KVTimer : public Timer {
public:
    using Callback = std::function<void(std::int64_t)>;

    static constexpr int REFRESH_TRIES = 3;
    static constexpr float REFRESH_WAIT_SECONDS = 5.0f;

    static inline engine::Event<bool, std::int64_t> OnTimerPause;

    static KVTimer& Instance();
    /// Starts a refresh when the clock has no server time.
    void Initialize();
    /// Starts a refresh, or joins the one in progress when callbacks are already waiting.
    void RefreshCurrentTimeFromServer(Callback callback = nullptr);
    /// For derived clocks: runs the refresh routine on the time-source component.
    void RefreshCurrentTimeFromServer(Callback callback, int retryCount, float timeoutInSec);
    void OnApplicationPause(bool paused);

    static void ResetForTests();

private:
    KVTimer();
    void OnRefreshComplete(std::int64_t t);
    static void OnPausedEvent(bool paused);

    std::vector<Callback> callbackForRefreshCurrentTimeRequest;
    static std::unique_ptr<KVTimer> _instance;
};

}  // namespace KVPlugins::Internet
