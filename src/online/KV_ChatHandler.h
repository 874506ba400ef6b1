#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/chat/ChatHandler.h"

namespace KV_Async {

class KV_User;

/// The game's chat connection on the backend client's IRC handler. The base hands its callbacks to the
/// main thread, so the lists, the layer's events and the open-request count are touched there only.
class KV_ChatHandler : public Kestrune::ChatHandler {
public:
    explicit KV_ChatHandler(const Kestrune::ChatConnectionInfo& info);

    bool IsConnected() const { return bConnected.load(); }
    const std::vector<std::string>& UsersConnected() const { return users; }
    const std::vector<std::string>& ChannelsConnected() const { return channelsConnected; }

    void OnChatMsgReceived(const Kestrune::ChatMessage& message) override;
    void OnServerJoined() override;
    void OnChatMsgSent(const std::string& line) override;

    /// Runs one of the layer's sends and remembers its tag, so the line that carries it closes it.
    void Send(const std::string& tag, const std::function<void(KV_ChatHandler&)>& post);

    static std::shared_ptr<KV_User> Create(const services::IrcUser* user);
    /// The IRC user that addresses a private message to that user name; none for an empty name.
    static std::optional<services::IrcUser> Create(const std::string& userName);

private:
    std::vector<std::string> users;
    std::vector<std::string> channelsConnected;
    std::deque<std::string> pendingSends;
};

}  // namespace KV_Async
