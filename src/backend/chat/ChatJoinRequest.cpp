#include "backend/chat/ChatJoinRequest.h"

#include "backend/ReplyMembers.h"
#include "backend/chat/ChatEvents.h"

namespace Kestrune::Internal::Modules::Chat {

using Events::Args;
using Raise = Events::Chat;

ChatJoinRequest::ChatJoinRequest(std::shared_ptr<KSUser> who, std::optional<std::vector<std::string>> ids,
                                 std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "chat/user/{0}/{1}/join", std::move(who), std::move(tag)),
      sess_ids(std::move(ids)) {
    if (sess_ids)
        for (const auto& id : *sess_ids)
            if (!id.empty()) AddField("sess_id", id);
}

bool ChatJoinRequest::ProcessResponse(const std::string& text) {
    return Respond<ChatJoinResponse, ChatJoinRequest>(text);
}

ChatJoinResponse::ChatJoinResponse(std::shared_ptr<ChatJoinRequest> request)
    : BaseResponse(request), user(request->user), sess_ids(request->sess_ids) {}

void ChatJoinResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnChatJoinFailed", [&] {
        ChatConnectionInfo info;
        if (ReplyMembers::Has(raw_data, "connect")) {
            const auto& connect = ReplyMembers::Object(raw_data, "connect");
            if (ReplyMembers::Has(connect, "server"))
                info.server_addr = ReplyMembers::Text(connect, "server");
            if (ReplyMembers::Has(connect, "auth")) {
                const auto& auth = ReplyMembers::Object(connect, "auth");
                info.username = ReplyMembers::Text(auth, "username");
                info.password = ReplyMembers::Text(auth, "password");
                if (auth.contains("nick")) info.nick = ReplyMembers::Text(auth, "nick");
            }
            if (ReplyMembers::Has(connect, "channels"))
                for (const auto& channel : ReplyMembers::Array(connect, "channels")) {
                    if (!channel.is_string()) throw ReplyMemberError("channels");
                    info.channels.push_back(channel.get<std::string>());
                }
        }
        Raise::RaiseEvent("OnChatJoinSuccess", Args(info, tag()));
    });
}

}  // namespace Kestrune::Internal::Modules::Chat
