#include "services/standin/LoopbackServer.h"

#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

#include "services/HttpClient.h"

namespace services::standin {

LoopbackServer::LoopbackServer() {
    // The library's default shares the port with any other process that asks for it (SO_REUSEPORT): two
    // stand-ins would split one port's requests between them. Only a closed listener's port is reused.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // A stop waits for the connections that clients keep open between requests to go idle for this long.
    set_keep_alive_timeout(1);
    // A reply's head and body go out as two writes: on a kept connection the second would wait for the
    // client's delayed acknowledgement of the first.
    set_tcp_nodelay(true);
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start() {
    if (!Start(0)) throw std::runtime_error("loopback server: no free port on 127.0.0.1");
}

bool LoopbackServer::Start(int port) {
    if (port == 0) {
        m_port = bind_to_any_port("127.0.0.1");
        if (m_port <= 0) return false;
    } else {
        if (!bind_to_port("127.0.0.1", port)) return false;
        m_port = port;
    }
    m_thread = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

void LoopbackServer::Stop() {
    if (!m_thread.joinable()) return;
    // This process's own client closes what it keeps open here, so the stop waits for none of it.
    HttpClient::CloseIdleConnections();
    stop();
    m_thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

}  // namespace services::standin
