#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/sessions/KSUserMap.h"
#include "backend/sessions/RoundScore.h"
#include "backend/sessions/SessionScore.h"
#include "core/foundations/OrderedMap.h"

namespace Kestrune {

class KSUser;

/// One multiplayer session held by the backend, seen from its own user: members with their states,
/// attributes, session and round scores, times and league. Records are shared and merged in place.
class KSSession : public std::enable_shared_from_this<KSSession> {
public:
    using TextMap = OrderedMap<std::string, std::string>;

    explicit KSSession(std::string sessid, std::shared_ptr<KSUser> user = nullptr);

    /// The member from whose side the record was built; may be empty.
    std::shared_ptr<KSUser> user() const { return m_user.lock(); }
    /// Makes another object the own user; the record only watches it, whoever holds it keeps it.
    void SetUser(const std::shared_ptr<KSUser>& own) { m_user = own; }
    std::string sess_id;
    std::string start_time;
    std::uint64_t start_time_timestamp = 0;
    std::string end_time;
    std::uint64_t end_time_timestamp = 0;
    bool has_rounds = false;
    bool is_turn_based = true;
    KSUserMap<std::string> users;  ///< every member with its state
    TextMap attribs;
    KSUserMap<std::shared_ptr<SessionScore>> session_scores;
    KSUserMap<std::shared_ptr<RoundScore>> round_scores;
    KSUserRef current_initiator;
    std::optional<std::string> league_id;

    /// Merges a session object; ReplyMemberError for a missing or mistyped member, with what was merged
    /// before it kept.
    void update(const nlohmann::json& data);
    std::optional<std::string> getStateForUser(const std::shared_ptr<KSUser>& user) const;
    std::shared_ptr<SessionScore> getSessScoreForUser(const std::shared_ptr<KSUser>& user) const;
    std::shared_ptr<RoundScore> getRoundScoreForUser(const std::shared_ptr<KSUser>& user) const;

    /// How this record holds a user: only watching its own user, keeping every other.
    KSUserRef Ref(const std::shared_ptr<KSUser>& user) const;
    /// Adds the member with its state and a fresh session and round score carrying it.
    void AddMemberWithScores(const std::shared_ptr<KSUser>& member, const std::string& state);
    /// Gives the member a fresh session and round score carrying it, without listing it as a member.
    void AddScores(const std::shared_ptr<KSUser>& member);
    void SetState(const std::shared_ptr<KSUser>& member, const std::string& state);
    /// Every "play" member becomes "waiting"; then the member equal to `next` plays.
    void ApplyTurn(const std::shared_ptr<KSUser>& next);
    /// The first member whose identity attributes agree with the map's; the first member when none shared.
    std::shared_ptr<KSUser> find_user_with_attribs(const TextMap& attrs) const;
    /// The first member whose attribute of the user's mode holds the user's id.
    std::shared_ptr<KSUser> find_user_with_id(const std::shared_ptr<KSUser>& user) const;

    // Requests; each answers with one event of Events::Sessions. The ones returning bool refuse, sending
    // nothing, when two names collide once prefixed.
    static void Create(const std::shared_ptr<KSUser>& owner, const TextMap& sess_attrs = {},
                       bool turn_based = true, bool auto_switch_turn = true,
                       const std::optional<std::string>& league_id = std::nullopt,
                       const std::string& TAG = "");
    bool UpdateAttribs(const std::shared_ptr<KSUser>& sender, const TextMap& attribs,
                       bool send_notification = false, const std::string& TAG = "");
    void JoinSession(const std::shared_ptr<KSUser>& user, const std::string& TAG = "");
    void LeaveSession(const std::shared_ptr<KSUser>& user, const std::string& TAG = "");
    bool PostAction(const std::shared_ptr<KSUser>& user, const std::string& action,
                    const TextMap& custom_data = {}, std::optional<double> score = std::nullopt,
                    const std::optional<std::string>& result = std::nullopt, bool switch_turn = true,
                    bool send_notification = true, const std::string& TAG = "");
    void SwitchTurn(const std::shared_ptr<KSUser>& user, const std::shared_ptr<KSUser>& next = nullptr,
                    const std::string& TAG = "");
    void Close(const std::shared_ptr<KSUser>& user, const std::string& TAG = "");
    static void BulkClose(const std::shared_ptr<KSUser>& user, const std::vector<std::string>& sess_ids,
                          const std::string& TAG = "");
    static bool NewChallenge(const std::shared_ptr<KSUser>& sender, const std::shared_ptr<KSUser>& oppn,
                             float score, const TextMap& custom_attribs = {},
                             bool generate_notification = true, const std::string& TAG = "");
    bool ReplyChallenge(const std::shared_ptr<KSUser>& oppn, float score, const TextMap& custom_attribs = {},
                        bool generate_notification = true, const std::string& TAG = "");
    static bool NewCompletedSession(const std::shared_ptr<KSUser>& sender,
                                    const std::shared_ptr<KSUser>& oppn, double my_score, double oppn_score,
                                    SessionResult result, const std::string& league_id = "",
                                    bool is_reply = false, const TextMap& custom_attribs = {},
                                    bool generate_notification = true, const std::string& TAG = "");

private:
    void update_times(const nlohmann::json& data);
    void update_attribs(const nlohmann::json& data);
    void update_users(const nlohmann::json& data);
    void update_scores(const nlohmann::json& data);
    void update_sess_scores(const nlohmann::json& data);
    void update_round_scores(const nlohmann::json& data);
    /// The member itself, or the own user when it equals that member.
    std::shared_ptr<KSUser> OwnOr(const std::shared_ptr<KSUser>& member) const;

    std::weak_ptr<KSUser> m_user;
};

}  // namespace Kestrune
