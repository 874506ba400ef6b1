/*
 * Asks HTTP and NTP servers for the time, once through the list or repeatedly from a monitor
 * thread. GetCurrentMillis picks the protocol per entry; both fetchers return milliseconds since
 * 1970 plus a status, and a time below 1 sends the walk on to the next source. MonitorLoop repeats
 * that walk, offers the result to KVTimer and derives its next pause from the outcome. Two flags
 * end the work: isThreadRunning belongs to one monitor, while s_stopping is shared by all objects
 * and cuts walks short.
 */
#include "plugins/internet/KVInternetThread.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>

#include "engine/core/MonotonicClock.h"
#include "plugins/foundation/Debug.h"
#include "plugins/foundation/Util.h"
#include "plugins/internet/KVTimer.h"
#include "services/HttpClient.h"

namespace KVPlugins::Internet {

using KVUtils::Diagnostics::Debug;

namespace {

// The 25567 days from 1900 to 1970 (70 years with 17 leap days) times 86400 seconds.
constexpr std::uint64_t kNtpEpochOffsetMillis = 2208988800ULL * 1000ULL;  // 1900 -> 1970
constexpr int kNtpTimeoutMillis = 5000;

double MillisSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(engine::MonotonicClock::Now() - t).count();
}

std::string ThreadId() {
    std::ostringstream s;
    s << std::this_thread::get_id();
    return s.str();
}

struct Socket {
    int fd = -1;
    ~Socket() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

KVInternetThread::KVInternetThread(const KVInternetConfigData& config) : configData(config) {}

// Destroying a joinable std::thread terminates the process, hence the join. Clearing the flag
// first ends the loop and its sleep, but a walk under way finishes before that, since walks watch
// only s_stopping.
KVInternetThread::~KVInternetThread() {
    isThreadRunning = false;
    if (currentThread && currentThread->joinable()) currentThread->join();
}

std::uint32_t KVInternetThread::SwapEndianness(std::uint32_t x) {
    return ((x & 0x000000ffU) << 24) | ((x & 0x0000ff00U) << 8) | ((x & 0x00ff0000U) >> 8) |
           ((x & 0xff000000U) >> 24);
}

std::int64_t KVInternetThread::GetTimeFromNTPServerResponse(const std::uint8_t (&reply)[48]) {
    std::uint32_t secondsRaw = 0, fractionRaw = 0;
    std::memcpy(&secondsRaw, reply + 40, 4);
    std::memcpy(&fractionRaw, reply + 44, 4);
    const std::uint64_t seconds = ntohl(secondsRaw);
    const std::uint64_t fraction = ntohl(fractionRaw);
    // Seconds since 1900 plus a fraction in units of 1/2^32 second. Seconds 2208988801 with
    // fraction 0x80000000 give 2208988801000 + 500, and 1500 once the offset is taken off. The
    // products need 64 bits.
    const std::uint64_t millisSince1900 = seconds * 1000ULL + (fraction * 1000ULL) / 0x100000000ULL;
    return static_cast<std::int64_t>(millisSince1900) - static_cast<std::int64_t>(kNtpEpochOffsetMillis);
}

std::int64_t KVInternetThread::GetDateFromHTTPresponseHeader(
    const std::optional<std::map<std::string, std::string>>& headers) {
    if (!headers) {
        Debug::Log("KVInternetThread->>GetDateFromHTTPresponseHeader->>Headers are null");
        return 0;
    }
    for (const char* name : {"Date", "date", "DATE"}) {
        auto it = headers->find(name);
        if (it != headers->end() && !it->second.empty())
            return Utilities::Util::GetMillisFromServerTime(it->second);
    }
    Debug::Log("KVInternetThread->>GetDateFromHTTPresponseHeader->>No date found in header");
    if (Debug::DebugLogEnabled()) {
        std::string all;
        for (auto& [k, v] : *headers) all += "Key: " + k + ", Value: " + v + ", ";
        Debug::Log("KVInternetThread->>GetDateFromHTTPresponseHeader->>Headers: " + all);
    }
    return 0;
}

std::int64_t KVInternetThread::GetMillisFromHTTPServer(const std::string& url, std::int32_t& statusCode) {
    statusCode = 404;
    const auto start = engine::MonotonicClock::Now();
    services::HttpRequest request;
    request.method = "HEAD";
    request.url = url;
    request.timeoutMilliseconds = configData.timeoutInMillis > 0 ? configData.timeoutInMillis : 1;
    request.headers = {{"Cache-Control", "no-cache, no-store"}, {"Pragma", "no-cache"}};
    const auto response = services::HttpClient::Perform(request, &s_stopping);
    if (!response.ok) {
        Debug::Log("KVInternetThread->>RefreshTimeFromHTTPServer->>Exception: " + response.error +
                   ", server: " + url);
        return 0;
    }
    const std::int64_t t = GetDateFromHTTPresponseHeader(response.headers);
    // Time and status are independent: a 503 with a Date header still yields a time and ends the
    // walk, while the monitor, with the default codes, reads the same answer as offline.
    statusCode = static_cast<std::int32_t>(response.statusCode);
    if (Debug::DebugLogEnabled())
        Debug::LogFormat(
            "KVInternetThread->>GetMillisFromHTTPServer->>Server: {0}, StatusCode: {1}, "
            "TimeTaken(Millis):{2}",
            {url, statusCode, static_cast<long long>(MillisSince(start))});
    return t;
}

std::int64_t KVInternetThread::GetMillisFromNTPServer(const std::string& host, std::int32_t& statusCode) {
    statusCode = 404;
    const auto start = engine::MonotonicClock::Now();
    try {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        const std::string port = std::to_string(NtpPort());
        if (int rc = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found); rc != 0 || !found)
            throw std::runtime_error(std::string("host not resolved: ") + ::gai_strerror(rc));
        sockaddr_in address{};
        std::memcpy(&address, found->ai_addr, sizeof address);
        ::freeaddrinfo(found);
        Socket s;
        s.fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (s.fd < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
        timeval tv{kNtpTimeoutMillis / 1000, (kNtpTimeoutMillis % 1000) * 1000};
        ::setsockopt(s.fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        // On a UDP socket this sends nothing; it fixes the peer, so send and recv need no address
        // and datagrams from other senders are not delivered.
        if (::connect(s.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error(std::string("connect: ") + std::strerror(errno));
        ::setsockopt(s.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        // The same buffer later takes the reply. Its bytes 40 to 47 start as zero, so a reply too
        // short to reach them reads as 1900 and is rejected as a time below 1.
        std::uint8_t buffer[48] = {0x1B};
        if (::send(s.fd, buffer, sizeof buffer, 0) != static_cast<ssize_t>(sizeof buffer))
            throw std::runtime_error(std::string("send: ") + std::strerror(errno));
        // Waits in short slices so that a quit does not wait for a silent server.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNtpTimeoutMillis);
        pollfd ready{s.fd, POLLIN, 0};
        while (true) {
            if (s_stopping) throw std::runtime_error("stopped");
            if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("receive: timed out");
            // An interrupted poll just goes round again. A socket error also makes poll return
            // above 0, and then surfaces in recv.
            const int n = ::poll(&ready, 1, 20);
            if (n > 0) break;
            if (n < 0 && errno != EINTR)
                throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        // Bytes the reply does not cover keep the request's values.
        if (::recv(s.fd, buffer, sizeof buffer, 0) < 0)
            throw std::runtime_error(std::string("receive: ") + std::strerror(errno));
        if (Debug::DebugLogEnabled())
            Debug::LogFormat("KVInternetThread->>GetMillisFromNTPServer->>Server: {0}, TimeTaken(Millis):{1}",
                             {host, MillisSince(start)});
        const std::int64_t t = GetTimeFromNTPServerResponse(buffer);
        // NTP has no HTTP status, so 200 or 404 is made up here to let IsHttpCodeValid judge both
        // protocols alike.
        statusCode = t >= 1 ? 200 : 404;
        return t;
    } catch (const std::exception& e) {
        Debug::Log(std::string("KVInternetThread->>Exception: ") + e.what());
        return 0;
    }
}

// With A, B and C listed: A fails, pause, B fails, pause, C answers and its time is returned. Had
// C failed, the next server would be A again, equal to first, and the result 0. The status is that
// of the last source asked. The callback runs on the calling thread, even when the list is empty.
std::int64_t KVInternetThread::GetCurrentMillis(const Callback& callback, std::int32_t* statusCode) {
    KVInternetConfigData config = configData;  // this walk's own position
    std::int32_t status = 404;
    std::int64_t t = 0;
    const std::string first = config.GetFirstServer();
    std::string server = first;
    while (!server.empty() && !s_stopping) {
        t = server.rfind("http", 0) == 0 ? GetMillisFromHTTPServer(server, status)
                                         : GetMillisFromNTPServer(server, status);
        server = config.GetNextServer();
        if (t >= 1) break;
        engine::MonotonicClock::SleepUntil(
            engine::MonotonicClock::Now() + std::chrono::milliseconds(s_failurePause.load()),
            [] { return s_stopping.load(); });
        if (server == first) break;
    }
    config.ResetServerIndex();
    // A source that answered a date before 1970 (an NTP reply of zeros reads as 1900) found no time: the
    // callers test for 0.
    if (t < 1) t = 0;
    if (statusCode) *statusCode = status;
    if (callback) callback(t);
    return t;
}

// A thread that has ended stays joinable until joined, so the flag is what tells a live loop from
// a finished one.
bool KVInternetThread::IsThreadRunning() const {
    return currentThread && currentThread->joinable() && isThreadRunning;
}

void KVInternetThread::StartInternetMonitorThread() {
    if (isThreadRunning) {
        Debug::Log("KVInternetThread->>StartInternetMonitorThread->>Thread is already running");
        return;
    }
    // A previous thread still finishing its sleep is joined first, so two never loop at once.
    if (currentThread && currentThread->joinable()) currentThread->join();
    // Must sit between the join and the start: set earlier, the old loop could see true again and
    // keep the join waiting; set later, the new loop could read false and end at once.
    isThreadRunning = true;
    currentThread.emplace([this, work = engine::MonotonicClock::Work()] {
        work.Enter();
        MonitorLoop();
    });
}

// Only asks the loop to end and returns without waiting; the join is left to the next start or the
// destructor.
void KVInternetThread::StopInternetMonitorThread() {
    isThreadRunning = false;
    currentMillis = -1;
    std::ostringstream id;
    if (currentThread) id << currentThread->get_id();
    Debug::Log("KVInternetThread->>StopInternetMonitorThread->>Stoping for Thread: " + id.str());
}

void KVInternetThread::MonitorLoop() {
    Debug::Log("KVInternetThread->>StartInternetMonitorThread->>Starting for Thread: " + ThreadId());
    updateTimeInterval = configData.updateIntervalInMillisIfNotReachable;
    // An exception leaving a thread function would terminate the process; caught here, it ends
    // only this monitor, and the cleared flag shows it.
    try {
        while (isThreadRunning) {
            std::int32_t status = 404;
            const std::int64_t t = GetCurrentMillis(nullptr, &status);
            currentMillis = t;
            isInternetConnected = configData.IsHttpCodeValid(status);
            if (t < 1) {
                updateTimeInterval = configData.updateIntervalInMillisIfNotReachable;
                updateTimeIncrement = 0;
            } else {
                // With the default settings and a new object, successes in a row pause for 3000,
                // 4000, 5000 ms and so on. At 20000 the limit is not yet exceeded, so one more
                // step leads to 21000, where it stays. A failure brings back 3000.
                updateTimeInterval += updateTimeIncrement;
                updateTimeIncrement = updateTimeInterval > configData.maxUpdateIntervalInMillis ? 0 : 1000;
            }
            if (Debug::DebugLogEnabled())
                Debug::LogFormat(
                    "KVInternetThread->>Thread->>UpdateIntervalMillis: {0}, IsInternetAvail: {1}, "
                    "CurrentTimeMillis: {2}, "
                    "StatusCode: {3}, ThreadId: {4}",
                    {updateTimeInterval, t > 0, static_cast<long long>(t), status, ThreadId()});
            // A stop may arrive during the walk, so the flag is read again before the clock is
            // touched. A failed walk passes 0, which the unforced update refuses.
            if (isThreadRunning) KVTimer::Instance().SetServerTimeInMillis(t, false);
            // Never loop without pausing, whatever a partial file set; wake early when asked to stop.
            engine::MonotonicClock::SleepUntil(
                engine::MonotonicClock::Now() + std::chrono::milliseconds(std::max(updateTimeInterval, 100)),
                [this] { return !isThreadRunning; });
        }
    } catch (const std::exception& e) {
        Debug::Log(std::string("KVInternetThread->>Thread->>Exception inside Thread, ") + e.what());
        isThreadRunning = false;
    }
    Debug::Log("KVInternetThread->>Thread->>Stopping Thread, " + ThreadId() +
               ", IsThreadRunning: " + (isThreadRunning ? "True" : "False"));
}

}  // namespace KVPlugins::Internet
