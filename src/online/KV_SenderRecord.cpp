/*
 * Fills a record about another player from attributes and a backend user, and handles that
 * player's picture. Attributes come first, the user record then fills gaps in the names and email,
 * and the finishing step caches the picture and builds the display name from the result.
 */
#include "online/KV_SenderRecord.h"

#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

std::string KV_SenderRecord::GetKey() const {
    return userName.empty() ? firstName + "_" + lastName : userName;
}

void KV_SenderRecord::LoadPicture(bool forced) {
    // The callback holds only a weak pointer, so a pending load does not keep the record alive,
    // and a result that arrives after its end is dropped.
    std::weak_ptr<KV_SenderRecord> weak = weak_from_this();
    KV_WWWRequest::LoadPicture(GetKey(), picUrl, forced, pic, [weak](std::shared_ptr<engine::Texture2D> t) {
        if (auto self = weak.lock()) self->OnPicSuccess(t);
    });
}

void KV_SenderRecord::SetPic(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
}

void KV_SenderRecord::OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture) {
    // A null texture leaves the current picture in place.
    if (texture) pic = texture;
}

void KV_SenderRecord::ApplyAttribute(const std::string& key, const std::string& value) {
    if (key == "src")
        source = value;
    else if (key == "first_name")
        firstName = value;
    else if (key == "last_name")
        lastName = value;
    else if (key == "email")
        email = value;
    else if (key == "picture_url")
        picUrl = value;
}

void KV_SenderRecord::FillFromUser(const std::shared_ptr<Kestrune::KSUser>& backendUser,
                                   const std::shared_ptr<engine::Texture2D>& backendPic) {
    if (!backendUser) return;
    if (user)
        user->CopyFrom(backendUser);
    else
        user = KV_User::Create(backendUser);
    auto& u = *user;
    // The user name is always taken from the user record, while names and email already set by
    // attributes win over it.
    userName = u.userName;
    if (firstName.empty()) firstName = u.firstName;
    if (lastName.empty()) lastName = u.lastName;
    if (email.empty()) email = u.email;
    // Here data flows the other way: the record's address and the given picture fill what the user
    // lacks.
    if (u.picUrl.empty()) u.picUrl = picUrl;
    if (!u.pic && backendPic) u.pic = backendPic;
}

void KV_SenderRecord::FinishSender() {
    // Needs the final user name, since the cache key depends on it; a picture with no area is not
    // cached.
    if (pic && pic->width() > 0 && pic->height() > 0) KV_WWWRequest::AddTexture(pic, GetKey());
    name = KV_AsyncMultiplayer::GetName(userName, firstName, lastName, email);
}

void KV_SenderRecord::WriteSender(nlohmann::ordered_json& j, const std::string& type) const {
    j["type"] = type;
    j["id"] = id;
    j["userName"] = userName;
    j["name"] = name;
    j["source"] = source;
    j["picUrl"] = picUrl;
    j["firstName"] = firstName;
    j["lastName"] = lastName;
    j["email"] = email;
}

}  // namespace KV_Async
