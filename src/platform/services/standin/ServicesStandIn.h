#pragma once
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "services/standin/FakeBackend.h"
#include "services/standin/WebServices.h"

namespace services::standin {

/// The game's online services as one stand-in a player runs on loopback: the backend, its state in the
/// data folder's database, and the web services, each request logged to the folder's "services.log".
class ServicesStandIn {
public:
    struct Options {
        std::string dataDir;
        int backendPort = -1;  ///< -1: the port the shipped configuration names; 0: a free one
        int webPort = -1;
        std::string assetsDir;  ///< empty: the engine's content folder
        bool echo = false;      ///< also print each log line
        /// Called once each backend request's changes are saved, before its reply (crash tests).
        std::function<void()> saved;
    };
    /// The data folder's file of the backend's app id and secret key (owner-only), made on first start.
    static constexpr const char* kCredentialsFile = "backend.json";
    static constexpr const char* kLogFile = "services.log";

    /// Throws std::runtime_error when a port is taken or the folder cannot be used.
    explicit ServicesStandIn(Options options);
    ~ServicesStandIn();

    std::string backendUrl() const { return m_backend->host(); }
    std::string webUrl() const { return m_web->url(); }
    const std::string& appId() const { return m_backend->appId(); }
    const std::string& secretKey() const { return m_backend->secretKey(); }
    FakeBackend& backend() { return *m_backend; }

    /// The user's data folder of that name: under $XDG_DATA_HOME, else ~/.local/share, else "<name>-data"
    /// here.
    static std::string DefaultDataFolder(const std::string& name);
    /// The ports the shipped configuration names for the backend and the web services.
    static std::pair<int, int> ConfiguredPorts(const std::string& assetsDir = {});
    /// The app id and secret key: the environment's settings, else the folder's, else new ones kept there.
    static std::pair<std::string, std::string> Credentials(const std::string& dataDir, bool create);

    /// The password chat access hands out (the chat server's, which it must be given): kept in the
    /// credentials file beside the key, owner-only, and made there when the file holds none.
    static std::string ChatPassword(const std::string& dataDir);

    /// How long a game waits for a stand-in that holds the folder to answer.
    static constexpr std::chrono::milliseconds kHolderWait{10'000};
    /// The folder's app id and secret key when the backend at `backendUrl` (one this process did not
    /// start) proves it holds that key for the port asked, without the key being sent; none otherwise,
    /// with `why` told why. While the folder is held by a stand-in that does not answer yet, it asks
    /// again for up to `holderWait`.
    static std::optional<std::pair<std::string, std::string>> ProvenCredentials(
        const std::string& dataDir, const std::string& backendUrl, std::string& why,
        std::chrono::milliseconds holderWait = kHolderWait);

    /// How long the game that started a stand-in keeps it at its end for the games still playing on it.
    static constexpr std::chrono::seconds kGuestsWait{1200};
    /// At the end of the game that started it: keeps serving while other games hold the folder's guest
    /// lease, at most `bound`, calling `waiting` once when it has to wait. True when no guest is left;
    /// from then on no new guest takes the lease until this stand-in has stopped.
    bool AwaitGuests(std::chrono::milliseconds bound, const std::function<void()>& waiting = {});

    /// What a game playing against a stand-in it did not start holds for as long as it plays (a shared
    /// lock of the folder's "guests.lock", let go by the kernel however the game ends), so that the game
    /// that started the stand-in keeps it for it.
    class GuestLease {
    public:
        static constexpr const char* kFile = "guests.lock";
        /// Taken at once unless the stand-in's own game is stopping it: then waits for that, at most
        /// `wait`, and `holderStopped()` tells that the stand-in there has gone.
        GuestLease(const std::string& dataDir, std::chrono::milliseconds wait);
        ~GuestLease();
        GuestLease(const GuestLease&) = delete;
        GuestLease& operator=(const GuestLease&) = delete;
        bool held() const { return m_fd >= 0; }
        bool holderStopped() const { return m_holderStopped; }

    private:
        int m_fd = -1;
        bool m_holderStopped = false;
    };

private:
    void Log(const std::string& line);
    /// Logged, and printed also when the log is not echoed: what the one running the stand-in must know.
    void Warn(const std::string& line);

    std::mutex m_logLock;
    std::ofstream m_logFile;
    bool m_echo = false;
    std::string m_dataDir;
    int m_guestsLock = -1;  ///< held exclusively once the guests have gone, until the stand-in stops
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<WebServices> m_web;
};

}  // namespace services::standin
