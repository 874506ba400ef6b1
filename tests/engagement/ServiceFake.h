#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "plugins/services/CryptoUtil.h"
#include "services/standin/LoopbackServer.h"

namespace engagementtest {

/// A loopback stand-in for the maker's JSON services: a POST to `path` gets the next queued answer
/// (the last one again while nothing new is queued), enciphered with the plug-ins' cipher unless queued raw;
/// an answer marked `hold` is kept back until the test releases it (the client's time-out runs out first).
class ServiceFake {
public:
    struct Answer {
        std::string body;
        bool hold = false;
    };

    explicit ServiceFake(std::string path) : m_path(std::move(path)) {
        server.Post(m_path, [this](const httplib::Request& req, httplib::Response& res) {
            Answer a;
            {
                std::unique_lock g(lock);
                requests.push_back(req.body);
                contentTypes.push_back(req.get_header_value("Content-Type"));
                if (!answers.empty()) {
                    a = answers.front();
                    if (answers.size() > 1)
                        answers.pop_front();
                    else
                        lastServed = true;
                }
                if (a.hold) released.wait_for(g, std::chrono::seconds(10), [this] { return release; });
            }
            res.set_content(a.body, "text/plain");
        });
        server.Start();
    }
    ~ServiceFake() {
        Release();
        server.Stop();
    }
    std::string url() const { return server.url(m_path); }

    static std::string Cipher(const nlohmann::json& j) {
        return *KVPlugins::CryptoUtil::EncryptData(j.dump());
    }
    /// Queues a JSON answer, enciphered as the service sends it.
    void Reply(const nlohmann::json& j) { Raw(Cipher(j)); }
    void Raw(const std::string& body, bool hold = false) {
        std::lock_guard g(lock);
        if (lastServed) answers.clear();  // the answer kept for repeats gives way to a new one
        lastServed = false;
        if (hold) release = false;
        answers.push_back({body, hold});
    }
    void Release() {
        std::lock_guard g(lock);
        release = true;
        released.notify_all();
    }
    std::vector<std::string> Requests() {
        std::lock_guard g(lock);
        return requests;
    }
    std::vector<std::string> ContentTypes() {
        std::lock_guard g(lock);
        return contentTypes;
    }

private:
    std::string m_path;
    services::standin::LoopbackServer server;
    std::mutex lock;
    std::condition_variable released;
    bool release = false;
    bool lastServed = false;
    std::deque<Answer> answers;
    std::vector<std::string> requests, contentTypes;
};

}  // namespace engagementtest
