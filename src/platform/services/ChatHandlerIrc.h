#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
/// callbacks run on that thread. A line longer than `kMaxLine` is dropped whole and the lines after it are
/// read as usual; what reaches a callback from the server is valid UTF-8 without control characters, so no
/// terminal escape passes through. A line sent never carries a line break of its own.
class ChatHandlerIrc {
public:
    static constexpr std::size_t kMaxLine = 8192;  ///< with its tags; the protocol's own limit is 512
    /// Connecting, and each write, give up after this long.
    static constexpr int kTimeoutMilliseconds = 10000;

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

    /// Outside text made safe to show: bad UTF-8 becomes U+FFFD, control characters (C0, DEL, C1) go.
    static std::string Sanitised(std::string_view text);

private:
    static IrcUser UserOf(const std::string& origin);
    void Handle(const std::string& line);
    void SendRaw(const std::string& line);
    bool Write(std::string line);
    bool Open();
    void Run();

    std::string m_server, m_nick, m_user, m_password;
    Callbacks m_callbacks;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_open{false};  // the login lines are out: other lines may follow
    std::mutex m_writeLock;           // one line at a time on the socket
    int m_socket = -1;
    std::thread m_thread;
    mutable std::mutex m_lock;  // guards the two sets
    std::set<std::string> m_joined;
    std::set<std::string> m_users;
};

}  // namespace services
