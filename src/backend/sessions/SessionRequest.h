/*
 * Declares one request class per session operation, together with the shared bases for requests
 * and responses. A request carries the acting user, an optional session and the operation's own
 * values; its constructor turns those values into form fields, so changing a member later does not
 * alter what was already added. The members stay public because the response objects read them
 * back when the reply arrives. User and session, in contrast, are read when GetURL is called.
 * Besides a name collision, a challenge reply without an acting user also makes valid false.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BaseResponse.h"
#include "backend/sessions/KSSession.h"
#include "backend/users/KSUser.h"

namespace Kestrune::Internal::Modules::Sessions {

using TextMap = KSSession::TextMap;

/// A session request: a POST about one acting user and, when the path has three placeholders, one
/// session ({0} its id, {1} and {2} the user's mode and id). `valid` is false when two names collided
/// once prefixed; such a request is never sent.
class SessionRequest : public BaseRequest {
public:
    SessionRequest(std::string path, std::shared_ptr<KSUser> actor, std::shared_ptr<KSSession> session,
                   std::string tag);
    std::shared_ptr<KSUser> user;        ///< the acting user
    std::shared_ptr<KSSession> session;  ///< empty for the requests about no record
    bool valid = true;

    // Tells the two path shapes apart by looking for the third placeholder.
    std::string GetURL() override;

protected:
    /// One field per entry, the prefix put in front unless the name has it already.
    void AddPrefixed(const std::string& prefix, const TextMap& values);
    // Builds the response R on the stack, with this request as its concrete type Q, and parses the
    // text at once. The cast is unchecked, so Q must be the real class of the object, and
    // shared_from_this needs the request to be owned by a shared_ptr. The result is true whatever
    // the reply said; success and failure are told through events.
    template <class R, class Q>
    bool Respond(const std::string& text) {
        R response(std::static_pointer_cast<Q>(shared_from_this()));
        response.Parse(text);
        return true;
    }
};

/// Every response here: the envelope, then `Read` inside the failure twin's guard.
class SessionResponse : public BaseResponse {
public:
    SessionResponse(std::shared_ptr<BaseRequest> request, const char* failure);
    void Parse(const std::string& text) override;

protected:
    // Applies an accepted reply and raises the success event. It reports a bad reply by throwing.
    virtual void Read() = 0;
    const char* m_failure;
};

// Starts without a session, since the record is created from the reply.
class NewSessionRequest : public SessionRequest {
public:
    NewSessionRequest(std::shared_ptr<KSUser> owner, TextMap attrs, bool turn_based, bool auto_switch_turn,
                      std::optional<std::string> league_id, std::string tag);
    TextMap attrs;
    bool has_rounds = true;
    bool turn_based;
    bool auto_switch_turn;
    std::optional<std::string> league_id;
    bool ProcessResponse(const std::string& text) override;
};

// Takes the session before the user, the reverse of the join, leave and close requests. attribs is
// also what gets copied into the record on success.
class UpdateSessionAttribsRequest : public SessionRequest {
public:
    UpdateSessionAttribsRequest(std::shared_ptr<KSSession> session, std::shared_ptr<KSUser> user,
                                TextMap attribs, bool send_notification, std::string tag);
    TextMap attribs;
    bool send_notification;
    bool ProcessResponse(const std::string& text) override;
};

class SessionJoinRequest : public SessionRequest {
public:
    SessionJoinRequest(std::shared_ptr<KSUser> user, std::shared_ptr<KSSession> session, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

class SessionLeaveRequest : public SessionRequest {
public:
    SessionLeaveRequest(std::shared_ptr<KSUser> user, std::shared_ptr<KSSession> session, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

class UserActionRequest : public SessionRequest {
public:
    UserActionRequest(std::shared_ptr<KSUser> user, std::shared_ptr<KSSession> session, std::string action,
                      TextMap custom_data, std::optional<double> score, std::optional<std::string> result,
                      bool switch_turn, bool send_notification, std::string tag);
    std::string action;
    TextMap custom_data;
    // Unset means that no score is sent, which differs from a score of 0.
    std::optional<double> score;
    std::optional<std::string> result;
    bool switch_turn;
    bool send_notification;
    bool ProcessResponse(const std::string& text) override;
};

class SwitchTurnRequest : public SessionRequest {
public:
    SwitchTurnRequest(std::shared_ptr<KSUser> sender, std::shared_ptr<KSUser> next,
                      std::shared_ptr<KSSession> session, std::string tag);
    // May be empty; the reply then tells whose turn it is.
    std::shared_ptr<KSUser> next;
    bool ProcessResponse(const std::string& text) override;
};

// The opponent must not be empty, because the constructor reads its mode and id.
class NewChallengeRequest : public SessionRequest {
public:
    NewChallengeRequest(std::shared_ptr<KSUser> sender, std::shared_ptr<KSUser> oppn, double score,
                        TextMap custom_attrs, bool send_notification, std::string tag);
    std::shared_ptr<KSUser> oppn;
    double score;
    TextMap custom_attrs;
    bool send_notification;
    bool ProcessResponse(const std::string& text) override;
};

// Takes the session first, then the sender, who may be empty; the request is then marked invalid
// instead of being filled in.
class ReplyChallengeRequest : public SessionRequest {
public:
    ReplyChallengeRequest(std::shared_ptr<KSSession> session, std::shared_ptr<KSUser> sender,
                          std::shared_ptr<KSUser> oppn, double score, TextMap custom_attrs,
                          bool send_notification, std::string tag);
    std::shared_ptr<KSUser> oppn;
    double score;
    TextMap custom_attrs;
    bool send_notification;
    bool ProcessResponse(const std::string& text) override;
};

class NewCompletedSessionRequest : public SessionRequest {
public:
    NewCompletedSessionRequest(std::shared_ptr<KSUser> sender, std::shared_ptr<KSUser> oppn, double my_score,
                               double oppn_score, std::string result, std::string league_id, bool is_reply,
                               TextMap custom_attrs, bool send_notification, std::string tag);
    std::shared_ptr<KSUser> oppn;
    double my_score;
    // A value of 0 is sent as the text null.
    double oppn_score;
    std::string result;
    // Empty when the match belongs to no league.
    std::string league_id;
    bool is_reply;
    TextMap custom_attrs;
    bool send_notification;
    bool ProcessResponse(const std::string& text) override;
};

class CloseSessionRequest : public SessionRequest {
public:
    CloseSessionRequest(std::shared_ptr<KSUser> user, std::shared_ptr<KSSession> sess, std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

class BulkCloseSessionsRequest : public SessionRequest {
public:
    BulkCloseSessionsRequest(std::vector<std::string> sess_ids, std::shared_ptr<KSUser> user,
                             std::string tag);
    // May hold repeats; they are sent as given but reported once.
    std::vector<std::string> sess_ids;
    bool ProcessResponse(const std::string& text) override;
};

}  // namespace Kestrune::Internal::Modules::Sessions
