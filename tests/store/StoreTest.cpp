/*
 * Prepares the surroundings of the store's plug-in tests: a host object for routines, the
 * main-thread queue and a loopback HTTP server. SetUp and each game start go through StartHost,
 * while the server is started once per test. The remaining helpers write the configuration with
 * the service addresses, encode replies, and keep a locked log of the requests received.
 */
#include "StoreTest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include "plugins/PluginsManager.h"
#include "plugins/foundation/KVRuntarManager.h"
#include "plugins/gamevariables/GameBalancingPlugin.h"
#include "plugins/services/CryptoUtil.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"
#include "services/HttpClient.h"
#include "store/currency/KVCurrencyUtil.h"
#include "store/pricing/Pricing.h"
#include "store/pricing/PricingPlugin.h"
#include "store/pricing/PricingTool.h"

namespace storetest {

namespace {

// Has no behaviour of its own; it only gives the plug-in manager a component to work with.
class StoreHost : public engine::Behaviour {};
ENGINE_COMPONENT(StoreHost) {}

}  // namespace

void StoreTest::SetUp() {
    PluginsTest::SetUp();
    StartHost();
    server.Start();
}

void StoreTest::OnGameStart() {
    // A new start of the game needs a new host, so m_host is replaced here and a pointer taken
    // from host() earlier must not be kept.
    PluginsTest::OnGameStart();
    StartHost();
}

void StoreTest::StartHost() {
    m_host = engine::GameObject::Create("KVPluginManager")->AddComponent<StoreHost>();
    KVPlugins::KVRuntarManager::Initialize(m_host);
    KVPlugins::KVRuntarMainThreadHelper::CreateInstance();
}

void StoreTest::TearDown() {
    server.Stop();
    // Request threads are joined before the base fixture is taken down, so none is still running
    // while its state goes away.
    services::HttpClient::JoinAll();
    engine::WallClock::UseSystem();
    PluginsTest::TearDown();
}

void StoreTest::WriteConfig(const std::string& legacyUrl, const std::string& currentUrl,
                            const std::string& currencyUrl) {
    nlohmann::json config = {{"platform", 1},
                             {"gameIdAndroid", "hovren-android"},
                             {"pricingToolUrl", legacyUrl},
                             {"pricingToolUrl_v2", currentUrl},
                             {"currencyUrl", currencyUrl}};
    WriteContent("Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json", config.dump());
}

std::string StoreTest::DeadUrl(const std::string& path) {
    // A port the system just handed out and took back: nothing listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to choose a free one;
    // getsockname then reads back its number.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + path;
}

std::string StoreTest::Compress(const std::string& text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    // compressBound gives an upper limit and compress sets size to the bytes really used. Without
    // the cut, zero bytes would trail the data and be enciphered with it.
    out.resize(size);
    return out;
}

std::string StoreTest::Encipher(const std::string& text, bool compress) {
    using KVPlugins::CryptoUtil;
    const auto cipher = CryptoUtil::EncryptData(compress ? Compress(text) : text, CryptoUtil::BuiltInKey(),
                                                CryptoUtil::BuiltInIV(), CryptoUtil::PaddingMode::PKCS7);
    // EncryptData returns base64 text, but the reply carries raw bytes, so it is decoded again.
    // Compression comes first, so a reader has to decipher before it inflates.
    return *CryptoUtil::FromBase64(*cipher);
}

void StoreTest::Record(const httplib::Request& req) {
    std::lock_guard guard(m_lock);
    m_requests.emplace_back(req.path, req.body);
}

std::vector<std::pair<std::string, std::string>> StoreTest::Requests() {
    // Returns a copy made under the lock, so a test can walk through it while the server is still
    // recording.
    std::lock_guard guard(m_lock);
    return m_requests;
}

}  // namespace storetest
