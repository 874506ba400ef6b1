#include "online/KV_Friend.h"

#include "backend/social/KSFriend.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_SenderFields.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

std::shared_ptr<KV_Friend> KV_Friend::Create(const Kestrune::KSFriend* backendFriend) {
    if (!backendFriend) return nullptr;
    auto f = std::make_shared<KV_Friend>();
    f->CopyFrom(*backendFriend);
    return f;
}

void KV_Friend::CopyFrom(const Kestrune::KSFriend& f) {
    if (f.status == Kestrune::KSFriendStatus::REGISTERED)
        status = KV_AsyncMultiplayer::KV_Friend_Status::Playing;
    else if (f.status == Kestrune::KSFriendStatus::UNREGISTERED)
        status = KV_AsyncMultiplayer::KV_Friend_Status::NonPlaying;
    pic = f.picture;
    id = f.id.value_or("");
    KV_SenderFields fields{&userName, &name, &source, &picUrl, &firstName, &lastName, &email, &pic, &user};
    fields.Fill(f.attrs, f.user, f.picture, [this] { return GetKey(); });
}

std::string KV_Friend::GetKey() const {
    return userName.empty() ? firstName + "_" + lastName : userName;
}

void KV_Friend::LoadPicture(bool forced) {
    std::weak_ptr<KV_Friend> weak = weak_from_this();
    KV_WWWRequest::LoadPicture(GetKey(), picUrl, forced, pic, [weak](std::shared_ptr<engine::Texture2D> t) {
        if (auto self = weak.lock()) self->OnPicSuccess(t);
    });
}

void KV_Friend::SetPic(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
}

void KV_Friend::OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
}

nlohmann::ordered_json KV_Friend::ToJsonObject() const {
    nlohmann::ordered_json j;
    j["type"] = type;
    j["id"] = id;
    j["userName"] = userName;
    j["name"] = name;
    j["source"] = source;
    j["picUrl"] = picUrl;
    j["firstName"] = firstName;
    j["lastName"] = lastName;
    j["email"] = email;
    j["status"] = static_cast<int>(status);
    j["user"] = user ? user->ToJsonObject() : nlohmann::ordered_json(nullptr);
    return j;
}

}  // namespace KV_Async
