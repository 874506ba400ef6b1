#include "online/KV_SenderRecord.h"

#include "engine/rendering/Texture2D.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

std::string KV_SenderRecord::GetKey() const {
    return userName.empty() ? firstName + "_" + lastName : userName;
}

void KV_SenderRecord::LoadPicture(bool forced) {
    std::weak_ptr<KV_SenderRecord> weak = weak_from_this();
    KV_WWWRequest::LoadPicture(GetKey(), picUrl, forced, pic, [weak](std::shared_ptr<engine::Texture2D> t) {
        if (auto self = weak.lock()) self->OnPicSuccess(t);
    });
}

void KV_SenderRecord::SetPic(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
}

void KV_SenderRecord::OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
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
