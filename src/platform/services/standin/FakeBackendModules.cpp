// The fake backend's session, lobby, league, leaderboard, notification, social, gift, achievement and
// chat paths.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "services/standin/FakeBackend.h"

namespace services::standin {

namespace {

using nlohmann::json;

// Gives the first field of that name, so a repeated field counts once here; nullopt means the
// field was not sent, while a field sent empty gives an empty text. Callers use value_or when the
// two may be treated alike.
std::optional<std::string> Field(const FakeBackend::Fields& fields, const std::string& name) {
    for (const auto& [n, v] : fields)
        if (n == name) return v;
    return std::nullopt;
}

// Turns a stored identity attribute into the service name that replies carry; an attribute not in
// the list, like the guest's own, becomes "guest".
std::string ServiceOf(const std::string& attribute) {
    if (attribute == "fbid") return "fb";
    if (attribute == "googleid") return "google";
    if (attribute == "twitterid") return "twitter";
    if (attribute == "email") return "email";
    if (attribute == "username") return "username";
    return "guest";
}

/// The fields named "prefix..." without the prefix, as an object of texts.
json Prefixed(const FakeBackend::Fields& fields, const std::string& prefix) {
    // Starting from an object makes the result {} rather than null when nothing matches.
    json out = json::object();
    // With the prefix "custom:", a field "custom:map" of "3" becomes {"map": "3"}. A later field
    // of the same name overwrites the earlier one, and an empty prefix takes every field, which is
    // how stored custom values are written out again.
    for (const auto& [name, value] : fields)
        if (name.rfind(prefix, 0) == 0) out[name.substr(prefix.size())] = value;
    return out;
}

/// A score as the backend writes it: a whole value without a decimal point.
json Score(double v) {
    // 12.0 is written as 12 and 12.5 stays 12.5. The finite and size checks come before the cast,
    // because converting an infinite, NaN or too large double to an integer is undefined; 9e15
    // also lies below 2^53, where doubles still hold every whole number.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9e15) return static_cast<std::int64_t>(v);
    return v;
}

// Reads a number leniently: a missing field, the text "null", text that does not begin with a
// number and a value out of double's range all give the fallback. std::stod stops at the first
// character that does not fit, so "12abc" reads as 12.
double Number(const std::optional<std::string>& text, double fallback = 0) {
    if (!text || *text == "null") return fallback;
    try {
        return std::stod(*text);
    } catch (...) {
        return fallback;
    }
}

/// A server time as the protocol writes it: "yyyy-MM-dd HH:mm:ss +00:00".
std::string DateText(std::int64_t timestamp) {
    const std::time_t t = static_cast<std::time_t>(timestamp);
    std::tm utc{};
    // The conversion is to UTC, which is what makes the fixed "+00:00" in the format true: 0 gives
    // "1970-01-01 00:00:00 +00:00". gmtime_r fills this local struct instead of a shared static
    // one.
    gmtime_r(&t, &utc);
    // A four-digit year needs 26 characters and the terminator, which fits in 32.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +00:00", &utc);
    return text;
}

}  // namespace

void FakeBackend::ReplyOnce(const std::string& path, json reply) {
    std::lock_guard guard(m_lock);
    // Replies add up in the order given, so the same path can be scripted more than once. They
    // live in memory: unlike the queue and league setters below, this one does not call Persist.
    m_scripted.emplace_back(path, std::move(reply));
}

void FakeBackend::QueueNotification(const std::string& mode, const std::string& id, json msg) {
    std::lock_guard guard(m_lock);
    // The key must be built exactly as the notifications route builds it, with the identity
    // attribute and not the mode name, or polls would look in another queue. The user is not
    // looked up, so a queue may exist before its account does.
    m_notifications[IdentityAttribute(mode) + "/" + id].push_back(std::move(msg));
    // This change comes from outside a request, so it has to be saved here; m_lock is still held
    // while Persist reads the state.
    Persist();
}

std::size_t FakeBackend::QueuedNotifications(const std::string& mode, const std::string& id) const {
    std::lock_guard guard(m_lock);
    // A find instead of operator[] keeps the method const and leaves no empty queue behind for a
    // user who has none.
    auto it = m_notifications.find(IdentityAttribute(mode) + "/" + id);
    return it == m_notifications.end() ? 0 : it->second.size();
}

void FakeBackend::AddLeague(json league, bool running) {
    std::lock_guard guard(m_lock);
    // The order of adding is the order in which the league lists answer; the flag decides between
    // the "running" and the "future" list.
    m_leagues.emplace_back(std::move(league), running);
    Persist();
}

void FakeBackend::SetChatServer(std::string address) {
    std::lock_guard guard(m_lock);
    // Chat access passes this address on as it stands, without parsing it.
    m_chatServer = std::move(address);
}

// The pointer goes into m_sessions, so adding or erasing a session makes it stale; look the
// session up again after either. Null when no session has the id.
FakeBackend::Session* FakeBackend::FindSession(const std::string& id) {
    for (auto& session : m_sessions)
        if (session.id == id) return &session;
    return nullptr;
}

json FakeBackend::UserEntry(const User& u) const {
    json entry = {{"mode", ServiceOf(u.mode)}, {"id", u.id}, {"profile_scores", json::object()}};
    // Scores go out as plain doubles here, not through Score, so 5 is written as 5.0.
    for (const auto& [k, v] : u.scores) entry["profile_scores"][k] = v;
    // Attributes are written last and at the top level, so one named like an earlier member
    // replaces it.
    for (const auto& [k, v] : u.attribs) entry[k] = v;
    return entry;
}

// Builds the full session object by joining the session's members with m_users at the time of the
// call, so later changes to a user's attributes or scores show in the next reply. The start time's
// text is fixed, while its timestamp follows Clock().
json FakeBackend::SessionJson(const Session& session) const {
    json users = json::array(), sessionScores = json::array(), roundScores = json::array();
    bool first = true;
    for (const auto& m : session.members) {
        // The identity attribute is set before the lookup, so a member without an account, such as
        // an unknown challenged opponent, still appears with its id and with empty scores.
        json attribs = {{m.mode, m.id}};
        json scores = json::object();
        for (const auto& u : m_users)
            if (u.mode == m.mode && u.id == m.id) {
                for (const auto& [k, v] : u.attribs) attribs[k] = v;
                for (const auto& [k, v] : u.scores) scores[k] = v;
            }
        users.push_back({{"attribs", attribs}, {"profile_scores", scores}, {"state", m.state}});
        sessionScores.push_back({{"hp", 0}, {"xp", 0}, {"rp", 0}, {"score", 0.0}, {"user", attribs}});
        // The round scores wrap the user one level deeper than the session scores do, and mark the
        // first member, the one who opened the session, as creator.
        roundScores.push_back({{"hp", 0},
                               {"xp", 0},
                               {"rp", 0},
                               {"score", 0.0},
                               {"user", {{"attribs", attribs}, {"creator", first}}}});
        first = false;
    }
    json attribs = json::object();
    // Updates append to the attributes instead of replacing them, and this loop lets the last one
    // win: "map" sent as 3 and later as 4 reads 4.
    for (const auto& [k, v] : session.attribs) attribs[k] = v;
    return {{"sess_id", session.id},
            {"has_rounds", true},
            {"is_turn_based", true},
            {"league_id", nullptr},
            {"start_time", "2026-12-28 12:00:00 +00:00"},
            {"start_time_timestamp", Clock()},
            {"end_time", nullptr},
            {"end_time_timestamp", nullptr},
            {"attribs", attribs},
            {"users", users},
            {"session_scores", sessionScores},
            {"round_scores", roundScores}};
}

std::vector<FakeBackend::GiftAsk> FakeBackend::GiftAsks() const {
    // The list is copied under the lock, so the caller can go through it while requests change the
    // original.
    std::lock_guard guard(m_lock);
    return m_gifts;
}

std::vector<FakeBackend::Completed> FakeBackend::CompletedSessions() const {
    std::lock_guard guard(m_lock);
    return m_completed;
}

json FakeBackend::History(const User& u, const Fields& args) const {
    // These point into m_completed, which this const method leaves unchanged; a match with the
    // user on both sides is still taken once.
    std::vector<const Completed*> mine;
    for (const auto& c : m_completed)
        if ((c.senderMode == u.mode && c.senderId == u.id) || (c.oppnMode == u.mode && c.oppnId == u.id))
            mine.push_back(&c);
    // Oldest first as reported; a descending page is newest first.
    if (Field(args, "order").value_or("desc") == "desc") std::reverse(mine.begin(), mine.end());
    // Negative values are raised to 0 before the cast, since a negative double has no defined
    // conversion to an unsigned type. A missing start is 0 and a missing limit is 10.
    const auto start = static_cast<std::size_t>(std::max(0.0, Number(Field(args, "start"))));
    const auto limit = static_cast<std::size_t>(std::max(0.0, Number(Field(args, "limit"), 10)));
    // Starts from the identity attribute, so an opponent without an account here still gets an
    // entry.
    auto attribsOf = [this](const std::string& mode, const std::string& id) {
        json attribs = {{mode, id}};
        for (const auto& other : m_users)
            if (other.mode == mode && other.id == id)
                for (const auto& [k, v] : other.attribs) attribs[k] = v;
        return attribs;
    };
    auto extra = [](const Fields& custom) { return json{{"custom", Prefixed(custom, "")}}; };
    json data = json::array();
    // The first test ends a page that runs past the list: with 25 matches, start 20 and limit 10,
    // it covers indexes 20 to 24.
    for (std::size_t i = start; i < mine.size() && i < start + limit; ++i) {
        const Completed& c = *mine[i];
        // Decides whose side the record is told from; score, result, opponent and custom data
        // below all swap on it.
        const bool sent = c.senderMode == u.mode && c.senderId == u.id;
        // The opponent's side of a win is a loss.
        std::string result = c.result;
        // Results other than "win" and "loss" read the same from both sides and stay as sent.
        if (!sent && result == "win")
            result = "loss";
        else if (!sent && result == "loss")
            result = "win";
        json record = {{"creator", sent},
                       {"result", result},
                       {"sess_id", c.id},
                       {"start_time", DateText(c.start)},
                       {"end_time", DateText(c.end)},
                       {"oppn", sent ? attribsOf(c.oppnMode, c.oppnId) : attribsOf(c.senderMode, c.senderId)},
                       // The sender's round holds the custom values; the opponent's has none.
                       {"extra", sent ? extra(c.custom) : json(nullptr)},
                       {"oppn_extra", sent ? json(nullptr) : extra(c.custom)}};
        // A score sent as "null" stays null on either side.
        const std::optional<double> own = sent ? std::optional<double>(c.myScore) : c.oppnScore;
        const std::optional<double> theirs = sent ? c.oppnScore : std::optional<double>(c.myScore);
        record["score"] = own ? json(*own) : json(nullptr);
        record["oppn_score"] = theirs ? json(*theirs) : json(nullptr);
        // Left out when no league was reported. History gives the id as a number, while the reply
        // to the report itself repeats the text.
        if (!c.leagueId.empty()) record["league_id"] = static_cast<std::int64_t>(Number(c.leagueId));
        data.push_back(record);
    }
    json paging = nullptr;
    // The next page is named when something is left: of 25 matches, start 0 with limit 10 points
    // to 10, while start 20 reaches 30 and leaves paging null.
    if (start + limit < mine.size()) paging = {{"next", {{"start", start + limit}}}};
    // Counts this page's records, not the whole history; an empty page has the count 0 and no
    // "data" member.
    json history = {{"count", data.size()}};
    if (!data.empty()) history["data"] = data;
    return Ok({{"paging", paging}, {"history", history}});
}

// Picks the operation by the number of path segments and the words at fixed places, checking the
// size before indexing. It changes members that the public methods guard with m_lock without
// locking itself, so it must be entered with the lock held. The branch order matters: the
// challenge paths come before the general five-segment form, which would read "challenge" as a
// session id.
json FakeBackend::RouteSessions(const Request& r, const Fields& args) {
    const auto& s = r.segments;
    auto notFound = [] { return Error(404, "E_PROFILE_NOT_FOUND", "no such profile"); };
    auto scoresOf = [](const User& u) {
        json o = json::object();
        for (const auto& [k, v] : u.scores) o[k] = v;
        return o;
    };
    if (s.size() == 4 && s[3] == "new") {
        if (!Find(s[1], s[2])) return notFound();
        // Sessions, completed matches and gift requests draw from one counter, so a run may give
        // "s1", "c2", "g3". The player who opens a session starts in the state "play".
        Session session{"s" + std::to_string(m_nextSession++), {{IdentityAttribute(s[1]), s[2], "play"}}, {}};
        for (const auto& [name, value] : args)
            if (name.rfind("attrib:", 0) == 0) session.attribs.emplace_back(name.substr(7), value);
        m_sessions.push_back(session);
        return Ok({{"session", SessionJson(session)}});
    }
    if (s.size() == 4 && s[3] == "new_completed") {
        User* sender = Find(s[1], s[2]);
        if (!sender) return notFound();
        // One builder answers both a new report and a repeated one, so they agree in id, result
        // and times; the profile scores are the sender's current ones.
        auto replyFor = [&](const Completed& c) {
            json score = {{"you", Score(c.myScore)}};
            // An opponent score that was not given is left out of "score", but "sess_scores" below
            // shows it as 0.
            if (c.oppnScore) score["oppn"] = Score(*c.oppnScore);
            json reply = {
                {"sess_id", c.id},
                {"result", c.result},
                {"states", {{"you", "game_over"}, {"oppn", "game_over"}}},
                {"your_profile_scores", scoresOf(*sender)},
                {"sess_scores", {{"you", Score(c.myScore)}, {"oppn", Score(c.oppnScore.value_or(0))}}},
                {"score", score},
                {"custom", Prefixed(c.custom, "")},
                {"start_time", "2026-12-28 12:00:00 +00:00"},
                {"start_time_timestamp", c.start},
                {"end_time", "2026-12-28 12:05:00 +00:00"},
                {"end_time_timestamp", c.end}};
            if (!c.leagueId.empty()) reply["league_id"] = c.leagueId;
            return Ok(reply);
        };
        // The game marks each attack's report with its own session-wide custom data: the same report
        // sent again after its answer was lost is answered with the session recorded the first time.
        const auto attack = Field(args, "custom:customData");
        // The sender must match as well as the data, so two players may use the same value.
        // Returning here, before the counter moves, means a repeat adds no record and uses up no
        // id. Stored custom names have lost their prefix, hence "customData" on that side.
        if (attack && !attack->empty())
            for (const auto& c : m_completed)
                if (c.senderMode == sender->mode && c.senderId == sender->id &&
                    Field(c.custom, "customData") == attack)
                    return replyFor(c);
        const auto oppnScore = Field(args, "oppn_score");
        Completed record;
        record.id = "c" + std::to_string(m_nextSession++);
        record.senderMode = sender->mode;
        record.senderId = sender->id;
        // The opponent is stored as named and not looked up; a report against an unknown player is
        // accepted.
        record.oppnMode = IdentityAttribute(Field(args, "oppn:mode").value_or(""));
        record.oppnId = Field(args, "oppn:id").value_or("");
        record.result = Field(args, "result").value_or("");
        record.myScore = Number(Field(args, "my_score"));
        // Keeps "no score" apart from a score of 0: a missing field or "null" leaves the optional
        // empty, while "0" stores 0.
        if (oppnScore && *oppnScore != "null") record.oppnScore = Number(oppnScore);
        record.leagueId = Field(args, "league_id").value_or("");
        record.isReply = Field(args, "reply") == "1";
        // Stored as a list, so the sent order and repeated names survive; 7 is the length of
        // "custom:".
        for (const auto& [name, value] : args)
            if (name.rfind("custom:", 0) == 0) record.custom.emplace_back(name.substr(7), value);
        record.start = Clock();
        // The match is taken to last 300 seconds, in step with the fixed texts 12:00:00 and
        // 12:05:00 in the reply; a clock of 1000 gives 1000 and 1300.
        record.end = Clock() + 300;
        // Appending keeps the records oldest first, which History relies on for its order.
        m_completed.push_back(record);
        return replyFor(record);
    }
    if (s.size() == 5 && s[1] == "challenge" && s[4] == "new") {
        User* sender = Find(s[2], s[3]);
        if (!sender) return notFound();
        const std::string id = "s" + std::to_string(m_nextSession++);
        // The challenger waits and the opponent is to play. The opponent is taken from the fields
        // without a lookup, so it need not have an account.
        m_sessions.push_back({id,
                              {{IdentityAttribute(s[2]), s[3], "waiting"},
                               {IdentityAttribute(Field(args, "oppn:mode").value_or("")),
                                Field(args, "oppn:id").value_or(""), "play"}},
                              {}});
        return Ok({{"sess_id", id},
                   {"states", {{"you", "waiting"}, {"oppn", "play"}}},
                   {"your_profile_scores", scoresOf(*sender)},
                   {"sess_scores",
                    {{"you", {{"xp", 1}, {"hp", 2}, {"rp", 3}, {"score", 0.5}}},
                     {"oppn", {{"xp", 0}, {"hp", 0}, {"rp", 0}, {"score", 0.0}}}}},
                   {"custom", Prefixed(args, "custom:")}});
    }
    if (s.size() == 6 && s[1] == "challenge" && s[5] == "reply") {
        User* sender = Find(s[3], s[4]);
        if (!sender) return notFound();
        // Here the session id is the third segment and the player follows it; an unknown player is
        // reported before an unknown session.
        if (!FindSession(s[2])) return Error(404, "E_SESSION_NOT_FOUND", "no such session");
        // The outcome is fixed as a win and the stored session is not changed; only the player's
        // own score is read from the request. The session scores are texts here and the opponent's
        // lacks some members, unlike the numbers a new challenge answers with.
        return Ok({{"states", {{"you", "game_over"}, {"oppn", "game_over"}}},
                   {"score", {{"you", Number(Field(args, "score"))}, {"oppn", 0.0}}},
                   {"result", "win"},
                   {"your_profile_scores", scoresOf(*sender)},
                   {"sess_scores",
                    {{"you", {{"xp", "5"}, {"hp", "1"}, {"rp", "2"}, {"score", "10.5"}}},
                     {"oppn", {{"xp", "0"}, {"score", "0"}}}}},
                   {"custom", Prefixed(args, "custom:")}});
    }
    if (s.size() == 4 && s[3] == "bulk_delete") {
        // Parsing without exceptions turns bad text into a discarded value, which is not an array
        // and so is refused below. A missing field counts as an empty list and succeeds.
        auto ids = json::parse(Field(args, "sessions").value_or("[]"), nullptr, false);
        // The whole list is checked before anything is erased, so a malformed entry leaves every
        // session in place.
        if (!ids.is_array() ||
            !std::all_of(ids.begin(), ids.end(), [](const json& id) { return id.is_string(); }))
            return Error(400, "E_BAD_REQUEST", "sessions is not a list of session ids");
        json failed = json::array();
        for (const auto& id : ids) {
            // Each id is looked up afresh because an erase moves the sessions behind it. An id
            // listed twice is deleted the first time and reported as failed the second.
            auto* session = FindSession(id.get<std::string>());
            if (!session) {
                failed.push_back(
                    {{"sess_id", id},
                     {"error", {{"code", 404}, {"code_str", "E_SESSION_NOT_FOUND"}, {"message", "gone"}}}});
                continue;
            }
            // The pointer's distance from the start of the vector is the index to erase; the
            // pointer must not be used afterwards.
            m_sessions.erase(m_sessions.begin() + (session - m_sessions.data()));
        }
        // Partial failure is still a good answer: the sessions found are gone, and the others are
        // listed with an error each.
        return failed.empty() ? Ok() : Ok({{"failed_requests", failed}});
    }
    // The general form is session id, mode, user id, operation; the player and the session must
    // both exist before the operation is looked at.
    if (s.size() == 5) {
        if (!Find(s[2], s[3])) return notFound();
        Session* session = FindSession(s[1]);
        if (!session) return Error(404, "E_SESSION_NOT_FOUND", "no such session");
        const std::string mode = IdentityAttribute(s[2]);
        // Names the first member who is not the caller: with A and B in the session, B's action
        // passes the turn to A. A player alone in the session gets the turn back.
        auto other = [&]() -> json {
            for (const auto& m : session->members)
                if (m.mode != mode || m.id != s[3]) return {{"attribs", {{m.mode, m.id}}}};
            return {{"attribs", {{mode, s[3]}}}};
        };
        if (s[4] == "join") {
            // One who joins starts as "waiting", since the player who opened the session has the
            // turn.
            session->members.push_back({mode, s[3], "waiting"});
            return Ok({{"session", SessionJson(*session)}});
        }
        if (s[4] == "leave") return Ok();
        if (s[4] == "update") {
            // Appended even when the name exists already; SessionJson resolves repeats in favour
            // of the last.
            for (const auto& [name, value] : args)
                if (name.rfind("attrib:", 0) == 0) session->attribs.emplace_back(name.substr(7), value);
            return Ok();
        }
        if (s[4] == "action") return Ok({{"next_turn", other()}});
        if (s[4] == "switch_turn") {
            // A player named in the request takes precedence over the other member, and is echoed
            // without checking that it belongs to the session.
            if (auto m = Field(args, "next:mode"))
                return Ok({{"next",
                            {{"attribs", {{IdentityAttribute(*m), Field(args, "next:id").value_or("")}}}}}});
            return Ok({{"next", other()}});
        }
        if (s[4] == "delete") {
            m_sessions.erase(m_sessions.begin() + (session - m_sessions.data()));
            return Ok();
        }
    }
    // Also reached by a five-segment path whose last word is none of the operations above.
    return Error(404, "E_NOT_FOUND", "no such operation");
}

// Serves the remaining modules by first path segment, method and path length. A path it does not
// know falls through to the null at the end, which a caller can tell from an error envelope. Like
// RouteSessions it works on the guarded members without locking, so m_lock must be held.
json FakeBackend::RouteModules(const Request& r, const Fields& args) {
    const auto& s = r.segments;
    const bool get = r.method == "GET";
    auto notFound = [] { return Error(404, "E_PROFILE_NOT_FOUND", "no such profile"); };
    // The pointers go into m_users and hold until that vector changes; the order is that of the
    // accounts.
    auto others = [&](const std::string& mode, const std::string& id) {
        std::vector<const User*> out;
        for (const auto& u : m_users)
            if (u.mode != IdentityAttribute(mode) || u.id != id) out.push_back(&u);
        return out;
    };
    auto limitOf = [&](long fallback) {
        auto v = Field(args, "limit");
        return v ? std::stol(*v) : fallback;
    };

    if (s[0] == "lobby" && (s.size() == 3 || (s.size() == 4 && s[3] == "random")) && get) {
        if (!Find(s[1], s[2])) return notFound();
        json users = json::array();
        // Stops adding at the limit, 10 unless asked otherwise. The "random" list is these same
        // users in stored order, so its content is predictable.
        for (const User* u : others(s[1], s[2]))
            if (static_cast<long>(users.size()) < limitOf(10)) users.push_back(UserEntry(*u));
        if (s.size() == 4) return Ok({{"random", {{"data", users}}}});
        return Ok({{"all", {{"data", users}}}, {"friends", {{"data", json::array()}}}});
    }
    if (s[0] == "leagues" && get) {
        if (s.size() == 2) {
            // The path segment is a text, so a league matches when its "league_id" is a text too;
            // a league without one compares as null and is passed over.
            for (const auto& [league, running] : m_leagues)
                if (league.value("league_id", json()) == s[1]) return Ok({{"league", league}});
            return Error(404, "E_LEAGUE_NOT_FOUND", "no such league");
        }
        if (s.size() == 4 && (s[3] == "running" || s[3] == "future")) {
            if (!Find(s[1], s[2])) return notFound();
            json list = json::array();
            // For "future" the right side is false, which selects the leagues added as not
            // running.
            for (const auto& [league, running] : m_leagues)
                if (running == (s[3] == "running")) list.push_back(league);
            json reply = {{"count", list.size()}};
            if (!list.empty()) reply["leagues"] = list;
            return Ok(reply);
        }
    }
    if (s[0] == "leaderboards" && get) {
        // Boards rank the users by one profile score: the type's, else "rp".
        const std::string key = Field(args, "type").value_or("rp");
        std::vector<std::pair<double, const User*>> ranked;
        // A user without the score is left off the board rather than ranked at 0.
        for (const auto& u : m_users)
            for (const auto& [k, v] : u.scores)
                if (k == key) ranked.emplace_back(v, &u);
        // Highest first; the stable sort keeps ties in account order. Scores of 30, 50 and 30 give
        // ranks 2, 1 and 3, so equal scores do not share a rank.
        std::stable_sort(ranked.begin(), ranked.end(), [](auto& a, auto& b) { return a.first > b.first; });
        auto entry = [&](std::size_t i) {
            json attribs = json::object();
            for (const auto& [k, v] : ranked[i].second->attribs) attribs[k] = v;
            return json{{"rank", i + 1}, {key, Score(ranked[i].first)}, {"user", {{"attribs", attribs}}}};
        };
        json all = json::array();
        for (std::size_t i = 0; i < ranked.size(); ++i) all.push_back(entry(i));
        if (s.size() == 1)
            return Ok({{"leaderboards", {{key, {{"all", all}, {"total_entries", all.size()}}}}}});
        if (s.size() >= 4 && s[1] == "user") {
            if (!Find(s[2], s[3])) return notFound();
            // Stays an empty object when the user exists but has no such score.
            json you = json::object();
            // Comparing addresses works because both the board and Find point into m_users.
            for (std::size_t i = 0; i < ranked.size(); ++i)
                if (ranked[i].second == Find(s[2], s[3]))
                    you = {{"rank_global", i + 1},
                           {"rank_friends", 1},
                           {key, Score(ranked[i].first)},
                           {"global_delta", 0},
                           {"score", Score(ranked[i].first)}};
            if (s.size() == 4)
                return Ok({{"leaderboards",
                            {{key,
                              {{"you", you},
                               {"global", all},
                               {"friends", json::array()},
                               {"total_entries", all.size()}}}}}});
            if (s.size() == 6 && s[5] == "entry") return Ok({{"you", you}});
            if (s.size() == 6 && s[5] == "nearby")
                return Ok(
                    {{"leaderboards",
                      {{key,
                        {{"you", you}, {"global", all}, {"top", all}, {"total_entries", all.size()}}}}}});
        }
    }
    if (s[0] == "notifications") {
        if (s.size() == 3 && get) {
            // The user is not looked up; operator[] starts an empty queue for an unknown one, and
            // the poll answers with count 0.
            auto& queue = m_notifications[IdentityAttribute(s[1]) + "/" + s[2]];
            const auto take = std::min<std::size_t>(queue.size(), static_cast<std::size_t>(limitOf(100)));
            json msgs = json::array();
            for (std::size_t i = 0; i < take; ++i) msgs.push_back(queue[i]);
            // Messages handed out leave the queue: with five waiting and limit 2, this poll gives
            // the first two and the next begins with the third.
            queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(take));
            return Ok({{"notifications", {{"count", take}, {"msgs", msgs}}}});
        }
        if (s.size() == 5 && s[1] == "push" && (s[4] == "register" || s[4] == "unregister") && !get)
            return Find(s[2], s[3]) ? Ok() : notFound();
        if (s.size() == 4 && s[3] == "post" && !get) {
            if (!Find(s[1], s[2])) return notFound();
            // Goes to the queue of the user named in the path, in the same key form that polls and
            // QueueNotification use.
            m_notifications[IdentityAttribute(s[1]) + "/" + s[2]].push_back(
                {{"msg", Field(args, "msg").value_or("")}, {"custom", Prefixed(args, "custom:")}});
            return Ok();
        }
    }
    if (s[0] == "social" && s.size() >= 4 && s[1] == "graph") {
        if (!Find(s[2], s[3])) return notFound();
        if (s.size() == 4 && get) {
            json friends = json::array();
            // Friendship is not stored; every other account counts as a friend.
            for (const User* u : others(s[2], s[3])) {
                json attribs = json::object();
                for (const auto& [k, v] : u->attribs) attribs[k] = v;
                friends.push_back({{"id", u->id},
                                   {"mode", ServiceOf(u->mode)},
                                   {"status", "registered"},
                                   {"picture", {{"data", {{"url", nullptr}}}}},
                                   {"attribs", attribs}});
            }
            return Ok({{"friends", friends}});
        }
        if (s.size() == 5 && s[4] == "friend_requests") {
            if (get) return Ok({{"count", 0}});
            auto list = json::parse(Field(args, "friends").value_or("[]"), nullptr, false);
            long found = 0;
            // Counts the entries that name a known account; an entry that is not an object is
            // passed over, and no request is recorded.
            for (const auto& f : list)
                if (f.is_object() && Find(f.value("mode", ""), f.value("id", ""))) ++found;
            return Ok({{"found", found}});
        }
        if (s.size() == 6 && s[5] == "reply" && !get) return Ok();
        if (s.size() == 5 && s[4] == "token" && !get) return Ok();
    }
    if (s[0] == "gifts" && s.size() >= 4) {
        User* me = Find(s[1], s[2]);
        if (!me) return notFound();
        // Built from the stored account, so it has the identity attribute in front; the answered
        // lists hold players in this form.
        const std::string who = me->mode + "/" + me->id;
        if (s.size() == 5 && s[3] == "request" && s[4] == "new" && !get) {
            GiftAsk ask;
            ask.id = "g" + std::to_string(m_nextSession++);
            ask.senderMode = me->mode;
            ask.senderId = me->id;
            // The field is a duration, not a point in time: at clock 1000, "3600" gives 4600.
            // Without it the request expires at once and is not listed.
            ask.expiry = Clock() + static_cast<std::int64_t>(Number(Field(args, "expiry")));
            json request = {{"expiry_time", {{"timestamp", ask.expiry}}}};
            if (auto items = Field(args, "items")) {
                const json list = json::parse(*items, nullptr, false);
                if (!list.is_array()) return Error(400, "E_BAD_REQUEST", "items is not a list");
                for (const auto& item : list) {
                    if (!item.is_object()) return Error(400, "E_BAD_REQUEST", "an item is not an object");
                    // Lifts the inner item up and adds the two flags beside its members: {"item":
                    // {"id": "x"}, "processed": true} becomes {"id": "x", "processed": true,
                    // "auto_process": false}.
                    json flat = item.value("item", json::object());
                    flat["processed"] = item.value("processed", false);
                    flat["auto_process"] = item.value("auto_process", false);
                    ask.extra.push_back(flat);
                }
                request["extra"] = ask.extra;
            }
            // Stored only after every item has passed, so a refused request leaves nothing in the
            // list.
            m_gifts.push_back(ask);
            return Ok({{"request_id", ask.id}, {"request", request}});
        }
        if (s.size() == 4 && s[3] == "list" && get) {
            // The open requests of the other players that this one has not answered.
            std::vector<const GiftAsk*> open;
            for (const auto& ask : m_gifts)
                if ((ask.senderMode != me->mode || ask.senderId != me->id) && ask.expiry > Clock() &&
                    std::find(ask.answered.begin(), ask.answered.end(), who) == ask.answered.end())
                    open.push_back(&ask);
            // The default here is ascending, oldest first, the opposite of the match history's.
            if (Field(args, "sort").value_or("asc") == "desc") std::reverse(open.begin(), open.end());
            const auto start = static_cast<std::size_t>(std::max(0.0, Number(Field(args, "start"))));
            const auto limit = static_cast<std::size_t>(std::max(0.0, Number(Field(args, "limit"), 10)));
            json requests = json::array();
            for (std::size_t i = start; i < open.size() && i < start + limit; ++i) {
                json user = {{open[i]->senderMode, open[i]->senderId}};
                for (const auto& u : m_users)
                    if (u.mode == open[i]->senderMode && u.id == open[i]->senderId)
                        for (const auto& [k, v] : u.attribs) user[k] = v;
                requests.push_back({{"id", open[i]->id},
                                    {"user", user},
                                    {"expiry_time", {{"timestamp", open[i]->expiry}}},
                                    {"extra", open[i]->extra}});
            }
            return Ok({{"requests", requests}});
        }
        if (s.size() == 5 && s[3] == "request" && s[4] == "reply" && !get) {
            const auto id = Field(args, "request_id").value_or("");
            const auto resp = Field(args, "resp").value_or("");
            if (resp != "accept" && resp != "deny")
                return Error(400, "E_BAD_REQUEST", "resp is not accept or deny");
            auto ask =
                std::find_if(m_gifts.begin(), m_gifts.end(), [&](const GiftAsk& a) { return a.id == id; });
            if (ask == m_gifts.end()) return Error(404, "E_GIFT_REQUEST_NOT_FOUND", "no such gift request");
            // One answer for each player, whether accept or deny; a second gets 409, and so the
            // player is not recorded twice.
            if (std::find(ask->answered.begin(), ask->answered.end(), who) != ask->answered.end())
                return Error(409, "E_GIFT_REQUEST_ANSWERED", "the gift request was answered already");
            // Hides the request from this player's list while it stays open to the others; which
            // answer was given is not kept.
            ask->answered.push_back(who);
            return Ok();
        }
        if (s.size() == 4 && s[3] == "send" && !get) return Ok({{"gifts", json::array()}});
    }
    if (s[0] == "achievements" && get) {
        json goal = {{"description", "win once"},
                     {"reward", {{"gold", 5}}},
                     {"requirements", {{"operator", ">="}, {"field", "wins"}, {"value", "1"}}}};
        json achievement = {{"id", "a1"},           {"name", "First"},     {"descr", "first win"},
                            {"incremental", false}, {"repeatable", false}, {"total_goals", 1},
                            {"goals", {goal}}};
        if (s.size() == 1) return Ok({{"achievements", {achievement}}});
        if (s.size() == 4 && s[1] == "user") {
            if (!Find(s[2], s[3])) return notFound();
            // The user's view replaces the full goal list with progress members: fixed values, the
            // same for every account.
            achievement.erase("goals");
            achievement["completion"] = 50;
            achievement["completed_goals"] = json::array();
            achievement["next_goal"] = goal;
            return Ok({{"achievements", {achievement}}});
        }
    }
    if (s[0] == "chat" && s.size() == 5 && s[1] == "user" && s[4] == "join" && get) {
        if (!Find(s[2], s[3])) return notFound();
        // The app's own channel comes first, then one for each sess_id field, which is why the
        // loop goes over all fields instead of asking Field for one. App "10001" with sess_id "s4"
        // gives "#10001" and "#s4".
        json channels = {"#" + m_appId};
        for (const auto& [name, value] : args)
            if (name == "sess_id") channels.push_back("#" + value);
        // The user id serves as both login and nick, and the password is the same for every
        // player.
        return Ok({{"connect",
                    {{"server", m_chatServer},
                     {"auth", {{"username", s[3]}, {"password", m_chatPassword}, {"nick", s[3]}}},
                     {"channels", channels}}}});
    }
    return nullptr;
}

}  // namespace services::standin
