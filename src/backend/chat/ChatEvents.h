#pragma once
#include <string>

#include "backend/EventRaiser.h"
#include "backend/chat/ChatConnectionInfo.h"

namespace Kestrune::Events {

/// Results of the chat join.
class Chat {
public:
    static engine::Event<const ChatConnectionInfo&, const std::string&> OnChatJoinSuccess;
    static FailureEvent OnChatJoinFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
