/*
 * Keeps a player's match history as an ordered list of sessions, one per id when filled through
 * AddSession, and saves and restores it as JSON. Ids guards against duplicates, while
 * newSessionList collects the sessions added since it was last cleared. Both session lists share
 * the same objects, so refreshing a match shows in either.
 */
#include "pvp/KV_Sessions.h"

#include <algorithm>

#include "backend/sessions/KSSession.h"
#include "backend/users/KSHistoryRecord.h"
#include "engine/Engine.h"

int KV_Sessions::AddSession(const Kestrune::KSHistoryRecord* record, int atIndex) {
    return record ? Add(*record, record->sess_id, atIndex) : -1;
}

int KV_Sessions::AddSession(const Kestrune::KSSession* session, int atIndex) {
    return session ? Add(*session, session->sess_id, atIndex) : -1;
}

// Adds a match or refreshes the one with the same id, and returns its index in sessionList. A
// refreshed match keeps its place, ignores atIndex and is not listed as new. An id that is known
// but has no session gives -1.
template <class Source>
int KV_Sessions::Add(const Source& source, const std::string& id, int atIndex) {
    if (!Ids) Ids = std::make_shared<std::vector<std::string>>();
    if (!sessionList) sessionList = std::make_shared<std::vector<std::shared_ptr<KV_Session>>>();
    if (!newSessionList) newSessionList = std::make_shared<std::vector<std::shared_ptr<KV_Session>>>();
    if (std::find(Ids->begin(), Ids->end(), id) != Ids->end()) {
        for (std::size_t i = 0; i < sessionList->size(); ++i)
            if ((*sessionList)[i]->id == id) {
                (*sessionList)[i]->CopyFrom(source);
                return static_cast<int>(i);
            }
        return -1;
    }
    auto session = KV_Session::Create(&source);
    // With three sessions, -1 or 4 appends and returns 3, while 0 inserts in front and moves the
    // others up by one.
    const bool append = atIndex < 0 || atIndex > static_cast<int>(sessionList->size());
    if (append)
        sessionList->push_back(session);
    else
        sessionList->insert(sessionList->begin() + atIndex, session);
    count = static_cast<int>(sessionList->size());
    // Ids grows in order of arrival, so after an insert its positions no longer match those in
    // sessionList.
    Ids->push_back(id);
    newSessionList->push_back(session);
    return append ? count - 1 : atIndex;
}

std::shared_ptr<KV_Session> KV_Sessions::GetSession(const std::string& id) const {
    if (id.empty() || !sessionList) return nullptr;
    for (const auto& s : *sessionList)
        if (s->id == id) return s;
    return nullptr;
}

// Marks a match as avenged when another in the list names it in revengeSessionId. Both have to be
// in the list already: an id that is not found is passed over.
void KV_Sessions::CheckForRevengeTaken() {
    if (!sessionList) return;
    for (const auto& s : *sessionList) {
        if (!s->IsRevengeTaken()) continue;
        if (auto avenged = GetSession(s->revengeSessionId)) {
            avenged->from_state = KV_Session::State::RevengeTakenAgainst;
            avenged->to_state = KV_Session::State::RevengeTakenAgainst;
        }
    }
}

// Returns the live list and not a copy, so ClearRecentSessionList empties it for whoever holds the
// reference, and Clear may destroy it. Copy it to keep the entries.
const std::vector<std::shared_ptr<KV_Session>>& KV_Sessions::RecentSessions() const {
    static const std::vector<std::shared_ptr<KV_Session>> none;
    return newSessionList ? *newSessionList : none;
}

void KV_Sessions::ClearRecentSessionList() {
    if (newSessionList) newSessionList->clear();
}

// Releases the lists instead of emptying them, which is why the other methods test for null and
// Add creates them again. The userName stays.
void KV_Sessions::Clear() {
    sessionList.reset();
    newSessionList.reset();
    Ids.reset();
    count = 0;
}

// Refreshes count before writing it, so the method cannot be const. The list of new sessions is
// not saved.
std::string KV_Sessions::ToJson() {
    count = sessionList ? static_cast<int>(sessionList->size()) : 0;
    nlohmann::json list = nlohmann::json::array();
    if (sessionList)
        for (const auto& s : *sessionList) list.push_back(s->ToJsonObject());
    nlohmann::json j = {{"type", type}, {"userName", userName}, {"count", count}, {"sessionList", list}};
    j["Ids"] = Ids ? nlohmann::json(*Ids) : nlohmann::json(nullptr);
    return j.dump();
}

std::map<std::string, nlohmann::json> KV_Sessions::ToDictionary() {
    return nlohmann::json::parse(ToJson()).get<std::map<std::string, nlohmann::json>>();
}

std::shared_ptr<KV_Sessions> KV_Sessions::Create(const std::string& json) {
    if (json.find(TypeName) == std::string::npos) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        engine::Debug::LogWarning("KV_Sessions: unreadable history JSON");
        return nullptr;
    }
    auto out = std::make_shared<KV_Sessions>();
    if (auto it = j.find("userName"); it != j.end() && it->is_string())
        out->userName = it->get<std::string>();
    if (auto it = j.find("sessionList"); it != j.end() && it->is_array())
        for (const auto& e : *it)
            if (auto s = KV_Session::Create(e.dump())) {
                // Entries that KV_Session::Create turns down are left out. Ids and count are
                // therefore rebuilt from the sessions that loaded, and the stored values are not
                // read.
                out->sessionList->push_back(s);
                if (!out->Ids) out->Ids = std::make_shared<std::vector<std::string>>();
                out->Ids->push_back(s->id);
            }
    out->count = static_cast<int>(out->sessionList->size());
    return out;
}
