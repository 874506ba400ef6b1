#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "plugins/internet/KVInternetConfigData.h"

namespace KVPlugins::Internet {

/// The time sources: HEAD requests whose Date header gives the time, and NTP servers over UDP. Walks the
/// configured list in order until one answers. Runs on worker threads.
class KVInternetThread {
public:
    using Callback = std::function<void(std::int64_t)>;

    explicit KVInternetThread(const KVInternetConfigData& config);
    ~KVInternetThread();

    /// The first time found (0 when every source failed), also handed to the callback.
    std::int64_t GetCurrentMillis(const Callback& callback, std::int32_t* statusCode = nullptr);
    void StartInternetMonitorThread();
    void StopInternetMonitorThread();
    bool IsThreadRunning() const;
    std::int64_t CurrentMillis() const { return currentMillis; }
    bool IsInternetConnected() const { return isInternetConnected; }

    std::int64_t GetMillisFromHTTPServer(const std::string& url, std::int32_t& statusCode);
    std::int64_t GetMillisFromNTPServer(const std::string& host, std::int32_t& statusCode);
    /// Bytes 40..47 of a 48-byte reply as milliseconds since 1970; at or below 0 before 1970.
    static std::int64_t GetTimeFromNTPServerResponse(const std::uint8_t (&reply)[48]);
    static std::int64_t GetDateFromHTTPresponseHeader(
        const std::optional<std::map<std::string, std::string>>& headers);
    static std::uint32_t SwapEndianness(std::uint32_t x);

    /// The UDP port NTP servers are asked on (a setting; 123 unless changed).
    static void SetNtpPort(int port) { s_ntpPort = port; }
    static int NtpPort() { return s_ntpPort; }
    /// Pause after a failed source, milliseconds (a setting; 1000).
    static void SetFailurePauseMillis(int ms) { s_failurePause = ms; }
    /// Asks every walk in progress to end after the source it is asking (shutdown).
    static void SetStopping(bool stopping) { s_stopping = stopping; }

private:
    void MonitorLoop();

    KVInternetConfigData configData;
    std::int32_t updateTimeInterval = 5000;
    std::int32_t updateTimeIncrement = 0;
    std::atomic<bool> isThreadRunning{false};
    std::atomic<std::int64_t> currentMillis{0};
    std::atomic<bool> isInternetConnected{true};
    std::optional<std::thread> currentThread;

    static inline std::atomic<int> s_ntpPort{123};
    static inline std::atomic<int> s_failurePause{1000};
    static inline std::atomic<bool> s_stopping{false};
};

}  // namespace KVPlugins::Internet
