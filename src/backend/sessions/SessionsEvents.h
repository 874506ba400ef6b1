#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/EventRaiser.h"
#include "backend/sessions/SessionResult.h"
#include "core/foundations/OrderedMap.h"

namespace Kestrune {
class KSSession;
}

namespace Kestrune::Events {

/// Results of the session module.
class Sessions {
public:
    using SessionPtr = std::shared_ptr<KSSession>;
    using UserPtr = std::shared_ptr<KSUser>;
    using TextMap = OrderedMap<std::string, std::string>;
    using TagEvent = engine::Event<const std::string&>;
    using SessionEvent = engine::Event<const SessionPtr&, const std::string&>;

    static engine::Event<const UserPtr&, const std::string&, const SessionPtr&, const std::string&>
        OnNewSessionCreated;
    static FailureEvent OnNewSessionFailed;
    static SessionEvent OnSessionAttribsUpdated;
    static FailureEvent OnSessionAttribsUpdateFailed;
    static TagEvent OnSessionJoined;
    static FailureEvent OnSessionJoinFailed;
    static TagEvent OnSessionLeft;
    static FailureEvent OnSessionLeaveFailed;
    /// The action, the next user (empty when the reply names none), the caller's custom data, the tag.
    static engine::Event<const std::string&, const UserPtr&, const TextMap&, const std::string&>
        OnUserActionSubmitted;
    static FailureEvent OnUserActionFailed;
    static engine::Event<const SessionPtr&, const UserPtr&, const std::string&> OnSwitchTurnSuccess;
    static FailureEvent OnSwitchTurnFailed;
    static SessionEvent OnSessionClosed;
    static FailureEvent OnSessionCloseFailed;
    /// The closed ids and, by id, the errors of those that failed.
    static engine::Event<const std::vector<std::string>&, const OrderedMap<std::string, KSException>&,
                         const std::string&>
        OnBulkSessionsClosed;
    static FailureEvent OnBulkSessionsCloseFailed;
    static engine::Event<const SessionPtr&, const UserPtr&, const std::string&> OnNewChallengeSent;
    static FailureEvent OnNewChallengeFailed;
    /// The record, the replying user, the reply's result text, the tag.
    static engine::Event<const SessionPtr&, const UserPtr&, const std::string&, const std::string&>
        OnChallengeReplied;
    static FailureEvent OnChallengeReplyFailed;
    /// The record, the sender, the sender's result, whether it answered an attack, the tag.
    static engine::Event<const SessionPtr&, const UserPtr&, SessionResult, bool, const std::string&>
        OnNewCompletedSessionSent;
    static FailureEvent OnNewCompletedSessionFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
