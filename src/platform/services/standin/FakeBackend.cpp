#include "services/standin/FakeBackend.h"

#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "engine/core/TextHelpers.h"

namespace services::standin {

namespace {

using nlohmann::json;

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// Decodes %XX (and "+" as a blank when `plus`); false when a byte is outside `allowed` or an escape is
/// broken.
bool Decode(const std::string& raw, bool plus, const std::string& allowed, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const unsigned char c = raw[i];
        if (c == '%') {
            if (i + 2 >= raw.size()) return false;
            int hi = Hex(raw[i + 1]), lo = Hex(raw[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (plus && c == '+') {
            out += ' ';
        } else if (Unreserved(c) || allowed.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            return false;
        }
    }
    return true;
}

/// A form as application/x-www-form-urlencoded; false when its escaping is not that form's.
bool DecodeForm(const std::string& raw, FakeBackend::Fields& out) {
    if (raw.empty()) return true;
    for (const auto& pair : engine::TextHelpers::Split(raw, '&')) {
        auto eq = pair.find('=');
        if (eq == std::string::npos) return false;
        std::string name, value;
        if (!Decode(pair.substr(0, eq), true, "()*", name) ||
            !Decode(pair.substr(eq + 1), true, "()*", value))
            return false;
        out.emplace_back(name, value);
    }
    return true;
}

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

std::vector<std::string> FakeBackend::Request::Values(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& [n, v] : fields)
        if (n == name) out.push_back(v);
    return out;
}

std::string FakeBackend::IdentityAttribute(const std::string& mode) {
    if (mode == "g+" || mode == "google" || mode == "googleplus" || mode == "google+") return "googleid";
    if (mode == "fb" || mode == "facebook") return "fbid";
    if (mode == "tw" || mode == "twitter") return "twitterid";
    if (mode == "email" || mode == "emailid") return "email";
    if (mode == "username") return "username";
    return "deviceid";
}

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
      m_log(std::move(options.log)),
      m_liveClock(options.liveClock),
      m_record(options.recordRequests) {
    if (!options.dataDir.empty()) OpenStore(options.dataDir);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); };
    m_server.Get(".*", handler);
    m_server.Post(".*", handler);
    m_server.set_payload_max_length(kMaxRequestBytes);
    if (options.threads > 0)
        m_server.new_task_queue = [n = options.threads] {
            return new httplib::ThreadPool(static_cast<size_t>(n));
        };
    if (!m_server.Start(options.port)) {
        CloseStore();
        throw std::runtime_error("backend stand-in: port " + std::to_string(options.port) +
                                 " on 127.0.0.1 is taken");
    }
}

FakeBackend::~FakeBackend() {
    {
        std::lock_guard guard(m_lock);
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
    for (int i = 0; i < after; ++i) m_bad.push_back(std::nullopt);
    for (int i = 0; i < times; ++i) m_bad.push_back(kind);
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
    u.attribs.emplace_back(u.mode, id);
    for (auto& a : attribs) u.attribs.push_back(std::move(a));
    u.scores = std::move(scores);
    u.wallet = std::move(wallet);
    m_users.push_back(std::move(u));
    Persist();
}

FakeBackend::User* FakeBackend::Find(const std::string& mode, const std::string& id) {
    const std::string attr = IdentityAttribute(mode);
    for (auto& u : m_users)
        if (u.mode == attr && u.id == id) return &u;
    return nullptr;
}

std::optional<FakeBackend::User> FakeBackend::FindUser(const std::string& mode, const std::string& id) const {
    std::lock_guard guard(m_lock);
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
    for (auto it = members.begin(); it != members.end(); ++it) reply[it.key()] = it.value();
    return reply;
}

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
    Answer(req, res);
    // The path alone: a GET's query carries the secret key.
    if (m_log) {
        std::string outcome;
        const auto parsed = json::parse(res.body, nullptr, false);
        const auto text = [](const json& j, const char* key) {
            return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
        };
        if (parsed.is_object() && text(parsed, "status") != "ok")
            outcome = " " + text(parsed, "status") + " " + text(parsed.value("error", json()), "code_str");
        std::string path = req.path;
        for (char& c : path)
            if (static_cast<unsigned char>(c) < 0x20) c = '?';  // one request, one line
        m_log("backend: " + req.method + " " + path + " " + std::to_string(res.status) + " " +
              std::to_string(res.body.size()) + " bytes" + outcome);
    }
}

void FakeBackend::Answer(const httplib::Request& req, httplib::Response& res) {
    Request r;
    r.method = req.method;
    r.target = req.target;
    r.accept = req.get_header_value("Accept");
    r.contentType = req.get_header_value("Content-Type");
    if (r.target.rfind("/pictures/", 0) == 0) {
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
        if (q != std::string::npos) r.problem = "a POST with a query";
        if (r.contentType != "application/x-www-form-urlencoded")
            r.problem = "POST content type " + r.contentType;
    }
    if (rawPath.rfind(prefix, 0) != 0) {
        r.problem = "not under " + prefix;
    } else {
        r.path = rawPath.substr(prefix.size());
        for (const auto& raw : engine::TextHelpers::Split(r.path, '/')) {
            std::string seg;
            if (!Decode(raw, false, "!$&'()*+,;=:@", seg)) r.problem = "path escaping: " + raw;
            r.segments.push_back(seg);
        }
    }
    if (!DecodeForm(r.rawForm, r.fields)) r.problem = "form escaping: " + r.rawForm;

    json reply;
    int status = 200;
    std::optional<Bad> bad;
    if (r.accept != "application/json") {
        r.problem = r.problem.empty() ? "Accept " + r.accept : r.problem;
    }
    if (r.fields.empty() || r.fields.front().first != "secret_key" ||
        r.fields.front().second != m_secretKey) {
        reply = Error(401, "E_INVALID_SECRET_KEY", "secret_key must come first and be right");
        if (r.problem.empty()) r.problem = "secret_key";
    } else if (!r.problem.empty()) {
        reply = Error(400, "E_BAD_REQUEST", r.problem);
    }
    std::unique_lock lock(m_lock);
    if (r.problem.empty()) {
        if (!m_bad.empty()) {
            bad = m_bad.front();
            m_bad.erase(m_bad.begin());
        }
        auto scripted = std::find_if(m_scripted.begin(), m_scripted.end(),
                                     [&](const auto& entry) { return entry.first == r.path; });
        if (scripted != m_scripted.end()) {
            reply = scripted->second;
            m_scripted.erase(scripted);
        } else {
            // A request the routes cannot read (a number that is not one, a missing member) is a bad one.
            try {
                reply = Route(r, status);
            } catch (const std::exception& e) {
                status = 200;
                reply = Error(400, "E_BAD_REQUEST", std::string("unreadable request: ") + e.what());
            }
            Persist();
        }
    }
    if (m_record) m_requests.push_back(r);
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
                json kept = {{"status", reply.value("status", "ok")}};
                reply = kept;
                break;
            }
            case Bad::MistypedMember:
                for (auto it = reply.begin(); it != reply.end(); ++it)
                    if (it.key() != "status") it.value() = true;
                break;
            case Bad::Stall:
                m_stopped.wait(lock, [this] { return m_stopping; });
                return;
            case Bad::Drop:
                res.set_content_provider(64, "application/json",
                                         [](size_t, size_t, httplib::DataSink&) { return false; });
                return;
        }
    }
    std::string body = reply.dump(-1, ' ', false, json::error_handler_t::replace);
    if (body.size() > kMaxReplyBytes)
        body = Error(413, "E_REPLY_TOO_LARGE", "the reply is over the size bound").dump();
    res.status = status;
    res.set_content(body, "application/json");
}

json FakeBackend::Route(Request& r, int& httpStatus) {
    const auto& s = r.segments;
    const bool get = r.method == "GET";
    Fields args(r.fields.begin() + 1, r.fields.end());
    auto notFound = [&] { return Error(404, "E_PROFILE_NOT_FOUND", "no such profile"); };

    if (s.size() == 2 && s[0] == "profile" && s[1] == "search" && !get) {
        json profiles = json::array();
        for (const auto& u : m_users) {
            bool all = true;
            for (const auto& [name, term] : args) {
                auto eq = term.find('=');
                auto want = FieldValue(u.attribs, term.substr(0, eq));
                if (name != "query" || eq == std::string::npos || !want || *want != term.substr(eq + 1))
                    all = false;
            }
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
                if (name.rfind("attrib:", 0) != 0) return Error(400, "E_BAD_REQUEST", "field " + name);
                fresh.attribs.emplace_back(name.substr(7), value);
            }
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
            for (const auto& [name, value] : args) {
                if (name.rfind("attrib:", 0) != 0) return Error(400, "E_BAD_REQUEST", "field " + name);
                bool set = false;
                for (auto& [k, v] : u->attribs)
                    if (k == name.substr(7)) v = value, set = true;
                if (!set) u->attribs.emplace_back(name.substr(7), value);
            }
            return Ok();
        }
    }
    if (s.size() >= 4 && s[0] == "scores" && s[1] == "profile") {
        User* u = Find(s[2], s[3]);
        if (!u) return notFound();
        if (s.size() == 4 && get) return Ok({{"profile_scores", PairsToObject(u->scores)}});
        if (s.size() == 5 && s[4] == "set" && !get) {
            for (const auto& [name, text] : args) {
                const bool relative = !text.empty() && (text[0] == '+' || text[0] == '-');
                double amount = std::stod(relative ? text.substr(1) : text);
                Apply(u->scores, name, relative && text[0] == '-' ? -amount : amount, relative);
            }
            return m_scoreEcho ? Ok({{"profile_scores", PairsToObject(u->scores)}}) : Ok();
        }
    }
    if (s.size() >= 3 && s[0] == "wallet") {
        User* u = Find(s[1], s[2]);
        if (!u) return notFound();
        if (s.size() == 3 && get) return Ok({{"wallet", {{"currencies", PairsToObject(u->wallet)}}}});
        if (s.size() == 4 && (s[3] == "debit" || s[3] == "credit") && !get) {
            for (const auto& [name, amount] : args)
                Apply(u->wallet, name, (s[3] == "debit" ? -1 : 1) * std::stod(amount), true);
            return Ok({{"updated_wallet", {{"currencies", PairsToObject(u->wallet)}}}});
        }
    }
    if (s.size() >= 4 && s[0] == "storage") {
        if (!Find(s[1], s[2])) return notFound();
        auto& entries = m_states[IdentityAttribute(s[1]) + "/" + s[2] + "/" + s[3]];
        if (s.size() == 5 && s[4] == "keys" && get) {
            json keys = json::array();
            for (const auto& e : entries) keys.push_back(e.key);
            return Ok({{"version", s[3]}, {"keys", keys}});
        }
        if (s.size() == 4 && get) {
            std::optional<json> wanted;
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
            for (std::size_t i = 0; i < order.size(); ++i)
                if (args[i].first != order[i]) return Error(400, "E_BAD_REQUEST", "field " + args[i].first);
            if (args[0].second != s[3] || args[1].second != "sha1")
                return Error(400, "E_BAD_REQUEST", "version or checksum method");
            if (Sha1Hex(args[2].second) != args[3].second)
                return Error(400, "E_CHECKSUM_MISMATCH", "checksum does not match states");
            auto states = json::parse(args[2].second, nullptr, false);
            if (!states.is_array()) return Error(400, "E_BAD_REQUEST", "states");
            json updated = json::array();
            for (const auto& st : states) {
                StateEntry e{st.at("key").get<std::string>(), st.at("value"), "2026-12-28 12:00:00 +00:00"};
                bool replaced = false;
                for (auto& old : entries)
                    if (old.key == e.key) old = e, replaced = true;
                if (!replaced) entries.push_back(e);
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
        return Ok({{"timer_id", "timer" + std::to_string(m_nextTimer++)}});
    }
    if (s.size() == 3 && s[0] == "timer" && s[2] == "cancel" && get) return Ok();
    if (!s.empty() && s[0] == "session") return RouteSessions(r, args);
    if (auto answer = RouteModules(r, args); !answer.is_null()) return answer;
    httpStatus = 200;
    return Error(404, "E_NOT_FOUND", "no such operation: " + r.path);
}

}  // namespace services::standin
