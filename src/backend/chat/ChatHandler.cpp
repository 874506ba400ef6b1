#include "backend/chat/ChatHandler.h"

#include <algorithm>
#include <chrono>

#include "backend/KSManager.h"
#include "backend/timer/Timer.h"
#include "engine/Debug.h"
#include "engine/core/WallClock.h"
#include "plugins/services/KVRuntarMainThreadHelper.h"

namespace Kestrune {

using KVPlugins::KVRuntarMainThreadHelper;

ChatHandler::ChatHandler(std::string server, std::string user, std::string password, std::string nickName,
                         const std::vector<std::string>& names)
    : server_addr(std::move(server)),
      username(std::move(user)),
      nick(std::move(nickName)),
      m_password(std::move(password)) {
    for (const auto& name : names)
        if (std::find(channels.begin(), channels.end(), name) == channels.end()) channels.push_back(name);
    const std::string used = nick.empty() ? username : nick;
    const std::string appId = KSManager::instance() ? KSManager::instance()->app_id : "";
    services::ChatHandlerIrc::Callbacks callbacks;
    callbacks.connected = [this] { JoinChannels(channels); };
    callbacks.joined = [this](const services::IrcUser&, const std::string&) {
        bConnected = true;
        Post([](ChatHandler& h) { h.OnServerJoined(); });
    };
    callbacks.privateMessage = [this](const services::IrcMessage& m) {
        ChatMessage message = Classify(m, "");
        Post([message](ChatHandler& h) { h.OnChatMsgReceived(message); });
    };
    callbacks.channelMessage = [this, appId](const services::IrcMessage& m) {
        ChatMessage message = Classify(m, appId);
        Post([message](ChatHandler& h) { h.OnChatMsgReceived(message); });
    };
    callbacks.rawSent = [this](const std::string& line) {
        Post([shown = Blanked(line)](ChatHandler& h) { h.OnChatMsgSent(shown); });
    };
    KVRuntarMainThreadHelper::CreateInstance();
    _client = std::make_unique<services::ChatHandlerIrc>(server_addr, used, username, m_password,
                                                         std::move(callbacks));
}

ChatHandler::ChatHandler(const ChatConnectionInfo& info)
    : ChatHandler(info.server_addr.value_or(""), info.username.value_or(""), info.password.value_or(""),
                  info.nick.value_or(""), info.channels) {}

ChatHandler::~ChatHandler() {
    _client.reset();  // stops the client's thread before the callbacks' target goes
    m_alive.reset();
}

void ChatHandler::Post(std::function<void(ChatHandler&)> action) {
    std::weak_ptr<bool> alive = m_alive;
    KVRuntarMainThreadHelper::ExecuteActionOnMainThread([alive, this, action = std::move(action)] {
        if (alive.lock()) action(*this);
    });
}

std::string ChatHandler::Blanked(std::string line) const {
    if (m_password.empty()) return line;
    for (auto at = line.find(m_password); at != std::string::npos; at = line.find(m_password, at))
        line.erase(at, m_password.size());
    return line;
}

ChatMessage ChatHandler::Classify(const services::IrcMessage& m, const std::string& app_id) {
    ChatMessage message;
    message.sender = m.sender;
    message.message_text = m.text;
    message.timestamp = Timer::ConvertToUnixTime(engine::WallClock::UtcNow());
    if (!m.viaChannel) {
        message.type = ChatMsgType::P2P;
    } else if (m.source == "#" + app_id) {
        message.type = ChatMsgType::BROADCAST;
    } else {
        message.type = ChatMsgType::SESSION;
        message.session_id = m.source.substr(std::min(m.source.find_first_not_of('#'), m.source.size()));
    }
    return message;
}

void ChatHandler::Connect() {
    if (_client) _client->ConnectAsync();
}

void ChatHandler::JoinChannel(const std::string& name) {
    if (_client && !_client->HasJoined(name)) _client->Join(name);
}

void ChatHandler::JoinChannels(const std::vector<std::string>& names) {
    for (const auto& name : names) JoinChannel(name);
}

void ChatHandler::PostP2PMessage(const services::IrcUser& user, const std::string& text) {
    if (_client) _client->Send({user.nick}, text);
}

bool ChatHandler::PostSessMessage(const std::string& session_id, const std::string& text) {
    const std::string channel = session_id.rfind('#', 0) == 0 ? session_id : "#" + session_id;
    if (!_client || !_client->HasJoined(channel)) {
        engine::Debug::LogError("Channel " + channel + " not joined");
        return false;
    }
    _client->Send({channel}, text);
    return true;
}

void ChatHandler::PostBroadcastMessage(const std::string& text) {
    const std::string appId = KSManager::instance() ? KSManager::instance()->app_id : "";
    if (_client) _client->Send({"#" + appId}, text);
}

std::set<std::string> ChatHandler::Channels() const {
    return _client ? _client->JoinedChannels() : std::set<std::string>{};
}

std::set<std::string> ChatHandler::Users() const {
    return _client ? _client->KnownUsers() : std::set<std::string>{};
}

}  // namespace Kestrune
