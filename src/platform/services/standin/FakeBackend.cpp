/*
 * Answers a game-service protocol over loopback HTTP from accounts, scores, wallets and cloud data
 * held in memory. Handle passes a request to Answer, which decodes it strictly, checks the secret
 * key, lets Route compute a JSON envelope and then sends it, so HTTP details stay out of the
 * routes. Route runs under m_lock between Take and Restore, so a refused request or a failed save
 * leaves the copied state as it was. The setters and AddUser change the same state under the same
 * lock while the server runs. Queued bad answers are put in place of the computed reply at the
 * very end, after the request has taken effect.
 */
#include "services/standin/FakeBackend.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/TextHelpers.h"

namespace services::standin {

namespace {

using nlohmann::json;

// Written as plain ranges because the isalnum family depends on the locale. Decode lets these
// bytes stand unescaped in paths and forms alike.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The value of one hex digit in either case, or -1, which Decode takes as a broken escape.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// Decodes %XX (and "+" as a blank when `plus`); false when a byte is outside `allowed` or an escape is
/// broken.
bool Decode(const std::string& raw, bool plus, const std::string& allowed, std::string& out) {
    // On failure `out` keeps what was decoded up to the bad byte, so callers must look at the
    // result before they use the text.
    out.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Unsigned, so that a byte above 127 compares as a large value. Such a byte is in neither
        // set and passes only when escaped.
        const unsigned char c = raw[i];
        if (c == '%') {
            // Both digits must be inside the text: in "%41" the last index is 2 and the size 3,
            // which passes, while "%4" is refused.
            if (i + 2 >= raw.size()) return false;
            int hi = Hex(raw[i + 1]), lo = Hex(raw[i + 2]);
            if (hi < 0 || lo < 0) return false;
            // "%2B" gives 2 * 16 + 11 = 43, a literal plus. It is appended directly and never
            // looked at again, so an escaped plus cannot turn into a blank.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (plus && c == '+') {
            out += ' ';
        } else if (Unreserved(c) || allowed.find(static_cast<char>(c)) != std::string::npos) {
            // In a path `plus` is false and "+" is among the allowed bytes, so the login mode "g+"
            // survives as written. In a form "a+b" becomes "a b".
            out += static_cast<char>(c);
        } else {
            return false;
        }
    }
    return true;
}

/// A form as application/x-www-form-urlencoded; false when its escaping is not that form's, with `where`
/// naming the field by its place and, when it reads, its name.
bool DecodeForm(const std::string& raw, FakeBackend::Fields& out, std::string& where) {
    // No text means no fields, which is valid here. Answer then refuses the request because the
    // secret key is not the first field.
    if (raw.empty()) return true;
    const auto pairs = engine::TextHelpers::Split(raw, '&');
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& pair = pairs[i];
        auto eq = pair.find('=');
        std::string name, value;
        // Without "=", eq is npos and substr takes the whole pair. The name may then decode, but
        // the test below still refuses the pair and leaves its name out of `where`.
        const bool named = Decode(pair.substr(0, eq), true, "()*", name);
        where =
            "field " + std::to_string(i + 1) + (named && eq != std::string::npos ? " (" + name + ")" : "");
        // `where` is already set when this fails: "a=1&c=%zz" reports "field 2 (c)", and
        // "a=1&b%3=2" only "field 2", since the name itself does not decode.
        if (eq == std::string::npos || !named || !Decode(pair.substr(eq + 1), true, "()*", value))
            return false;
        // Duplicates and the order of sending are kept. The key check, the storage route and the
        // identity check on new profiles all depend on that order.
        out.emplace_back(name, value);
    }
    return true;
}

/// The words the protocol's paths are made of, and the login modes that name whose account follows.
bool RouteWord(const std::string& segment) {
    // Answer logs a segment that is neither here nor a login mode as "*". A route with a new fixed
    // word needs that word added, or the log hides it.
    static const std::set<std::string> words = {
        "profile",      "search",      "new",           "login",         "logout",
        "history",      "scores",      "set",           "wallet",        "debit",
        "credit",       "storage",     "keys",          "timer",         "current_time",
        "add",          "cancel",      "session",       "new_completed", "challenge",
        "reply",        "bulk_delete", "join",          "leave",         "update",
        "action",       "switch_turn", "delete",        "lobby",         "random",
        "leagues",      "running",     "future",        "leaderboards",  "user",
        "entry",        "nearby",      "notifications", "push",          "register",
        "unregister",   "post",        "social",        "graph",         "friend_requests",
        "token",        "gifts",       "request",       "list",          "send",
        "achievements", "chat"};
    return words.count(segment) > 0;
}
// The segment after one of these words is taken as an account's identity. Answer masks it in the
// log and looks the account up by it.
bool ModeWord(const std::string& segment) {
    static const std::set<std::string> modes = {
        "guest",  "deviceid",   "username", "email",   "emailid",  "fb", "facebook", "fbid",
        "google", "googleplus", "g+",       "google+", "googleid", "tw", "twitter",  "twitterid"};
    return modes.count(segment) > 0;
}

// Lower-case digits, two for each digest byte, so 40 for SHA-1. The storage route compares this
// text exactly with the checksum sent.
std::string Sha1Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha1(), nullptr);
    std::string out;
    char buf[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(buf, sizeof buf, "%02x", digest[i]);
        out += buf;
    }
    return out;
}

// With duplicate names the first one wins; Request::Values returns them all. The result is a copy,
// so it does not depend on the fields staying alive.
std::optional<std::string> FieldValue(const FakeBackend::Fields& fields, const std::string& name) {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    return std::nullopt;
}

json EntryJson(const FakeBackend::StateEntry& e) {
    return json{{"key", e.key}, {"value", e.value}, {"last_modified", e.last_modified}};
}

json PairsToObject(const std::vector<std::pair<std::string, double>>& pairs) {
    json o = json::object();
    for (const auto& [k, v] : pairs) o[k] = v;
    return o;
}

/// A request that is refused as a whole: its error envelope names what was wrong, never a value sent.
struct Refusal : std::runtime_error {
    Refusal(std::string code, const std::string& what) : std::runtime_error(what), code(std::move(code)) {}
    std::string code;
};

/// The whole text as a finite number; a refusal naming the field otherwise (a store cannot keep NaN).
double FiniteNumber(const std::string& text, const std::string& field) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    // strtod skips leading blanks, so these are caught beforehand. For such text and for empty
    // text `end` stays null, which the next check refuses.
    const double value = text.empty() || std::isspace(static_cast<unsigned char>(text[0]))
                             ? std::nan("")
                             : std::strtod(start, &end);
    // The number must reach the end of the text, so "12x" and "12 " are refused. "inf" and "nan"
    // parse but are not finite, and "1e999" sets ERANGE. errno is cleared above because strtod
    // does not reset it on success.
    if (!end || end != start + text.size() || !std::isfinite(value) || errno == ERANGE)
        throw Refusal("E_BAD_REQUEST", "field " + field + " is not a finite number");
    return value;
}

// Sets or adds to the entry named `key`, keeping the order of the list. A missing key is appended
// with `value` in both cases, so a relative change starts from zero.
void Apply(std::vector<std::pair<std::string, double>>& pairs, const std::string& key, double value,
           bool add) {
    for (auto& [k, v] : pairs) {
        if (k == key) {
            v = add ? v + value : value;
            return;
        }
    }
    pairs.emplace_back(key, value);
}

}  // namespace

// Gives two digits for each byte, so RandomHex(16) has 32 characters. It throws when the generator
// fails, because a predictable text must not be used as a secret.
std::string RandomHex(int bytes) {
    std::string raw(static_cast<std::size_t>(bytes), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), bytes) != 1)
        throw std::runtime_error("services stand-in: no random bytes for a secret");
    static const char* hex = "0123456789abcdef";
    std::string out;
    // The high four bits come first: byte 0x3f gives '3' and then 'f'.
    for (unsigned char c : raw) out += {hex[c >> 4], hex[c & 15]};
    return out;
}

// An HMAC-SHA256 over "port:challenge", such as "8080:" followed by the challenge, in 64
// lower-case hex digits. With the port in the message, a proof made for one port does not match on
// another.
std::string FakeBackend::Proof(const std::string& secretKey, const std::string& challenge, int port) {
    const std::string message = std::to_string(port) + ":" + challenge;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha256(), secretKey.data(), static_cast<int>(secretKey.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &size);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < size; ++i) out += {hex[digest[i] >> 4], hex[digest[i] & 15]};
    return out;
}

std::vector<std::string> FakeBackend::Request::Values(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& [n, v] : fields)
        if (n == name) out.push_back(v);
    return out;
}

// Several mode names lead to one attribute, so "fb" and "facebook" reach the same account and
// "guest" counts as "deviceid". Accounts, cloud data and notifications are keyed by the result, so
// look-ups must go through here and not use the raw mode.
std::string FakeBackend::IdentityAttribute(const std::string& mode) {
    if (mode == "g+" || mode == "google" || mode == "googleplus" || mode == "google+") return "googleid";
    if (mode == "fb" || mode == "facebook") return "fbid";
    if (mode == "tw" || mode == "twitter") return "twitterid";
    if (mode == "email" || mode == "emailid") return "email";
    if (mode == "username") return "username";
    return "deviceid";
}

// Fills only the two identifying options and leaves the others at their defaults, then hands over
// to the constructor below.
FakeBackend::FakeBackend(std::string appId, std::string secretKey)
    : FakeBackend([&] {
          Options o;
          o.appId = std::move(appId);
          o.secretKey = std::move(secretKey);
          return o;
      }()) {}

FakeBackend::FakeBackend(Options options)
    : m_appId(std::move(options.appId)),
      m_secretKey(std::move(options.secretKey)),
      m_chatPassword(options.chatPassword.empty() ? RandomHex(16) : std::move(options.chatPassword)),
      m_log(std::move(options.log)),
      m_saved(std::move(options.saved)),
      m_liveClock(options.liveClock),
      m_record(options.recordRequests) {
    // The store is opened before the server starts, so no request can meet state that is still
    // loading. Without a data folder the lock descriptor passed in is kept directly.
    if (!options.dataDir.empty()) {
        OpenStore(options.dataDir, options.folderLock);
    } else if (options.folderLock >= 0) {
        m_lockFd = options.folderLock;
    }
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    m_server.Get(".*", handler);
    m_server.Post(".*", handler);
    m_server.set_payload_max_length(kMaxRequestBytes);
    m_server.SetRequestDeadline(options.requestDeadline);
    if (options.threads > 0)
        m_server.new_task_queue = [n = options.threads] {
            return new httplib::ThreadPool(static_cast<size_t>(n));
        };
    if (!m_server.Start(options.port)) {
        // A constructor that throws gets no destructor call, so the store must be closed by hand
        // here.
        CloseStore();
        throw std::runtime_error("backend stand-in: port " + std::to_string(options.port) +
                                 " on 127.0.0.1 is taken");
    }
}

FakeBackend::~FakeBackend() {
    {
        std::lock_guard guard(m_lock);
        // Set under the lock, and before Stop(), because a handler stalled by Bad::Stall waits for
        // this flag and would otherwise not return. The store closes last, once the server has
        // been told to stop.
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_server.Stop();
    CloseStore();
}

std::string FakeBackend::host() const {
    return m_server.url();
}

void FakeBackend::AnswerBadly(Bad kind, int times, int after) {
    std::lock_guard guard(m_lock);
    // Empty entries stand for normal answers. AnswerBadly(kind, 2, 1) queues one empty entry and
    // two bad ones, so the next request is answered properly and the two after it badly.
    for (int i = 0; i < after; ++i) m_bad.push_back(std::nullopt);
    for (int i = 0; i < times; ++i) m_bad.push_back(kind);
}

// Used once, for the first accepted request whose path matches. The path is compared as sent,
// still escaped, without the "/v1/app/<id>/" prefix and without the query.
void FakeBackend::AnswerBadlyAt(const std::string& path, Bad kind) {
    std::lock_guard guard(m_lock);
    m_badAt.emplace_back(path, kind);
}

std::vector<FakeBackend::Request> FakeBackend::requests() const {
    std::lock_guard guard(m_lock);
    return m_requests;
}

FakeBackend::Request FakeBackend::last() const {
    std::lock_guard guard(m_lock);
    return m_requests.empty() ? Request{} : m_requests.back();
}

std::size_t FakeBackend::count() const {
    std::lock_guard guard(m_lock);
    return m_requests.size();
}

void FakeBackend::AddUser(const std::string& mode, const std::string& id, Fields attribs,
                          std::vector<std::pair<std::string, double>> scores,
                          std::vector<std::pair<std::string, double>> wallet) {
    std::lock_guard guard(m_lock);
    User u;
    u.mode = IdentityAttribute(mode);
    u.id = id;
    // The identity goes in first, in the same place the "new" route demands it from a client.
    u.attribs.emplace_back(u.mode, id);
    for (auto& a : attribs) u.attribs.push_back(std::move(a));
    u.scores = std::move(scores);
    u.wallet = std::move(wallet);
    m_users.push_back(std::move(u));
    Persist();
}

// The caller must hold m_lock. The pointer leads into m_users, so it must not be kept past a
// change to that list or past the lock.
FakeBackend::User* FakeBackend::Find(const std::string& mode, const std::string& id) {
    const std::string attr = IdentityAttribute(mode);
    for (auto& u : m_users)
        if (u.mode == attr && u.id == id) return &u;
    return nullptr;
}

void FakeBackend::Rename(User& u, const std::string& id) {
    // The account's cloud data and queued notifications are kept under its new id.
    const std::string from = u.mode + "/" + u.id, to = u.mode + "/" + id;
    for (auto it = m_states.begin(); it != m_states.end();) {
        // The slash in the prefix keeps other accounts out: "username/ann/" does not match keys of
        // "username/anna".
        if (it->first.rfind(from + "/", 0) != 0) {
            ++it;
            continue;
        }
        // Only the front of the key changes: with "ann" renamed to "bob", "username/ann/1.0"
        // becomes "username/bob/1.0".
        const std::string owner = to + it->first.substr(from.size());
        auto& moved = m_states[owner];
        for (auto& e : it->second) {
            // Marks the entry as changed under its new owner. This must come before the move
            // below, which empties e.key.
            m_dirtyStates.insert(owner + '\0' + e.key);
            moved.push_back(std::move(e));
        }
        it = m_states.erase(it);
    }
    if (auto queued = m_notifications.find(from); queued != m_notifications.end()) {
        auto& moved = m_notifications[to];
        // Appended, so notifications already waiting under the new id stay in front.
        moved.insert(moved.end(), queued->second.begin(), queued->second.end());
        m_notifications.erase(from);
    }
    // Notes the old identity, so it has to run before the id is overwritten on the next line.
    m_renamedFrom.emplace_back(u.mode, u.id);
    u.id = id;
}

std::optional<FakeBackend::User> FakeBackend::FindUser(const std::string& mode, const std::string& id) const {
    std::lock_guard guard(m_lock);
    // Find hands out a pointer that can be written through and so is not const. Here it is only
    // read, and the caller gets a copy that stays valid after the lock is released.
    auto* u = const_cast<FakeBackend*>(this)->Find(mode, id);
    return u ? std::optional<User>(*u) : std::nullopt;
}

void FakeBackend::AddToScore(const std::string& mode, const std::string& id, const std::string& key,
                             double change) {
    std::lock_guard guard(m_lock);
    if (auto* u = Find(mode, id)) Apply(u->scores, key, change, true);
    Persist();
}

void FakeBackend::SetClock(std::int64_t timestamp) {
    std::lock_guard guard(m_lock);
    m_clock = timestamp;
}

void FakeBackend::SetPicture(std::string bytes) {
    std::lock_guard guard(m_lock);
    m_picture = std::move(bytes);
}

// Chooses whether a successful "scores/.../set" returns the new scores or only the bare "ok"
// envelope.
void FakeBackend::SetScoreUpdateEcho(bool echo) {
    std::lock_guard guard(m_lock);
    m_scoreEcho = echo;
}

std::vector<FakeBackend::StateEntry> FakeBackend::State(const std::string& mode, const std::string& id,
                                                        const std::string& version) const {
    std::lock_guard guard(m_lock);
    auto it = m_states.find(IdentityAttribute(mode) + "/" + id + "/" + version);
    return it == m_states.end() ? std::vector<StateEntry>{} : it->second;
}

json FakeBackend::Ok(json members) {
    json reply = {{"status", "ok"}};
    // The members are laid over the envelope, so one named "status" would replace "ok", and Answer
    // would then undo the request.
    for (auto it = members.begin(); it != members.end(); ++it) reply[it.key()] = it.value();
    return reply;
}

// `code` is only a member of the body. Route and Answer leave the HTTP status at 200 for these
// envelopes, so a client has to read the body to see the failure.
json FakeBackend::Error(int code, const std::string& codeStr, const std::string& message) {
    return {{"status", "error"}, {"error", {{"code", code}, {"code_str", codeStr}, {"message", message}}}};
}

json FakeBackend::ProfileJson(const User& u) {
    json attribs = json::object();
    for (const auto& [k, v] : u.attribs) attribs[k] = v;
    return {{"joined", u.joined},
            {"login_status", "online"},
            {"attribs", attribs},
            {"profile_scores", PairsToObject(u.scores)},
            {"active_sessions", json::array()},
            {"wallet", {{"currencies", PairsToObject(u.wallet)}}}};
}

void FakeBackend::Handle(const httplib::Request& req, httplib::Response& res) {
    if (req.remote_addr.rfind("127.", 0) != 0) {
        res.status = 403;
        res.set_content(Error(403, "E_FORBIDDEN", "loopback only").dump(), "application/json");
        return;
    }
    std::string route, user;
    Answer(req, res, route, user);
    // The route's name and the account's number in the store: the path's values (an e-mail identity, any
    // bytes a client sends) and a GET's query (the secret key) stay out of the log.
    if (m_log) {
        std::string outcome;
        // Parses without throwing, since a bad answer may have left HTML, an array or nothing in
        // the body. The outcome is then simply left out.
        const auto parsed = json::parse(res.body, nullptr, false);
        const auto text = [](const json& j, const char* key) {
            return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
        };
        if (parsed.is_object() && text(parsed, "status") != "ok")
            outcome = " " + text(parsed, "status") + " " + text(parsed.value("error", json()), "code_str");
        m_log("backend: " + req.method + " " + route + (user.empty() ? "" : " user " + user) + " " +
              std::to_string(res.status) + " " + std::to_string(res.body.size()) + " bytes" + outcome);
    }
}

void FakeBackend::Answer(const httplib::Request& req, httplib::Response& res, std::string& route,
                         std::string& user) {
    Request r;
    r.method = req.method;
    r.target = req.target;
    r.accept = req.get_header_value("Accept");
    r.contentType = req.get_header_value("Content-Type");
    route = "(not a protocol path)";
    if (req.path == kProofPath && req.method == "GET") {
        // Shows a game that finds this stand-in already running that it holds the folder's key, without
        // the key being sent: the HMAC of the game's fresh challenge under the key.
        route = kProofPath;
        const std::string challenge = req.get_param_value("challenge");
        // Counts characters, so 16 and 256 themselves are accepted. This request returns before
        // recording, so count() does not include it.
        if (challenge.size() < 16 || challenge.size() > 256) {
            res.set_content(Error(400, "E_BAD_REQUEST", "challenge of 16 to 256 characters").dump(),
                            "application/json");
            return;
        }
        res.set_content(Ok({{"proof", Proof(m_secretKey, challenge, m_server.port())}}).dump(),
                        "application/json");
        return;
    }
    if (r.target.rfind("/pictures/", 0) == 0) {
        route = "/pictures/";
        std::lock_guard guard(m_lock);
        m_requests.push_back(r);
        res.set_content(m_picture, "image/png");
        return;
    }
    const auto q = r.target.find('?');
    std::string rawPath = r.target.substr(0, q);
    const std::string prefix = "/v1/app/" + m_appId + "/";
    if (req.method == "GET") {
        r.rawForm = q == std::string::npos ? "" : r.target.substr(q + 1);
    } else {
        r.rawForm = req.body;
        // Later checks overwrite `problem`, so a POST with both a query and a wrong content type
        // is reported for its content type. Only the Accept check further down gives way to an
        // earlier finding.
        if (q != std::string::npos) r.problem = "a POST with a query";
        if (r.contentType != "application/x-www-form-urlencoded")
            r.problem = "POST content type is not application/x-www-form-urlencoded";
    }
    if (rawPath.rfind(prefix, 0) != 0) {
        r.problem = "the path is not under " + prefix;
    } else {
        r.path = rawPath.substr(prefix.size());
        // Split comes before decoding, so an escaped slash stays inside its segment: "a%2Fb" is
        // the single identity "a/b".
        const auto raws = engine::TextHelpers::Split(r.path, '/');
        for (std::size_t i = 0; i < raws.size(); ++i) {
            std::string seg;
            if (!Decode(raws[i], false, "!$&'()*+,;=:@", seg))
                r.problem = "path escaping of segment " + std::to_string(i + 1);
            r.segments.push_back(seg);
        }
        route.clear();
        for (std::size_t i = 0; i < r.segments.size(); ++i) {
            const bool mode = ModeWord(r.segments[i]);
            route += (i ? "/" : "") + (mode || RouteWord(r.segments[i]) ? r.segments[i] : std::string("*"));
            if (mode && i + 1 < r.segments.size()) route += "/*", ++i;
        }
    }
    // Errors name what was wrong, never a value sent: the form holds the secret key.
    if (std::string field; !DecodeForm(r.rawForm, r.fields, field)) r.problem = "form escaping of " + field;

    json reply;
    int status = 200;
    std::optional<Bad> bad;
    if (r.accept != "application/json" && r.problem.empty()) r.problem = "Accept is not application/json";
    // The key is judged before the other problems. A caller without it gets only the 401, whatever
    // else is wrong, while `problem` in the recorded request keeps the earlier finding.
    if (r.fields.empty() || r.fields.front().first != "secret_key" ||
        r.fields.front().second != m_secretKey) {
        reply = Error(401, "E_INVALID_SECRET_KEY", "secret_key must come first and be right");
        if (r.problem.empty()) r.problem = "secret_key";
    } else if (!r.problem.empty()) {
        reply = Error(400, "E_BAD_REQUEST", r.problem);
    }
    std::unique_lock lock(m_lock);
    // Only requests without a problem use up queued answers, so a malformed one does not shift the
    // sequence a test has set up.
    if (r.problem.empty()) {
        auto at = std::find_if(m_badAt.begin(), m_badAt.end(),
                               [&](const auto& entry) { return entry.first == r.path; });
        if (at != m_badAt.end()) {
            bad = at->second;
            m_badAt.erase(at);
        } else if (!m_bad.empty()) {
            // The front entry may be empty, which leaves `bad` unset and so lets the normal reply
            // through, but it still counts as used.
            bad = m_bad.front();
            m_bad.erase(m_bad.begin());
        }
        auto scripted = std::find_if(m_scripted.begin(), m_scripted.end(),
                                     [&](const auto& entry) { return entry.first == r.path; });
        if (scripted != m_scripted.end()) {
            // A scripted reply replaces the routing altogether: no state changes and nothing is
            // saved.
            reply = scripted->second;
            m_scripted.erase(scripted);
        } else {
            // A request applies whole or not at all: what a refused request changed before its refusal is
            // put back, and the changes of an accepted one are saved in the same step, before the reply.
            Snapshot before = Take(r);
            try {
                reply = Route(r, status);
            } catch (const Refusal& e) {
                status = 200;
                reply = Error(400, e.code, e.what());
            } catch (const std::exception&) {
                // A request the routes cannot read (a member of the wrong kind) is a bad one.
                status = 200;
                reply = Error(400, "E_BAD_REQUEST", "unreadable request: a value of the wrong kind");
            }
            // Covers refusals that Route returned as well as those it threw, so a route may return
            // an error halfway through its changes. A status other than "ok" means undo.
            if (!reply.is_object() || reply.value("status", "") != "ok") {
                Restore(std::move(before));
            } else if (!Persist()) {
                Restore(std::move(before));
                reply = Error(500, "E_STORE", "the backend could not save the change");
            }
            // Runs with m_lock held, and also after a refusal or a failed save, so it does not by
            // itself mean that something was written.
            if (m_saved) m_saved();
        }
    }
    if (m_record) m_requests.push_back(r);
    // The account a path names after its login mode, by its place in the store.
    for (std::size_t i = 0; i + 1 < r.segments.size(); ++i) {
        if (!ModeWord(r.segments[i])) continue;
        const std::string attribute = IdentityAttribute(r.segments[i]);
        // The number is the place in the list plus one. The search runs after routing, so a new
        // account already has its number, while a path that still names an id just renamed finds
        // none.
        for (std::size_t n = 0; n < m_users.size(); ++n)
            if (m_users[n].mode == attribute && m_users[n].id == r.segments[i + 1])
                user = std::to_string(n + 1);
        break;
    }
    // The request has been applied and saved by now. Except for refused requests, the client sees
    // a failure although the change took place, which is how a lost or damaged reply looks to it.
    if (bad) {
        switch (*bad) {
            case Bad::ErrorEnvelope:
                reply = Error(500, "E_FAKE", "asked to fail");
                break;
            case Bad::Maintenance:
                reply = {{"status", "MAINTENANCE"},
                         {"error", {{"code", 503}, {"code_str", "E_MAINTENANCE"}, {"message", "down"}}}};
                break;
            case Bad::ProfileLocked:
                reply = Error(423, "E_PROFILE_LOCKED", "locked");
                break;
            case Bad::LockedLowerCase:
                reply = Error(423, "e_profile_locked", "locked");
                break;
            case Bad::NotJson:
                res.set_content("<html>busy</html>", "text/html");
                return;
            case Bad::JsonArray:
                res.set_content("[]", "application/json");
                return;
            case Bad::EmptyBody:
                res.set_content("", "application/json");
                return;
            case Bad::MissingMember: {
                // Leaves only the status: {"status":"ok","count":2} becomes {"status":"ok"}, so
                // the reply still claims success.
                json kept = {{"status", reply.value("status", "ok")}};
                reply = kept;
                break;
            }
            case Bad::MistypedMember:
                for (auto it = reply.begin(); it != reply.end(); ++it)
                    if (it.key() != "status") it.value() = true;
                break;
            case Bad::Stall:
                // Waiting gives up m_lock, so other requests go on being served. Only the
                // destructor ends the wait.
                m_stopped.wait(lock, [this] { return m_stopping; });
                return;
            case Bad::Drop:
                // Announces 64 bytes and then fails on the first attempt to supply them, so the
                // body never arrives.
                res.set_content_provider(64, "application/json",
                                         [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
        }
    }
    // Decoded values can hold bytes that are not UTF-8, such as "%FF". The replace handler swaps
    // them for a substitute character, where the default one would throw.
    std::string body = reply.dump(-1, ' ', false, json::error_handler_t::replace);
    if (body.size() > kMaxReplyBytes)
        body = Error(413, "E_REPLY_TOO_LARGE", "the reply is over the size bound").dump();
    res.status = status;
    res.set_content(body, "application/json");
}

FakeBackend::Snapshot FakeBackend::Take(const Request& r) const {
    // Filled by position, so the values must follow the order of Snapshot's members. Of
    // m_completed only the length is kept, which is enough as long as routes do nothing but append
    // to it. State that a new route changes must be added here and in Restore.
    Snapshot s{m_users,
               m_sessions,
               m_completed.size(),
               m_notifications,
               m_leagues,
               m_nextSession,
               m_nextTimer,
               m_clock,
               m_gifts,
               {},
               {},
               m_dirtyStates,
               std::nullopt,
               m_renamedFrom};
    // Of the cloud data, only what a storage request could change: one owner's entries.
    if (r.segments.size() >= 4 && r.segments[0] == "storage") {
        s.statesKey = IdentityAttribute(r.segments[1]) + "/" + r.segments[2] + "/" + r.segments[3];
        if (auto it = m_states.find(s.statesKey); it != m_states.end()) s.states = it->second;
    }
    // An update of an account's attributes can rename it and move its data between owners, so here
    // the whole map is copied.
    if (r.method == "POST" && r.segments.size() == 3 && r.segments[0] == "profile") s.allStates = m_states;
    return s;
}

void FakeBackend::Restore(Snapshot s) {
    m_users = std::move(s.users);
    m_sessions = std::move(s.sessions);
    m_completed.resize(s.completed);
    m_notifications = std::move(s.notifications);
    m_leagues = std::move(s.leagues);
    m_nextSession = s.nextSession;
    m_nextTimer = s.nextTimer;
    m_clock = s.clock;
    m_gifts = std::move(s.gifts);
    // When the owner had no entries before, this leaves an empty list under its key, which reads
    // the same as none.
    if (!s.statesKey.empty()) m_states[s.statesKey] = std::move(s.states);
    m_dirtyStates = std::move(s.dirtyStates);
    if (s.allStates) m_states = std::move(*s.allStates);
    m_renamedFrom = std::move(s.renamedFrom);
}

json FakeBackend::Route(Request& r, int& httpStatus) {
    const auto& s = r.segments;
    const bool get = r.method == "GET";
    // Drops the secret key. Answer has already made sure that it is the first field, so the list
    // cannot be empty here.
    Fields args(r.fields.begin() + 1, r.fields.end());
    auto notFound = [&] { return Error(404, "E_PROFILE_NOT_FOUND", "no such profile"); };

    if (s.size() == 2 && s[0] == "profile" && s[1] == "search" && !get) {
        json profiles = json::array();
        for (const auto& u : m_users) {
            bool all = true;
            for (const auto& [name, term] : args) {
                auto eq = term.find('=');
                // The term is split at its first "=", so the value may contain more of them.
                // "username=ann" matches accounts whose attribute "username" is exactly "ann".
                auto want = FieldValue(u.attribs, term.substr(0, eq));
                if (name != "query" || eq == std::string::npos || !want || *want != term.substr(eq + 1))
                    all = false;
            }
            // All terms must hold, so a search without terms returns every account, and a field
            // not called "query" returns none.
            if (all) profiles.push_back({{"attribs", ProfileJson(u)["attribs"]}, {"is_bot", "FALSE"}});
        }
        return Ok({{"count", profiles.size()}, {"profiles", profiles}});
    }
    if (s.size() >= 3 && s[0] == "profile") {
        User* u = Find(s[1], s[2]);
        if (s.size() == 4 && s[3] == "new" && !get) {
            if (u) return Error(409, "E_PROFILE_EXISTS", "profile exists");
            User fresh;
            fresh.mode = IdentityAttribute(s[1]);
            fresh.id = s[2];
            for (const auto& [name, value] : args) {
                // "attrib:" has seven characters, so substr(7) is the bare attribute name. The
                // same cut is used for updates below.
                if (name.rfind("attrib:", 0) != 0) return Error(400, "E_BAD_REQUEST", "field " + name);
                fresh.attribs.emplace_back(name.substr(7), value);
            }
            // The body must open with the identity the path names: for "profile/guest/abc/new"
            // that is "attrib:deviceid" with the value "abc".
            if (fresh.attribs.empty() || fresh.attribs.front() != std::make_pair(fresh.mode, fresh.id))
                return Error(400, "E_BAD_REQUEST", "identity attribute must come first");
            m_users.push_back(fresh);
            return Ok();
        }
        if (!u) return notFound();
        if (s.size() == 4 && s[3] == "login" && get) return Ok();
        if (s.size() == 4 && s[3] == "logout" && get) return Ok();
        if (s.size() == 4 && s[3] == "history" && get) return History(*u, args);
        if (s.size() == 3 && get) return Ok(ProfileJson(*u));
        if (s.size() == 3) {
            // A new value of the identity attribute renames the account, as the client takes its id to
            // be after the update: refused while another account holds it.
            std::string renamed;
            for (const auto& [name, value] : args) {
                if (name.rfind("attrib:", 0) != 0) return Error(400, "E_BAD_REQUEST", "field " + name);
                // An empty value or the present id does not rename. With several new values the
                // last one counts, as it does for the attribute itself in the loop below.
                if (name.substr(7) == u->mode && !value.empty() && value != u->id) renamed = value;
            }
            if (!renamed.empty() && Find(s[1], renamed))
                return Error(409, "E_PROFILE_EXISTS", "profile exists");
            for (const auto& [name, value] : args) {
                bool set = false;
                for (auto& [k, v] : u->attribs)
                    if (k == name.substr(7)) v = value, set = true;
                if (!set) u->attribs.emplace_back(name.substr(7), value);
            }
            if (!renamed.empty()) Rename(*u, renamed);
            return Ok();
        }
    }
    if (s.size() >= 4 && s[0] == "scores" && s[1] == "profile") {
        User* u = Find(s[2], s[3]);
        if (!u) return notFound();
        if (s.size() == 4 && get) return Ok({{"profile_scores", PairsToObject(u->scores)}});
        if (s.size() == 5 && s[4] == "set" && !get) {
            // Every entry is read and every result checked before the profile changes.
            auto scores = u->scores;
            for (const auto& [name, text] : args) {
                // The sign decides the kind of change: from 10, "+5" gives 15, "-3" then gives 12,
                // and "7" sets 7. A leading minus therefore means subtract, not a negative score.
                const bool relative = !text.empty() && (text[0] == '+' || text[0] == '-');
                const double amount = FiniteNumber(relative ? text.substr(1) : text, name);
                Apply(scores, name, relative && text[0] == '-' ? -amount : amount, relative);
            }
            for (const auto& [name, value] : scores)
                if (!std::isfinite(value))
                    throw Refusal("E_BAD_REQUEST", "score " + name + " would overflow");
            u->scores = std::move(scores);
            return m_scoreEcho ? Ok({{"profile_scores", PairsToObject(u->scores)}}) : Ok();
        }
    }
    if (s.size() >= 3 && s[0] == "wallet") {
        User* u = Find(s[1], s[2]);
        if (!u) return notFound();
        if (s.size() == 3 && get) return Ok({{"wallet", {{"currencies", PairsToObject(u->wallet)}}}});
        if (s.size() == 4 && (s[3] == "debit" || s[3] == "credit") && !get) {
            // Balances are checked only after all fields are applied to this copy. With 20 in the
            // wallet, two debits of 15 for the same currency reach -10 and are refused together.
            auto wallet = u->wallet;
            for (const auto& [name, amount] : args)
                Apply(wallet, name, (s[3] == "debit" ? -1 : 1) * FiniteNumber(amount, name), true);
            for (const auto& [name, value] : wallet) {
                if (!std::isfinite(value))
                    throw Refusal("E_BAD_REQUEST", "currency " + name + " would overflow");
                // The protocol has no overdraft: a balance the backend keeps stays at zero or above.
                if (value < 0) throw Refusal("E_INSUFFICIENT_FUNDS", "not enough " + name);
            }
            u->wallet = std::move(wallet);
            return Ok({{"updated_wallet", {{"currencies", PairsToObject(u->wallet)}}}});
        }
    }
    if (s.size() >= 4 && s[0] == "storage") {
        if (!Find(s[1], s[2])) return notFound();
        // The look-up creates an empty list for an owner and version not seen before, so reading
        // unknown cloud data gives an empty answer and not an error.
        auto& entries = m_states[IdentityAttribute(s[1]) + "/" + s[2] + "/" + s[3]];
        if (s.size() == 5 && s[4] == "keys" && get) {
            json keys = json::array();
            for (const auto& e : entries) keys.push_back(e.key);
            return Ok({{"version", s[3]}, {"keys", keys}});
        }
        if (s.size() == 4 && get) {
            std::optional<json> wanted;
            // "keys" holds a JSON array of names, such as ["a","b"]. Without it all entries are
            // returned; with it, only those it names.
            if (auto k = FieldValue(args, "keys")) wanted = json::parse(*k, nullptr, false);
            json states = json::array();
            for (const auto& e : entries)
                if (!wanted || std::find(wanted->begin(), wanted->end(), e.key) != wanted->end())
                    states.push_back(EntryJson(e));
            return Ok({{"version", s[3]}, {"states", states}});
        }
        if (s.size() == 4 && !get) {
            static const std::vector<std::string> order = {"version", "checksum_method", "states",
                                                           "checksum"};
            if (args.size() != order.size()) return Error(400, "E_BAD_REQUEST", "storage fields");
            // The fields must come in exactly this order, which is what allows the code below to
            // address them by index.
            for (std::size_t i = 0; i < order.size(); ++i)
                if (args[i].first != order[i]) return Error(400, "E_BAD_REQUEST", "field " + args[i].first);
            if (args[0].second != s[3] || args[1].second != "sha1")
                return Error(400, "E_BAD_REQUEST", "version or checksum method");
            // Hashed over the decoded text just as it was sent. Parsing and writing the JSON again
            // could change blanks or key order and so the sum, hence the check before parsing.
            if (Sha1Hex(args[2].second) != args[3].second)
                return Error(400, "E_CHECKSUM_MISMATCH", "checksum does not match states");
            auto states = json::parse(args[2].second, nullptr, false);
            if (!states.is_array()) return Error(400, "E_BAD_REQUEST", "states");
            // All states are checked before the first is stored, so the at() calls below find
            // their members.
            for (const auto& st : states)
                if (!st.is_object() || !st.contains("key") || !st["key"].is_string() || !st.contains("value"))
                    return Error(400, "E_BAD_REQUEST", "a state without a text key and a value");
            json updated = json::array();
            for (const auto& st : states) {
                StateEntry e{st.at("key").get<std::string>(), st.at("value"), "2026-12-28 12:00:00 +00:00"};
                bool replaced = false;
                // An existing key is replaced in place and so keeps its position. If one request
                // holds the same key twice, the later value stays, while the reply lists both.
                for (auto& old : entries)
                    if (old.key == e.key) old = e, replaced = true;
                if (!replaced) entries.push_back(e);
                // The owner, a zero byte and the entry's key, in the same form as Rename writes
                // it. The two places must stay alike.
                m_dirtyStates.insert(IdentityAttribute(s[1]) + "/" + s[2] + "/" + s[3] + '\0' + e.key);
                updated.push_back(EntryJson(e));
            }
            return Ok({{"version", s[3]}, {"updated_states", updated}});
        }
    }
    if (s.size() == 2 && s[0] == "timer" && s[1] == "current_time" && get)
        return Ok({{"timestamp", Clock()}});
    if (s.size() == 4 && s[0] == "timer" && s[3] == "add" && get) {
        if (!Find(s[1], s[2])) return notFound();
        // Only the counter moves and no timer is stored, so the ids differ from one call to the
        // next. The cancel route below accepts any id for the same reason.
        return Ok({{"timer_id", "timer" + std::to_string(m_nextTimer++)}});
    }
    if (s.size() == 3 && s[0] == "timer" && s[2] == "cancel" && get) return Ok();
    // Paths that start with "session" end here whatever comes back, so RouteModules does not see
    // them.
    if (!s.empty() && s[0] == "session") return RouteSessions(r, args);
    // A null answer means the path is not one of its operations. Paths that began like a route
    // above but fitted none of its shapes also arrive here, and then get the 404 below.
    if (auto answer = RouteModules(r, args); !answer.is_null()) return answer;
    httpStatus = 200;
    return Error(404, "E_NOT_FOUND", "no such operation");
}

}  // namespace services::standin
