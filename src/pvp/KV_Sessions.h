#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pvp/KV_Session.h"

/// The logged-in player's match history, newest first.
class KV_Sessions {
public:
    static constexpr const char* TypeName = "KV_AsyncMultiplayer.KV_Sessions";

    std::shared_ptr<std::vector<std::string>> Ids;
    std::string type = TypeName;
    std::string userName;
    int count = 0;
    std::shared_ptr<std::vector<std::shared_ptr<KV_Session>>> sessionList =
        std::make_shared<std::vector<std::shared_ptr<KV_Session>>>();

    /// Adds the record at `atIndex` (appends when negative) and returns its index; a listed id is refreshed
    /// in place and its index returned; -1 for no input.
    int AddSession(const Kestrune::KSHistoryRecord* record, int atIndex);
    int AddSession(const Kestrune::KSSession* session, int atIndex);
    int AddSession(std::nullptr_t, int) { return -1; }
    std::shared_ptr<KV_Session> GetSession(const std::string& id) const;
    /// The session each listed revenge avenged gets both sides RevengeTakenAgainst.
    void CheckForRevengeTaken();
    /// Every session added to this history since it was made.
    const std::vector<std::shared_ptr<KV_Session>>& RecentSessions() const;
    void ClearRecentSessionList();
    void Clear();

    std::string ToJson();
    std::map<std::string, nlohmann::json> ToDictionary();
    static std::shared_ptr<KV_Sessions> Create(const std::string& json);

private:
    template <class Source>
    int Add(const Source& source, const std::string& id, int atIndex);

    std::shared_ptr<std::vector<std::shared_ptr<KV_Session>>> newSessionList;
};
