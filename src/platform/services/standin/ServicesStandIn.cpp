#include "services/standin/ServicesStandIn.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/platform/Application.h"
#include "services/standin/OwnerOnlyFile.h"

namespace services::standin {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The settings the game's backend client reads its app id and secret key from.
constexpr const char* kAppIdSetting = "HOVREN_BACKEND_APP_ID";
constexpr const char* kSecretKeySetting = "HOVREN_BACKEND_SECRET_KEY";

json ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return json();
    auto j = json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    return j.is_discarded() ? json() : j;
}

int PortOf(const std::string& url, int fallback) {
    for (const char* prefix : {"http://127.0.0.1:", "http://localhost:"}) {
        if (url.rfind(prefix, 0) != 0) continue;
        try {
            const int port = std::stoi(url.substr(std::string(prefix).size()));
            if (port > 0 && port < 65536) return port;
        } catch (const std::exception&) {
        }
    }
    return fallback;
}

/// Writes `doc` as the file, owner-only and on the disk, in one rename.
void WriteOwnerOnly(const fs::path& file, const json& doc) {
    if (!WriteOwnerOnlyFile(file.string(), doc.dump(2) + "\n"))
        throw std::runtime_error("services stand-in: cannot write " + file.string());
}

/// The folder's guests file, made owner-only when missing; -1 when it cannot be opened.
int OpenStandInGuestsFile(const std::string& dataDir) {
    const std::string path = (fs::path(dataDir) / ServicesStandIn::GuestLease::kFile).string();
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

std::string ServicesStandIn::DefaultDataFolder(const std::string& name) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + name;
    return name + "-data";
}

std::pair<int, int> ServicesStandIn::ConfiguredPorts(const std::string& assetsDir) {
    const fs::path root = assetsDir.empty() ? engine::Application::streamingAssetsPath() : assetsDir;
    const json backend = ReadJson(root / "Resources/Backend/KSConfiguration.json");
    const json project =
        ReadJson(root / "Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json");
    const std::string host = backend.is_object() ? backend.value("sandboxHost", "") : "";
    const std::string web = project.is_object() ? project.value("gameVariableApiUrl", "") : "";
    return {PortOf(host, 8480), PortOf(web, 8080)};
}

std::pair<std::string, std::string> ServicesStandIn::Credentials(const std::string& dataDir, bool create) {
    const fs::path file = fs::path(dataDir) / kCredentialsFile;
    std::error_code exists;
    json saved = ReadJson(file);
    // A folder's key is kept as it is: a new one would lock out every game holding the old one.
    if (fs::exists(file, exists) &&
        (!saved.is_object() || !saved.contains("appId") || !saved["appId"].is_string() ||
         !saved.contains("secretKey") || !saved["secretKey"].is_string()))
        throw std::runtime_error("services stand-in: " + file.string() +
                                 " does not read as the folder's app id and secret key; it is kept as it "
                                 "is (mend or remove it)");
    if (!saved.is_object()) saved = json::object();
    std::string appId = saved.value("appId", ""), secret = saved.value("secretKey", "");
    if (const char* v = std::getenv(kAppIdSetting); v && *v) appId = v;
    if (const char* v = std::getenv(kSecretKeySetting); v && *v) secret = v;
    const bool kept = !saved.value("appId", "").empty() && !saved.value("secretKey", "").empty();
    if (!create || kept) return {appId, secret};
    // A new folder gets a key of its own, readable by its owner only, never a built-in one.
    if (appId.empty()) appId = "10001";
    if (secret.empty()) secret = RandomHex(16);
    OwnerOnlyFolder(dataDir);
    WriteOwnerOnly(file, json{{"appId", appId}, {"secretKey", secret}});
    return {appId, secret};
}

std::string ServicesStandIn::ChatPassword(const std::string& dataDir) {
    const fs::path file = fs::path(dataDir) / kCredentialsFile;
    json saved = ReadJson(file);
    if (!saved.is_object())
        throw std::runtime_error("services stand-in: " + file.string() + " is unreadable");
    if (saved.contains("chatPassword") && saved["chatPassword"].is_string() &&
        !saved["chatPassword"].get<std::string>().empty())
        return saved["chatPassword"].get<std::string>();
    // A folder made before it kept one gets it beside its key; the key is kept as it is.
    saved["chatPassword"] = RandomHex(16);
    WriteOwnerOnly(file, saved);
    return saved["chatPassword"].get<std::string>();
}

std::optional<std::pair<std::string, std::string>> ServicesStandIn::ProvenCredentials(
    const std::string& dataDir, const std::string& backendUrl, std::string& why,
    std::chrono::milliseconds holderWait) {
    // The proof holds for the port the game asks on, so only that port's own listener can make it.
    const int port = PortOf(backendUrl, 0);
    if (port == 0) {
        why = backendUrl + " is not a port on 127.0.0.1";
        return std::nullopt;
    }
    // A stand-in that holds the folder but is not answering yet (it is reading its database, or making
    // the folder's key) is waited for, within the bound; without a holder the first answer stands.
    const auto until = std::chrono::steady_clock::now() + holderWait;
    for (;;) {
        why.clear();
        std::pair<std::string, std::string> credentials;
        try {
            credentials = Credentials(dataDir, false);
        } catch (const std::exception& e) {
            why = e.what();
        }
        bool answered = false;
        if (!credentials.second.empty()) {
            const std::string challenge = RandomHex(16);
            httplib::Client client(backendUrl);
            client.set_connection_timeout(2);
            client.set_read_timeout(5);
            const auto res = client.Get(std::string(FakeBackend::kProofPath) + "?challenge=" + challenge);
            answered = static_cast<bool>(res);
            const json reply = res ? json::parse(res->body, nullptr, false) : json();
            const std::string expected = FakeBackend::Proof(credentials.second, challenge, port);
            const std::string proof =
                reply.is_object() && reply.contains("proof") && reply["proof"].is_string()
                    ? reply["proof"].get<std::string>()
                    : std::string();
            if (proof.size() == expected.size() &&
                CRYPTO_memcmp(proof.data(), expected.data(), proof.size()) == 0)
                return credentials;
            why = res ? "the services there did not prove they hold the folder's key" : "no answer there";
        } else if (why.empty()) {
            why = "the folder " + dataDir + " holds no secret key";
        }
        // Something that answers without the proof is not the folder's stand-in: no wait for it.
        if (answered || !FolderHeld(dataDir)) return std::nullopt;
        if (std::chrono::steady_clock::now() >= until) {
            why += " (the stand-in holding the folder did not answer in time)";
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

ServicesStandIn::GuestLease::GuestLease(const std::string& dataDir, std::chrono::milliseconds wait) {
    m_fd = OpenStandInGuestsFile(dataDir);
    if (m_fd < 0) return;
    if (::flock(m_fd, LOCK_SH | LOCK_NB) == 0) return;
    // The stand-in's own game holds the file alone only once its guests are gone and it is stopping.
    m_holderStopped = true;
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(m_fd, LOCK_SH | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= until) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ServicesStandIn::GuestLease::~GuestLease() {
    if (m_fd >= 0) ::close(m_fd);
}

bool ServicesStandIn::AwaitGuests(std::chrono::milliseconds bound, const std::function<void()>& waiting) {
    if (m_guestsLock < 0) m_guestsLock = OpenStandInGuestsFile(m_dataDir);
    if (m_guestsLock < 0) return true;  // no guest could have taken a lease either
    const auto until = std::chrono::steady_clock::now() + bound;
    bool said = false;
    while (::flock(m_guestsLock, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= until) {
            Log("services: stopping while other games still play against this stand-in (waited " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(bound).count()) + " s)");
            return false;
        }
        if (!said) {
            said = true;
            Log("services: other games still play against this stand-in; it stops once they end");
            if (waiting) waiting();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

ServicesStandIn::ServicesStandIn(Options options) : m_echo(options.echo), m_dataDir(options.dataDir) {
    if (options.dataDir.empty()) throw std::runtime_error("services stand-in: no data folder");
    OwnerOnlyFolder(options.dataDir);
    // The folder is taken before its key is read or made: a second stand-in started at once then neither
    // makes a key of its own nor reads one the first is still writing, and a game that finds the folder
    // taken knows to wait for the holder's answer.
    int lock = LockFolder(options.dataDir);
    try {
        const std::string logPath = (fs::path(options.dataDir) / kLogFile).string();
        // The log is made owner-only before the stream appends to it: it names the folder's users.
        if (const int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); fd >= 0)
            ::close(fd);
        m_logFile.open(logPath, std::ios::app);
        const auto [backendPort, webPort] = ConfiguredPorts(options.assetsDir);
        auto log = [this](const std::string& line) { Log(line); };
        // The redeemed codes are read before the database is opened: a record that does not read stops
        // the stand-in before anything in the folder changes.
        WebServices::Options web;
        web.assetsDir = options.assetsDir;
        web.port = options.webPort < 0 ? webPort : options.webPort;
        web.log = log;
        web.redeemedFile = (fs::path(options.dataDir) / "redeemed.json").string();
        m_web = std::make_unique<WebServices>(std::move(web));
        // A key lost beside a database in use is made anew (the accounts do not depend on it), but said:
        // every game given the old key is refused from now on.
        const fs::path keyFile = fs::path(options.dataDir) / kCredentialsFile;
        const fs::path database = fs::path(options.dataDir) / FakeBackend::kDatabaseFile;
        std::error_code ec;
        const bool keyLost = !fs::exists(keyFile, ec) && fs::file_size(database, ec) > 0 && !ec;
        const char* givenKey = std::getenv(kSecretKeySetting);
        const auto [appId, secret] = Credentials(options.dataDir, true);
        if (keyLost && !(givenKey && *givenKey))
            Warn("services: " + keyFile.string() + " was missing beside the database " + database.string() +
                 ": a new secret key is made there; a game given the old key is refused until it is given "
                 "the new one");
        FakeBackend::Options backend;
        backend.appId = appId;
        backend.secretKey = secret;
        backend.chatPassword = ChatPassword(options.dataDir);
        backend.dataDir = options.dataDir;
        backend.folderLock = std::exchange(lock, -1);  // the backend's from here, also when it fails
        backend.port = options.backendPort < 0 ? backendPort : options.backendPort;
        backend.liveClock = true;
        backend.recordRequests = false;
        // Every game keeps a connection open between its requests: enough for a room of players at once.
        backend.threads = 48;
        backend.log = log;
        backend.saved = std::move(options.saved);
        m_backend = std::make_unique<FakeBackend>(std::move(backend));
    } catch (...) {
        if (lock >= 0) ::close(lock);
        throw;
    }
    Log("services: backend on " + backendUrl() + ", web services on " + webUrl() + ", data in " +
        options.dataDir);
}

ServicesStandIn::~ServicesStandIn() {
    m_web.reset();
    m_backend.reset();
    Log("services: stopped");
    if (m_guestsLock >= 0) ::close(m_guestsLock);  // a game waiting to play here may start its own now
}

void ServicesStandIn::Warn(const std::string& line) {
    Log(line);
    if (!m_echo) std::fprintf(stderr, "%s\n", line.c_str());
}

void ServicesStandIn::Log(const std::string& line) {
    std::lock_guard guard(m_logLock);
    if (m_logFile) m_logFile << Stamp() << " " << line << std::endl;
    if (m_echo) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
}

}  // namespace services::standin
