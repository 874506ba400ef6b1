#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

namespace services::standin {

/// An HTTP server on 127.0.0.1 and an ephemeral port, standing in for a service in tests. Routes are added
/// before `Start` (the server reads them unlocked while serving); `Stop` runs before the owner's state that
/// handlers touch goes away, and again, harmlessly, on destruction.
///
/// The port clients reach is a gate in front of the HTTP library's own listener: it passes a request on only
/// once its head is whole, gives each request (head and body) one deadline, and bounds the connections of
/// each client address, so a client that trickles its bytes never holds one of the library's workers long.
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
    /// Connections one client address may hold open at once; more are closed as they come.
    void SetConnectionsPerAddress(int limit) { m_perAddress = limit; }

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
    int m_perAddress = 128;
    std::thread m_thread, m_gateThread;
};

}  // namespace services::standin
