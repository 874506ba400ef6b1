#include "services/ChatHandlerIrc.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace services {

namespace {

/// The length of the UTF-8 sequence at `i` when it is well formed (no overlong forms, surrogates or values
/// past U+10FFFF); 0 when it is not.
std::size_t SequenceAt(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return n;
}

/// The parts of a protocol line: the prefix without its ":", the command and the parameters, the trailing
/// one included.
struct Line {
    std::string prefix, command;
    std::vector<std::string> params;
};

Line Parse(const std::string& text) {
    Line line;
    std::size_t at = 0;
    if (!text.empty() && text[0] == '@') {  // message tags: not read
        at = text.find(' ');
        if (at == std::string::npos) return line;
        at = text.find_first_not_of(' ', at);
        if (at == std::string::npos) return line;
    }
    auto word = [&] {
        const auto end = std::min(text.find(' ', at), text.size());
        std::string w = text.substr(at, end - at);
        at = std::min(text.find_first_not_of(' ', end), text.size());
        return w;
    };
    if (at < text.size() && text[at] == ':') {
        ++at;
        line.prefix = word();
    }
    line.command = word();
    while (at < text.size()) {
        if (text[at] == ':') {
            line.params.push_back(text.substr(at + 1));
            break;
        }
        line.params.push_back(word());
    }
    return line;
}

bool IsChannel(const std::string& target) {
    return !target.empty() && (target[0] == '#' || target[0] == '&' || target[0] == '+' || target[0] == '!');
}

}  // namespace

std::string ChatHandlerIrc::Sanitised(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceAt(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        const bool c0 = n == 1 && (c < 0x20 || c == 0x7F);
        const bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if (!c0 && !c1) out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

ChatHandlerIrc::ChatHandlerIrc(std::string server, std::string nick, std::string user, std::string password,
                               Callbacks callbacks)
    : m_server(std::move(server)),
      m_nick(std::move(nick)),
      m_user(std::move(user)),
      m_password(std::move(password)),
      m_callbacks(std::move(callbacks)) {}

ChatHandlerIrc::~ChatHandlerIrc() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

void ChatHandlerIrc::ConnectAsync() {
    if (m_thread.joinable()) return;
    m_thread = std::thread([this] { Run(); });
}

bool ChatHandlerIrc::Open() {
    std::string host = m_server;
    std::string port = "6667";
    if (auto colon = host.rfind(':'); colon != std::string::npos) {
        port = host.substr(colon + 1);
        host.resize(colon);
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0 && !m_stop; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        bool up = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!up && errno == EINPROGRESS) {
            // Waited on in short steps, so a destroyed handler never waits out the time-out.
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMilliseconds);
            pollfd p{fd, POLLOUT, 0};
            while (!m_stop && std::chrono::steady_clock::now() < until) {
                if (::poll(&p, 1, 50) > 0) {
                    int error = 0;
                    socklen_t size = sizeof error;
                    up = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
                    break;
                }
            }
        }
        if (!up) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) return false;
    std::lock_guard guard(m_writeLock);
    m_socket = fd;
    return true;
}

bool ChatHandlerIrc::Write(std::string line) {
    // A line break inside would start a command of its own.
    for (char& c : line)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    line += "\r\n";
    std::lock_guard guard(m_writeLock);
    if (m_socket < 0) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMilliseconds);
    std::size_t sent = 0;
    while (sent < line.size()) {
        const ssize_t n = ::send(m_socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
        if (m_stop || std::chrono::steady_clock::now() >= until) return false;
        pollfd p{m_socket, POLLOUT, 0};
        ::poll(&p, 1, 50);
    }
    return true;
}

void ChatHandlerIrc::Run() {
    if (!Open()) return;
    const bool password = !m_password.empty();
    // The login lines; their texts are reported as sent.
    std::vector<std::string> login;
    if (password) login.push_back("PASS " + m_password);
    login.push_back("NICK " + m_nick);
    login.push_back("USER " + m_user + " unknown unknown :" + m_user);
    for (const auto& line : login)
        if (Write(line) && m_callbacks.rawSent) m_callbacks.rawSent(line);
    m_open = true;

    std::string buffer;
    bool skipping = false;  // inside a line that grew past the bound: dropped up to its end
    char chunk[4096];
    while (!m_stop) {
        pollfd p{m_socket, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            break;
        }
        buffer.append(chunk, static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (auto end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n', start)) {
            std::string line = buffer.substr(start, end - start);
            start = end + 1;
            if (skipping) {
                skipping = false;
                continue;
            }
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() <= kMaxLine && !line.empty()) Handle(line);
        }
        buffer.erase(0, start);
        if (buffer.size() > kMaxLine + 1) {  // + 1: its "\r" may have come already
            buffer.clear();
            skipping = true;
        }
    }
    m_open = false;
    std::lock_guard guard(m_writeLock);
    ::close(m_socket);
    m_socket = -1;
}

IrcUser ChatHandlerIrc::UserOf(const std::string& origin) {
    IrcUser u;
    const std::string text = Sanitised(origin);
    auto bang = text.find('!');
    auto at = text.find('@');
    u.nick = text.substr(0, bang == std::string::npos ? at : bang);
    if (bang != std::string::npos)
        u.user = text.substr(bang + 1, at == std::string::npos ? std::string::npos : at - bang - 1);
    if (at != std::string::npos) u.host = text.substr(at + 1);
    return u;
}

void ChatHandlerIrc::Handle(const std::string& text) {
    const Line line = Parse(text);
    const IrcUser who = UserOf(line.prefix);
    if (line.command == "PING") {
        Write("PONG :" + (line.params.empty() ? std::string() : line.params.back()));
    } else if (line.command == "001") {
        if (m_callbacks.connected) m_callbacks.connected();
    } else if (line.command == "JOIN" && !line.params.empty()) {
        const std::string channel = Sanitised(line.params[0]);
        {
            std::lock_guard guard(m_lock);
            if (who.nick == m_nick) m_joined.insert(channel);
            m_users.insert(who.nick);
        }
        if (m_callbacks.joined) m_callbacks.joined(who, channel);
    } else if (line.command == "PRIVMSG" && line.params.size() >= 2) {
        {
            std::lock_guard guard(m_lock);
            m_users.insert(who.nick);
        }
        const bool viaChannel = IsChannel(line.params[0]);
        IrcMessage m{who, Sanitised(line.params[1]), viaChannel ? Sanitised(line.params[0]) : who.nick,
                     viaChannel};
        auto& callback = m.viaChannel ? m_callbacks.channelMessage : m_callbacks.privateMessage;
        if (callback) callback(m);
    }
}

void ChatHandlerIrc::SendRaw(const std::string& line) {
    if (!m_open) return;
    if (Write(line) && m_callbacks.rawSent) m_callbacks.rawSent(line);
}

void ChatHandlerIrc::Join(const std::string& channel) {
    SendRaw("JOIN " + channel);
}

void ChatHandlerIrc::Send(const std::vector<std::string>& destinations, const std::string& text) {
    for (const auto& to : destinations) SendRaw("PRIVMSG " + to + " :" + text);
}

std::set<std::string> ChatHandlerIrc::JoinedChannels() const {
    std::lock_guard guard(m_lock);
    return m_joined;
}

bool ChatHandlerIrc::HasJoined(const std::string& channel) const {
    std::lock_guard guard(m_lock);
    return m_joined.count(channel) != 0;
}

std::set<std::string> ChatHandlerIrc::KnownUsers() const {
    std::lock_guard guard(m_lock);
    return m_users;
}

}  // namespace services
