#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct irc_session_s;

namespace services {

/// A user the chat server named: its nick, and the user and host parts when the server gave them.
struct IrcUser {
    std::string nick;
    std::string user;
    std::string host;
};

/// A message the chat server delivered.
struct IrcMessage {
    IrcUser sender;
    std::string text;
    std::string source;       ///< the channel for a channel message, else the sender's nick
    bool viaChannel = false;  ///< it came through a channel
};

/// The IRC client under the backend's chat handler: one plain-text connection on its own thread. The
/// callbacks run on that thread.
class ChatHandlerIrc {
public:
    struct Callbacks {
        std::function<void()> connected;
        std::function<void(const IrcUser& who, const std::string& channel)> joined;
        std::function<void(const IrcMessage&)> privateMessage;
        std::function<void(const IrcMessage&)> channelMessage;
        /// Every protocol line sent, as sent (the login lines included).
        std::function<void(const std::string&)> rawSent;
    };

    /// `server` is a host name, optionally followed by ":" and a port (6667 when none).
    ChatHandlerIrc(std::string server, std::string nick, std::string user, std::string password,
                   Callbacks callbacks);
    ~ChatHandlerIrc();
    ChatHandlerIrc(const ChatHandlerIrc&) = delete;
    ChatHandlerIrc& operator=(const ChatHandlerIrc&) = delete;

    /// Starts connecting on the client's thread and returns at once; a second call does nothing.
    void ConnectAsync();
    void Join(const std::string& channel);
    /// Sends the text to each destination, a nick or a channel.
    void Send(const std::vector<std::string>& destinations, const std::string& text);
    std::set<std::string> JoinedChannels() const;
    bool HasJoined(const std::string& channel) const;
    std::set<std::string> KnownUsers() const;
    const std::string& nick() const { return m_nick; }

private:
    static void OnEvent(irc_session_s* s, const char* event, const char* origin, const char** params,
                        unsigned int count);
    static IrcUser UserOf(const char* origin);
    void SendRaw(const std::string& line);
    void Run();

    std::string m_server, m_nick, m_user, m_password;
    Callbacks m_callbacks;
    irc_session_s* m_session = nullptr;
    std::thread m_thread;
    mutable std::mutex m_lock;  // guards the two sets
    std::set<std::string> m_joined;
    std::set<std::string> m_users;
};

}  // namespace services
