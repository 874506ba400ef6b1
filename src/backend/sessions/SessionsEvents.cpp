/*
 * Holds the static events of the session module and lets code raise one of them by its text name.
 * RaiseEvent hands the name, the packed arguments and a fixed table to RaiseByName, while
 * listeners use the event objects directly. The table's names are plain strings that the compiler
 * does not compare with the members beside them. A new event therefore needs its declaration, its
 * definition here and a row in the table.
 */
#include "backend/sessions/SessionsEvents.h"

#include "backend/sessions/KSSession.h"

namespace Kestrune::Events {

// Each definition must repeat the argument types declared in the class; a differing type does not
// compile.
engine::Event<const Sessions::UserPtr&, const std::string&, const Sessions::SessionPtr&, const std::string&>
    Sessions::OnNewSessionCreated;
FailureEvent Sessions::OnNewSessionFailed;
Sessions::SessionEvent Sessions::OnSessionAttribsUpdated;
FailureEvent Sessions::OnSessionAttribsUpdateFailed;
Sessions::TagEvent Sessions::OnSessionJoined;
FailureEvent Sessions::OnSessionJoinFailed;
Sessions::TagEvent Sessions::OnSessionLeft;
FailureEvent Sessions::OnSessionLeaveFailed;
engine::Event<const std::string&, const Sessions::UserPtr&, const Sessions::TextMap&, const std::string&>
    Sessions::OnUserActionSubmitted;
FailureEvent Sessions::OnUserActionFailed;
engine::Event<const Sessions::SessionPtr&, const Sessions::UserPtr&, const std::string&>
    Sessions::OnSwitchTurnSuccess;
FailureEvent Sessions::OnSwitchTurnFailed;
Sessions::SessionEvent Sessions::OnSessionClosed;
FailureEvent Sessions::OnSessionCloseFailed;
// One raise can carry closed ids and errors together, so a listener has to look at the second
// argument even though this is the success event.
engine::Event<const std::vector<std::string>&, const OrderedMap<std::string, KSException>&,
              const std::string&>
    Sessions::OnBulkSessionsClosed;
FailureEvent Sessions::OnBulkSessionsCloseFailed;
engine::Event<const Sessions::SessionPtr&, const Sessions::UserPtr&, const std::string&>
    Sessions::OnNewChallengeSent;
FailureEvent Sessions::OnNewChallengeFailed;
engine::Event<const Sessions::SessionPtr&, const Sessions::UserPtr&, const std::string&, const std::string&>
    Sessions::OnChallengeReplied;
FailureEvent Sessions::OnChallengeReplyFailed;
engine::Event<const Sessions::SessionPtr&, const Sessions::UserPtr&, SessionResult, bool, const std::string&>
    Sessions::OnNewCompletedSessionSent;
FailureEvent Sessions::OnNewCompletedSessionFailed;

// The arguments arrive packed without their static types, so a caller must pack them in the order
// and with the types that the named event declares.
void Sessions::RaiseEvent(const std::string& name, const EventArgs& args) {
    // Built on the first call and reused by later ones; the language makes this initialisation
    // happen once even when threads race to it.
    static const EventSlot table[] = {
        Slot("OnNewSessionCreated", OnNewSessionCreated),
        Slot("OnNewSessionFailed", OnNewSessionFailed),
        Slot("OnSessionAttribsUpdated", OnSessionAttribsUpdated),
        Slot("OnSessionAttribsUpdateFailed", OnSessionAttribsUpdateFailed),
        Slot("OnSessionJoined", OnSessionJoined),
        Slot("OnSessionJoinFailed", OnSessionJoinFailed),
        Slot("OnSessionLeft", OnSessionLeft),
        Slot("OnSessionLeaveFailed", OnSessionLeaveFailed),
        Slot("OnUserActionSubmitted", OnUserActionSubmitted),
        Slot("OnUserActionFailed", OnUserActionFailed),
        Slot("OnSwitchTurnSuccess", OnSwitchTurnSuccess),
        Slot("OnSwitchTurnFailed", OnSwitchTurnFailed),
        Slot("OnSessionClosed", OnSessionClosed),
        Slot("OnSessionCloseFailed", OnSessionCloseFailed),
        Slot("OnBulkSessionsClosed", OnBulkSessionsClosed),
        Slot("OnBulkSessionsCloseFailed", OnBulkSessionsCloseFailed),
        Slot("OnNewChallengeSent", OnNewChallengeSent),
        Slot("OnNewChallengeFailed", OnNewChallengeFailed),
        Slot("OnChallengeReplied", OnChallengeReplied),
        Slot("OnChallengeReplyFailed", OnChallengeReplyFailed),
        Slot("OnNewCompletedSessionSent", OnNewCompletedSessionSent),
        Slot("OnNewCompletedSessionFailed", OnNewCompletedSessionFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
