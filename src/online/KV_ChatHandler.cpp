/*
 * Connects to the chat server on construction and turns the connection's callbacks into events of
 * the online layer. Outgoing messages pass through Send, which queues their tag; OnChatMsgSent
 * later pairs that tag with the line that went out and reports both to the layer.
 */
#include "online/KV_ChatHandler.h"

#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_User.h"
#include "services/NativeLog.h"

namespace KV_Async {

KV_ChatHandler::KV_ChatHandler(const Kestrune::ChatConnectionInfo& info) : Kestrune::ChatHandler(info) {
    Connect();
}

void KV_ChatHandler::OnServerJoined() {
    // Both lists are rebuilt from scratch, so names from an earlier connection do not linger after
    // joining again.
    users.clear();
    for (const auto& nick : Users()) {
        users.push_back(nick);
        services::NativeLog::Print("### Chat:: user " + nick);
    }
    channelsConnected.clear();
    for (const auto& channel : Channels()) {
        channelsConnected.push_back(channel);
        services::NativeLog::Print("### Chat:: channel " + channel);
    }
    KV_AsyncMultiplayer::OnUserJoinedChatServerEvent.Raise(users, channelsConnected);
}

void KV_ChatHandler::OnChatMsgReceived(const Kestrune::ChatMessage& message) {
    services::NativeLog::Print("### Chat:: OnUserMsgReceived sender " + message.sender.nick + " msg " +
                               message.message_text);
    KV_AsyncMultiplayer::OnChatMessageReceivedEvent.Raise(message.sender.nick, message.message_text);
}

void KV_ChatHandler::OnChatMsgSent(const std::string& line) {
    // Before the connection is up the lines log in (one carries the password): neither written nor told.
    if (!IsConnected()) return;
    services::NativeLog::Print("### Chat:: OnChatMsgSent msg " + line);
    std::string tag;
    // Tags leave in the order they were queued: the oldest one goes with the next PRIVMSG line.
    // Other lines keep an empty tag and leave the queue untouched.
    if (line.rfind("PRIVMSG ", 0) == 0 && !pendingSends.empty()) {
        tag = pendingSends.front();
        pendingSends.pop_front();
    }
    KV_AsyncMultiplayer::OnChatMsgSentSuccess(line, tag);
}

void KV_ChatHandler::Send(const std::string& tag, const std::function<void(KV_ChatHandler&)>& post) {
    // The tag must be queued before the post, so that it is there when the line is reported.
    pendingSends.push_back(tag);
    post(*this);
}

std::shared_ptr<KV_User> KV_ChatHandler::Create(const services::IrcUser* user) {
    if (!user || user->nick.empty()) return nullptr;
    auto u = std::make_shared<KV_User>();
    u->userName = user->nick;
    return u;
}

std::optional<services::IrcUser> KV_ChatHandler::Create(const std::string& userName) {
    if (userName.empty()) return std::nullopt;
    services::IrcUser u;
    u.nick = userName;
    return u;
}

}  // namespace KV_Async
