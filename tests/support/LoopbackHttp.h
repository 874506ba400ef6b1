/*
 * Runs a small HTTP server whose single handler records the request and sends the fixed reply,
 * while the test reads copies of the records through hits.
 */
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "services/standin/LoopbackServer.h"

namespace testsupport {

/// A loopback service that answers every GET and POST with one body and records what it was sent: stands
/// in for the token-information and league-list services.
class LoopbackHttp {
public:
    // The query is rebuilt from the parsed parameters, so it is decoded and may differ from the
    // text sent.
    struct Hit {
        std::string method, path, query, body, contentType;
    };

    explicit LoopbackHttp(std::string body, int status = 200) : m_body(std::move(body)), m_status(status) {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            // Requests arrive on the server's own threads, so the list is shared with the test
            // under this lock.
            std::lock_guard guard(m_lock);
            std::string query;
            for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
            m_hits.push_back({req.method, req.path, query, req.body, req.get_header_value("Content-Type")});
            res.status = m_status;
            res.set_content(m_body, "application/json");
        };
        m_server.Get(".*", handler);
        m_server.Post(".*", handler);
        m_server.Start();
    }
    // Stopping comes before the members are destroyed, because the handler uses them through the
    // captured pointer; copying is ruled out for the same reason.
    ~LoopbackHttp() { m_server.Stop(); }
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    std::string url(const std::string& path) const { return m_server.url(path); }
    std::vector<Hit> hits() const {
        std::lock_guard guard(m_lock);
        return m_hits;
    }

private:
    std::string m_body;
    int m_status;
    mutable std::mutex m_lock;
    std::vector<Hit> m_hits;
    services::standin::LoopbackServer m_server;
};

}  // namespace testsupport
