#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/standin/LoopbackServer.h"

struct sqlite3;

namespace services::standin {

/// A loopback stand-in for the game-services backend on 127.0.0.1 and an ephemeral port. It checks the
/// common frame of every request (secret_key first and right, the Accept header, both escapings, no query
/// on a POST), keeps users, scores, wallets, app state and a clock, records every request, and answers
/// badly on demand. Given a data folder it keeps its state in a database there, one commit a request, and
/// reads it back on the next start.
class FakeBackend {
public:
    struct Options {
        std::string appId = "10001";
        std::string secretKey = "0123456789abcdef0123456789abcdef";
        std::string dataDir;     ///< where the database lives; empty: state in memory only
        int port = 0;            ///< on 127.0.0.1; 0: a free one
        bool liveClock = false;  ///< the server time is the wall clock's, not a set one
        int threads = 0;         ///< requests served at once; 0: the HTTP library's default
        bool recordRequests =
            true;  ///< keeps every request for `requests()` (a test's); off, memory stays flat
        /// From a request's first byte to the end of its body; a request not whole by then is closed.
        std::chrono::milliseconds requestDeadline{10'000};
        /// The password chat access hands out (the chat server's); empty: a random one of this backend's.
        std::string chatPassword;
        /// The data folder's lock (`LockFolder`), already taken by the caller; the backend keeps it and
        /// closes it, also when it does not start. -1: the backend takes it itself.
        int folderLock = -1;
        /// Told one line for each request (method, route, user, status); none when empty.
        std::function<void(const std::string&)> log;
        /// Called once a protocol request's changes are saved, before its reply goes out (crash tests).
        std::function<void()> saved;
    };
    /// The database's file name in the data folder.
    static constexpr const char* kDatabaseFile = "backend.sqlite";
    /// Replies longer than this get an error envelope instead.
    static constexpr std::size_t kMaxReplyBytes = 16u << 20;
    /// Request bodies longer than this are refused.
    static constexpr std::size_t kMaxRequestBytes = 8u << 20;

    /// Where a running stand-in proves it holds its key: GET with "challenge", answered with "proof".
    static constexpr const char* kProofPath = "/standin/proof";
    /// The proof of holding `secretKey` for a challenge asked on 127.0.0.1:`port`: the HMAC-SHA256 of
    /// "<port>:<challenge>" under the key, in hex. The stand-in signs the port it listens on, so a relay on
    /// another port that passes the challenge on gets a proof that does not hold for the port it was asked
    /// on.
    static std::string Proof(const std::string& secretKey, const std::string& challenge, int port);

    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string target;                 ///< as sent: escaped path and query
        std::string path;                   ///< the escaped path after "/v1/app/<app id>/"
        std::vector<std::string> segments;  ///< that path's segments, each decoded on its own
        std::string rawForm;                ///< the query (GET) or the body (POST), as sent
        Fields fields;                      ///< decoded, in the order sent
        std::string accept;
        std::string contentType;
        std::string problem;  ///< what the frame check refused; empty when the frame was right
        /// Every value of the field, in order.
        std::vector<std::string> Values(const std::string& name) const;
    };

    enum class Bad {
        ErrorEnvelope,    ///< status "error" with a complete error object
        Maintenance,      ///< status "MAINTENANCE"
        ProfileLocked,    ///< code string "E_PROFILE_LOCKED"
        LockedLowerCase,  ///< code string "e_profile_locked"
        NotJson,
        JsonArray,
        EmptyBody,
        MissingMember,   ///< the right reply without its result members
        MistypedMember,  ///< the right reply with every result member a boolean
        Stall,           ///< no reply until the fake stops
        Drop,            ///< headers, then the connection closes
    };

    struct User {
        std::string mode, id;
        Fields attribs;
        std::vector<std::pair<std::string, double>> scores;
        std::vector<std::pair<std::string, double>> wallet;
        std::string joined = "2019-03-04 10:20:30 +05:30";
    };
    /// A match reported as a completed session, as the fake keeps it for both users' histories.
    struct Completed {
        std::string id;
        std::string senderMode, senderId, oppnMode, oppnId;  ///< modes as identity attributes
        std::string result;                                  ///< the sender's, as sent
        double myScore = 0;
        std::optional<double> oppnScore;  ///< none when sent as "null"
        std::string leagueId;
        bool isReply = false;
        Fields custom;  ///< the custom values without their prefix, in the order sent
        std::int64_t start = 0, end = 0;
    };
    /// A request for gifts, open to every other player until it expires or they answer it.
    struct GiftAsk {
        std::string id;
        std::string senderMode, senderId;  ///< mode as the identity attribute
        std::int64_t expiry = 0;
        nlohmann::json extra = nlohmann::json::array();  ///< the items as a list reply holds them
        std::vector<std::string> answered;               ///< "mode/id" of each player who answered
    };
    struct StateEntry {
        std::string key;
        nlohmann::json value;
        std::string last_modified;
    };

    explicit FakeBackend(std::string appId = "10001",
                         std::string secretKey = "0123456789abcdef0123456789abcdef");
    /// Throws std::runtime_error when the port is taken or the database cannot be opened.
    explicit FakeBackend(Options options);
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    /// Scheme, host and port: what the client's base URL starts with.
    std::string host() const;
    const std::string& appId() const { return m_appId; }
    const std::string& secretKey() const { return m_secretKey; }
    const std::string& chatPassword() const { return m_chatPassword; }

    /// After `after` good answers, the next `times` requests (that pass the frame check) get this answer.
    void AnswerBadly(Bad kind, int times = 1, int after = 0);
    /// The next request to that path (escaped, after "<app id>/") gets this answer; it is applied as usual.
    void AnswerBadlyAt(const std::string& path, Bad kind);
    std::vector<Request> requests() const;
    Request last() const;
    std::size_t count() const;

    /// Adds a user known by its identity attribute (the login mode's attribute) and id.
    void AddUser(const std::string& mode, const std::string& id, Fields attribs = {},
                 std::vector<std::pair<std::string, double>> scores = {},
                 std::vector<std::pair<std::string, double>> wallet = {});
    std::optional<User> FindUser(const std::string& mode, const std::string& id) const;
    /// Adds `change` to one of the user's profile scores, as a relative score update ("+n") would.
    void AddToScore(const std::string& mode, const std::string& id, const std::string& key, double change);
    void SetClock(std::int64_t timestamp);
    /// The completed sessions reported so far, oldest first.
    std::vector<Completed> CompletedSessions() const;
    /// The gift requests made so far, oldest first.
    std::vector<GiftAsk> GiftAsks() const;
    /// Whether a score update's reply carries the server's "profile_scores" (default true).
    void SetScoreUpdateEcho(bool echo);
    std::vector<StateEntry> State(const std::string& mode, const std::string& id,
                                  const std::string& version) const;

    /// The next request to that path (escaped, after "<app id>/") gets this reply as it stands.
    void ReplyOnce(const std::string& path, nlohmann::json reply);
    /// Appends a message to the user's notification queue; polls hand them out in order, up to the limit.
    void QueueNotification(const std::string& mode, const std::string& id, nlohmann::json msg);
    std::size_t QueuedNotifications(const std::string& mode, const std::string& id) const;
    /// A league object the league paths answer with: running now, or upcoming.
    void AddLeague(nlohmann::json league, bool running);
    /// The chat server that chat access names, as "host:port".
    void SetChatServer(std::string address);

    /// Bytes served as they stand at any path under "/pictures/" (a picture host, not the protocol).
    void SetPicture(std::string bytes);

    static std::string IdentityAttribute(const std::string& mode);
    /// Whether the database holds together (SQLite's integrity check); true without one.
    bool IntegrityCheck() const;

private:
    std::int64_t Clock() const;
    void OpenStore(const std::string& dataDir, int folderLock);
    /// Throws unless the open file is new or the stand-in's own, before anything is written in it.
    void CheckOwnFile();
    void LoadStore();
    void CloseStore();
    /// Writes what changed since the last call, in one commit; false when it could not.
    bool Persist();
    /// What a request may change, to be put back when the request is refused.
    struct Snapshot;
    Snapshot Take(const Request& r) const;
    void Restore(Snapshot s);
    void Handle(const httplib::Request& req, httplib::Response& res);
    /// Answers the request; `route` is told the path as the route's name, `user` the account's number.
    void Answer(const httplib::Request& req, httplib::Response& res, std::string& route, std::string& user);
    nlohmann::json Route(Request& r, int& httpStatus);
    User* Find(const std::string& mode, const std::string& id);
    /// Gives the account the id `id`; its cloud data and queued notifications go with it.
    void Rename(User& u, const std::string& id);
    static nlohmann::json Ok(nlohmann::json members = nlohmann::json::object());
    static nlohmann::json Error(int code, const std::string& codeStr, const std::string& message);
    static nlohmann::json ProfileJson(const User& u);
    nlohmann::json RouteSessions(const Request& r, const Fields& args);
    nlohmann::json RouteModules(const Request& r, const Fields& args);
    nlohmann::json UserEntry(const User& u) const;
    /// A page of the user's match history: the completed sessions it sent or was the opponent of.
    nlohmann::json History(const User& u, const Fields& args) const;

    struct Member {
        std::string mode, id, state;  // mode as the identity attribute
    };
    struct Session {
        std::string id;
        std::vector<Member> members;
        Fields attribs;
    };
    Session* FindSession(const std::string& id);
    struct Snapshot {
        std::vector<User> users;
        std::vector<Session> sessions;
        std::size_t completed = 0;
        std::map<std::string, std::vector<nlohmann::json>> notifications;
        std::vector<std::pair<nlohmann::json, bool>> leagues;
        int nextSession = 0, nextTimer = 0;
        std::int64_t clock = 0;
        std::vector<GiftAsk> gifts;
        std::string statesKey;
        std::vector<StateEntry> states;
        std::set<std::string> dirtyStates;
        /// All cloud data, for a profile update, which may rename an account and move its data.
        std::optional<std::map<std::string, std::vector<StateEntry>>> allStates;
        std::vector<std::pair<std::string, std::string>> renamedFrom;
    };
    nlohmann::json SessionJson(const Session& s) const;

    std::string m_appId, m_secretKey, m_chatPassword;
    LoopbackServer m_server;

    mutable std::mutex m_lock;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::vector<Request> m_requests;
    std::vector<std::optional<Bad>> m_bad;             // an empty entry answers well
    std::vector<std::pair<std::string, Bad>> m_badAt;  // by path, before the queue above
    std::vector<User> m_users;
    std::map<std::string, std::vector<StateEntry>> m_states;         // "mode/id/version"
    std::vector<std::pair<std::string, std::string>> m_renamedFrom;  // accounts' old ids, until saved
    std::int64_t m_clock = 1000;
    bool m_scoreEcho = true;
    int m_nextTimer = 1;
    std::string m_picture;
    std::vector<std::pair<std::string, nlohmann::json>> m_scripted;
    std::map<std::string, std::vector<nlohmann::json>> m_notifications;  // "mode/id"
    std::vector<Session> m_sessions;
    std::vector<Completed> m_completed;
    std::vector<GiftAsk> m_gifts;
    int m_nextSession = 1;
    std::vector<std::pair<nlohmann::json, bool>> m_leagues;
    std::string m_chatServer = "127.0.0.1:6667";

    std::function<void(const std::string&)> m_log;
    std::function<void()> m_saved;
    bool m_liveClock = false;
    bool m_record = true;
    sqlite3* m_db = nullptr;
    int m_lockFd = -1;
    std::set<std::string> m_dirtyStates;             // "mode/id/version" NUL key
    std::map<std::string, std::string> m_savedRows;  // what the database holds, by table and key
    std::size_t m_savedCompleted = 0;
    std::set<std::string> m_unreadableRows;  // by table and key, as m_savedRows
};

/// Makes the folder when it is missing, owner-only whatever the umask: it holds every player's data.
void OwnerOnlyFolder(const std::string& dir);
/// Takes the data folder for one stand-in ("backend.lock" in it); the descriptor holds it until closed.
/// Throws std::runtime_error when another stand-in holds it.
int LockFolder(const std::string& dataDir);
/// Whether a stand-in (another process, or another holder in this one) holds the folder now.
bool FolderHeld(const std::string& dataDir);
/// `bytes` random bytes from the system's generator, in hex.
std::string RandomHex(int bytes);

}  // namespace services::standin
