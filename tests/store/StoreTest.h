#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "plugins/PluginsTest.h"
#include "services/standin/LoopbackServer.h"

namespace storetest {

/// The plug-ins fixture with the store's pricing and exchange-rate state reset, a routine host, the
/// main-thread queue and one loopback server standing in for the maker's services.
class StoreTest : public pluginstest::PluginsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// The routine host and the main-thread queue, made on every start of the game.
    void OnGameStart() override;

    /// Writes the project configuration: platform Android, the given addresses (an empty one is left
    /// empty; "{}" stands for this test's server).
    void WriteConfig(const std::string& legacyUrl, const std::string& currentUrl,
                     const std::string& currencyUrl);
    std::string Url(const std::string& path) const { return server.url(path); }
    /// An address on which nothing listens.
    static std::string DeadUrl(const std::string& path);

    /// Text zlib-compressed, then AES-enciphered with the built-in key (the pricing reply's bytes).
    static std::string Encipher(const std::string& text, bool compress = true);
    static std::string Compress(const std::string& text);

    /// The plug-in host routines run on.
    engine::Behaviour* host() const { return m_host; }

    services::standin::LoopbackServer server;
    /// Requests seen: path and body.
    std::vector<std::pair<std::string, std::string>> Requests();
    void Record(const httplib::Request& req);

private:
    void StartHost();
    engine::Behaviour* m_host = nullptr;
    std::mutex m_lock;
    std::vector<std::pair<std::string, std::string>> m_requests;
};

}  // namespace storetest
