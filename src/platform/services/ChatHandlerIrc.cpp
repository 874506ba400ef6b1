#include "services/ChatHandlerIrc.h"

#include <libirc_rfcnumeric.h>
#include <libircclient.h>

#include <cstring>
#include <sstream>

namespace services {

namespace {
ChatHandlerIrc* Owner(irc_session_t* s) {
    return static_cast<ChatHandlerIrc*>(irc_get_ctx(s));
}
}  // namespace

ChatHandlerIrc::ChatHandlerIrc(std::string server, std::string nick, std::string user, std::string password,
                               Callbacks callbacks)
    : m_server(std::move(server)),
      m_nick(std::move(nick)),
      m_user(std::move(user)),
      m_password(std::move(password)),
      m_callbacks(std::move(callbacks)) {
    irc_callbacks_t table;
    std::memset(&table, 0, sizeof table);
    table.event_connect = &OnEvent;
    table.event_join = &OnEvent;
    table.event_privmsg = &OnEvent;
    table.event_channel = &OnEvent;
    m_session = irc_create_session(&table);
    if (m_session) {
        irc_set_ctx(m_session, this);
    }
}

ChatHandlerIrc::~ChatHandlerIrc() {
    if (m_session) irc_disconnect(m_session);
    if (m_thread.joinable()) m_thread.join();
    if (m_session) irc_destroy_session(m_session);
}

void ChatHandlerIrc::ConnectAsync() {
    if (!m_session || m_thread.joinable()) return;
    m_thread = std::thread([this] { Run(); });
}

void ChatHandlerIrc::Run() {
    std::string host = m_server;
    unsigned short port = 6667;
    if (auto colon = host.rfind(':'); colon != std::string::npos) {
        try {
            port = static_cast<unsigned short>(std::stoi(host.substr(colon + 1)));
        } catch (...) {
            return;
        }
        host.resize(colon);
    }
    const char* password = m_password.empty() ? nullptr : m_password.c_str();
    if (irc_connect(m_session, host.c_str(), port, password, m_nick.c_str(), m_user.c_str(), m_user.c_str()))
        return;
    // The library queues its login lines itself once the socket is up; these are their texts.
    if (m_callbacks.rawSent) {
        if (password) m_callbacks.rawSent("PASS " + m_password);
        m_callbacks.rawSent("NICK " + m_nick);
        m_callbacks.rawSent("USER " + m_user + " unknown unknown :" + m_user);
    }
    irc_run(m_session);
}

IrcUser ChatHandlerIrc::UserOf(const char* origin) {
    IrcUser u;
    std::string text = origin ? origin : "";
    auto bang = text.find('!');
    auto at = text.find('@');
    u.nick = text.substr(0, bang == std::string::npos ? at : bang);
    if (bang != std::string::npos)
        u.user = text.substr(bang + 1, at == std::string::npos ? std::string::npos : at - bang - 1);
    if (at != std::string::npos) u.host = text.substr(at + 1);
    return u;
}

void ChatHandlerIrc::OnEvent(irc_session_t* s, const char* event, const char* origin, const char** params,
                             unsigned int count) {
    auto* self = Owner(s);
    if (!self) return;
    const std::string name = event ? event : "";
    const IrcUser who = UserOf(origin);
    if (name == "CONNECT") {
        if (self->m_callbacks.connected) self->m_callbacks.connected();
    } else if (name == "JOIN" && count >= 1) {
        {
            std::lock_guard guard(self->m_lock);
            if (who.nick == self->m_nick) self->m_joined.insert(params[0]);
            self->m_users.insert(who.nick);
        }
        if (self->m_callbacks.joined) self->m_callbacks.joined(who, params[0]);
    } else if ((name == "PRIVMSG" || name == "CHANNEL") && count >= 2) {
        {
            std::lock_guard guard(self->m_lock);
            self->m_users.insert(who.nick);
        }
        IrcMessage m{who, params[1] ? params[1] : "", name == "CHANNEL" ? params[0] : who.nick,
                     name == "CHANNEL"};
        auto& callback = m.viaChannel ? self->m_callbacks.channelMessage : self->m_callbacks.privateMessage;
        if (callback) callback(m);
    }
}

void ChatHandlerIrc::SendRaw(const std::string& line) {
    if (!m_session) return;
    if (irc_send_raw(m_session, "%s", line.c_str()) == 0 && m_callbacks.rawSent) m_callbacks.rawSent(line);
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
