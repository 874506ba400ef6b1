/*
 * Runs an httplib server on its own thread for the object's lifetime, so that a test can point a
 * client at url() and then compare hits() with what it expected. The constructor returns once the
 * server is running; the destructor stops it before joining the thread, as the join would
 * otherwise wait forever.
 */
#pragma once
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace onlinetest {

/// A plain HTTP service on 127.0.0.1 and an ephemeral port that answers every path with one body and
/// records what it was sent: stands in for the token-information and league-list services.
class LoopbackHttp {
public:
    struct Hit {
        std::string method, path, query, body, contentType;
    };

    explicit LoopbackHttp(std::string body, int status = 200) : m_body(std::move(body)), m_status(status) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard guard(m_lock);
            std::string query;
            // Rebuilt from the parsed parameters, so it is not the raw query text: a=1 and b=2
            // give "a=1&b=2", with nothing escaped again.
            for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
            m_hits.push_back({req.method, req.path, query, req.body, req.get_header_value("Content-Type")});
            res.status = m_status;
            res.set_content(m_body, "application/json");
        };
        m_server.Get(".*", handler);
        m_server.Post(".*", handler);
        // Bound before the thread starts, so the port is known to url().
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackHttp() {
        m_server.stop();
        if (m_thread.joinable()) m_thread.join();
    }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // Returns a copy, since the handler may append while the caller reads.
    std::vector<Hit> hits() const {
        std::lock_guard guard(m_lock);
        return m_hits;
    }

private:
    std::string m_body;
    int m_status;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_lock;
    std::vector<Hit> m_hits;
};

}  // namespace onlinetest
