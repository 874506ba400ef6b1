#include "backend/chat/ChatEvents.h"

namespace Kestrune::Events {

engine::Event<const ChatConnectionInfo&, const std::string&> Chat::OnChatJoinSuccess;
FailureEvent Chat::OnChatJoinFailed;

void Chat::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnChatJoinSuccess", OnChatJoinSuccess),
        Slot("OnChatJoinFailed", OnChatJoinFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
