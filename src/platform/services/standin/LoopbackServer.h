#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>

namespace services::standin {

/// An HTTP server on 127.0.0.1 and an ephemeral port, standing in for a service in tests. Routes are added
/// before `Start` (the server reads them unlocked while serving); `Stop` runs before the owner's state that
/// handlers touch goes away, and again, harmlessly, on destruction.
///
/// The port clients reach is a gate in front of the HTTP library's own listener: it passes a request on only
/// once its head is whole, gives each request (head and body) one deadline and each reply one for the client
/// to take it, and bounds the bytes it holds for a connection, so a client that trickles its bytes never
/// holds one of the library's workers long. Every player on this machine shares 127.0.0.1: connections are
/// not counted by address. When the gate is full, the connection whose unfinished head has waited longest
/// makes room for a new one.
class LoopbackServer : public httplib::Server {
public:
    LoopbackServer();
    ~LoopbackServer() override;
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Binds a free port and serves on a thread of its own; returns once requests are taken.
    void Start();
    /// Binds `port` on 127.0.0.1 (0: a free one) and serves as `Start` does; false when it is taken.
    bool Start(int port);
    void Stop();

    /// The time from a request's first byte to the end of its body; a request not whole by then is closed.
    void SetRequestDeadline(std::chrono::milliseconds deadline) { m_deadline = deadline; }
    /// Connections the gate holds at once (0: as many as the process's open-file limit allows).
    void SetMaxConnections(std::size_t limit) { m_maxLinks = limit; }

    int port() const { return m_port; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path = {}) const;

private:
    void Gate();

    int m_port = 0;
    int m_innerPort = 0;
    int m_gateFd = -1;
    int m_wake[2] = {-1, -1};
    std::chrono::milliseconds m_deadline{10'000};
    std::size_t m_maxLinks = 0;
    std::thread m_thread, m_gateThread;
};

}  // namespace services::standin
