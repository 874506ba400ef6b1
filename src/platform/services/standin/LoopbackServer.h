#pragma once
#include <httplib.h>

#include <string>
#include <string_view>
#include <thread>

namespace services::standin {

/// An HTTP server on 127.0.0.1 and an ephemeral port, standing in for a service in tests. Routes are added
/// before `Start` (the server reads them unlocked while serving); `Stop` runs before the owner's state that
/// handlers touch goes away, and again, harmlessly, on destruction.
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

    int port() const { return m_port; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string url(std::string_view path = {}) const;

private:
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace services::standin
