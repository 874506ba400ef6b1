#include "services/standin/LoopbackServer.h"

#include <chrono>
#include <stdexcept>

namespace services::standin {

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start() {
    m_port = bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("loopback server: no free port on 127.0.0.1");
    m_thread = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackServer::Stop() {
    if (!m_thread.joinable()) return;
    stop();
    m_thread.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

}  // namespace services::standin
