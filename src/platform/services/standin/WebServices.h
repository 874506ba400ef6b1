#pragma once
#include <chrono>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "services/standin/LoopbackServer.h"

namespace services::standin {

/// A loopback stand-in for the game maker's web services, answered from the shipped content: the game
/// variables (enciphered as the client reads them, with the news feed of the stand-in's content), the two
/// pricing services from the shipped price lists, the inbox and redeem codes of the stand-in's content
/// folder, the running-league list, the country, the exchange rates, the legal pages, the sign-in token's
/// information, the content files the variables name, and the connectivity check. Every reply carries a Date
/// header. The paths are those the project configuration names; anything else gets the services' error
/// envelope.
class WebServices {
public:
    struct Options {
        std::string assetsDir;   ///< the game's built-in content; empty: the engine's content folder
        std::string contentDir;  ///< inbox, redeem codes, news and country; empty: the content's "Services"
        int port = 0;            ///< on 127.0.0.1; 0: a free one
        std::function<void(const std::string&)> log;  ///< one line a request when set
        /// Redeemed codes by device, kept across restarts when set (a file in the stand-in's data folder);
        /// a file there that does not read stops the constructor, which throws std::runtime_error.
        std::string redeemedFile;
        /// From a request's first byte to the end of its body; a request not whole by then is closed.
        std::chrono::milliseconds requestDeadline{10'000};
    };
    static constexpr std::size_t kMaxRequestBytes = 1u << 20;
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    /// Throws std::runtime_error when the port is taken or the redeemed codes' file does not read.
    explicit WebServices(Options options);
    ~WebServices();
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

    int port() const { return m_server.port(); }
    std::string url(const std::string& path = {}) const { return m_server.url(path); }

    /// The text cipher the client reads: AES-CBC with PKCS#7 padding under the content's key and vector
    /// (or the environment's), in Base64.
    std::string Encipher(const std::string& plain) const;
    /// The same cipher without Base64, as the newer pricing service sends it.
    std::string EncipherBytes(const std::string& plain) const;
    /// An HTTP date ("Tue, 29 Dec 2026 12:00:00 GMT") of the wall clock.
    static std::string HttpDate();

private:
    void Route(const httplib::Request& req, httplib::Response& res);
    /// What the request log calls the path.
    std::string ServiceName(const std::string& path, int status) const;
    std::string Asset(const std::string& path) const;
    nlohmann::json Content(const std::string& file) const;
    void GameVariables(const httplib::Request& req, httplib::Response& res);
    void Inbox(httplib::Response& res);
    void Redeem(const httplib::Request& req, httplib::Response& res);
    void Leagues(httplib::Response& res);
    void Country(httplib::Response& res);
    void LegalPage(const std::string& name, httplib::Response& res);
    void CdnFile(const std::string& name, httplib::Response& res);

    Options m_options;
    std::string m_key, m_iv;
    std::string m_variablesPath, m_pricingPath, m_pricingV2Path, m_inboxPath, m_redeemPath, m_countryPath,
        m_newsPath, m_leaguePath, m_leagueLivePath, m_connectivityPath, m_currencyPath, m_tokenInfoPath;
    mutable std::mutex m_lock;
    nlohmann::json m_redeemed;       // device id -> codes
    bool m_redeemedUnsaved = false;  // a claim the file does not hold yet (its write failed)
    LoopbackServer m_server;
};

}  // namespace services::standin
