#include "online/KV_SenderFields.h"

#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

void KV_SenderFields::ApplyAttribute(const std::string& key, const std::string& value) {
    if (key == "src")
        *source = value;
    else if (key == "first_name")
        *firstName = value;
    else if (key == "last_name")
        *lastName = value;
    else if (key == "email")
        *email = value;
    else if (key == "picture_url")
        *picUrl = value;
}

void KV_SenderFields::FillFromUser(const std::shared_ptr<Kestrune::KSUser>& backendUser,
                                   const std::shared_ptr<engine::Texture2D>& backendPic) {
    if (!backendUser) return;
    if (*user)
        (*user)->CopyFrom(backendUser);
    else
        *user = KV_User::Create(backendUser);
    auto& u = **user;
    *userName = u.userName;
    if (firstName->empty()) *firstName = u.firstName;
    if (lastName->empty()) *lastName = u.lastName;
    if (email->empty()) *email = u.email;
    if (u.picUrl.empty()) u.picUrl = *picUrl;
    if (!u.pic && backendPic) u.pic = backendPic;
}

void KV_SenderFields::Finish(const std::string& pictureKey) {
    if (*pic && (*pic)->width() > 0 && (*pic)->height() > 0) KV_WWWRequest::AddTexture(*pic, pictureKey);
    *name = KV_AsyncMultiplayer::GetName(*userName, *firstName, *lastName, *email);
}

std::string KV_SenderFields::CollectionKey(const std::string& id, const std::string& first,
                                           const std::string& last) {
    if (!id.empty()) return id;
    if (!first.empty() || !last.empty()) return first + "_" + last;
    return {};
}

std::string KV_SenderFields::SenderKey(const std::string& id,
                                       const std::shared_ptr<Kestrune::KSUser>& sender) {
    auto attr = [&](const char* key) {
        const auto* v = sender ? sender->_attribs.Find(key) : nullptr;
        return v ? *v : std::string();
    };
    return CollectionKey(id, attr("first_name"), attr("last_name"));
}

}  // namespace KV_Async
