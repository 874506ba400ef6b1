/*
 * Serves pictures and one text body over loopback HTTP and counts the picture requests. Tests
 * change the answers from their own thread while the handlers read them on the server's, so both
 * sides take the same mutex. The routes are registered before the server starts, and it is stopped
 * before the data they use is destroyed.
 */
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/rendering/Texture2D.h"
#include "services/standin/LoopbackServer.h"

namespace pluginstest {

/// A loopback picture host: "/img/<name>" answers what the test put under that name (404 otherwise),
/// with an optional ETag, and counts the hits per name. "/gv" answers the game-variables body set.
class PictureServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string etag;
    };

    PictureServer() {
        server.Get(R"(/img/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard g(lock);
            // Counted before the lookup, so a request that ends in 404 is a hit too.
            ++hits[req.matches[1]];
            auto it = pictures.find(req.matches[1]);
            if (it == pictures.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            if (!it->second.etag.empty()) res.set_header("ETag", it->second.etag);
            res.set_content(it->second.body, "application/octet-stream");
        });
        server.Get("/gv", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard g(lock);
            res.status = gvStatus;
            res.set_content(gvBody, "text/plain");
        });
        server.Start();
    }
    // Members are destroyed in reverse order, so the maps and the mutex would go before the
    // server. Stopping it here keeps a handler from using them after that.
    ~PictureServer() { server.Stop(); }
    std::string url(const std::string& name) const { return server.url("/img/" + name); }
    std::string gvUrl() const { return server.url("/gv"); }
    void Put(const std::string& name, std::string body, int status = 200, std::string etag = {}) {
        std::lock_guard g(lock);
        // Replaces the earlier answer whole: a status or ETag left out goes back to 200 or none.
        // The hit count carries on.
        pictures[name] = Answer{std::move(body), status, std::move(etag)};
    }
    void SetGameVariables(const std::string& body, int status = 200) {
        std::lock_guard g(lock);
        gvBody = body;
        gvStatus = status;
    }
    int Hits(const std::string& name) {
        std::lock_guard g(lock);
        // A name never requested gets a zero entry here, which is why this method is not const.
        return hits[name];
    }
    int TotalHits() {
        std::lock_guard g(lock);
        int n = 0;
        for (auto& [name, count] : hits) n += count;
        return n;
    }

    /// A small picture's PNG bytes.
    static std::string Png(int width = 4, int height = 3) {
        engine::Texture2D picture(width, height);
        // At the default size the last pixel, x 3 and y 2, has red 0.6 and green 0.6, so the
        // colours vary without passing 1.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.SetPixel(x, y, engine::Color(x * 0.2f, y * 0.3f, 0.5f, 1));
        auto bytes = picture.EncodeToPNG();
        return std::string(bytes.begin(), bytes.end());
    }

private:
    services::standin::LoopbackServer server;
    std::mutex lock;
    std::map<std::string, Answer> pictures;
    std::map<std::string, int> hits;
    std::string gvBody;
    int gvStatus = 200;
};

}  // namespace pluginstest
