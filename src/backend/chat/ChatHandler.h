#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/chat/ChatConnectionInfo.h"
#include "services/ChatHandlerIrc.h"

namespace Kestrune {

/// P2P: a private message to this user; SESSION: any channel but the broadcast one; BROADCAST: the
/// application's channel, "#" and the application id.
enum class ChatMsgType { P2P = 0, SESSION = 1, BROADCAST = 2 };

/// One received chat message.
struct ChatMessage {
    ChatMsgType type = ChatMsgType::P2P;
    std::int64_t timestamp = 0;  ///< the device's UTC time when it was handled, in Unix seconds
    services::IrcUser sender;
    std::string message_text;
    std::optional<std::string> session_id;  ///< a session channel's name without its leading "#"
};

/// A chat connection built from a granted join: it connects, joins its channels and turns incoming
/// messages into ChatMessage records. The IRC client calls it on its own threads; the three callbacks are
/// handed to the main thread's queue, so a derived handler always runs on the main thread.
class ChatHandler {
public:
    ChatHandler(std::string server_addr, std::string username, std::string password, std::string nick,
                const std::vector<std::string>& channels);
    explicit ChatHandler(const ChatConnectionInfo& info);
    virtual ~ChatHandler();
    ChatHandler(const ChatHandler&) = delete;
    ChatHandler& operator=(const ChatHandler&) = delete;

    std::string server_addr;
    std::string username;
    std::string nick;                   ///< as given; the server sees the user name when it is empty
    std::vector<std::string> channels;  ///< each name once, in first-seen order
    std::atomic<bool> bConnected{false};

    virtual void OnChatMsgReceived(const ChatMessage& message) = 0;
    virtual void OnServerJoined() = 0;
    /// Every raw line sent, the password blanked wherever it stood.
    virtual void OnChatMsgSent(const std::string& line) = 0;

    void Connect();
    void JoinChannel(const std::string& name);
    void JoinChannels(const std::vector<std::string>& names);
    void PostP2PMessage(const services::IrcUser& user, const std::string& text);
    /// False, with the error "Channel #id not joined" logged and nothing sent, when that channel is not
    /// joined.
    bool PostSessMessage(const std::string& session_id, const std::string& text);
    void PostBroadcastMessage(const std::string& text);
    const std::string& Password() const { return m_password; }
    std::set<std::string> Channels() const;
    std::set<std::string> Users() const;

    /// The type and session id of a channel message from `source`.
    static ChatMessage Classify(const services::IrcMessage& message, const std::string& app_id);

private:
    void Post(std::function<void(ChatHandler&)> action);
    std::string Blanked(std::string line) const;

    std::string m_password;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // posted callbacks check it
    std::unique_ptr<services::ChatHandlerIrc> _client;
};

}  // namespace Kestrune
