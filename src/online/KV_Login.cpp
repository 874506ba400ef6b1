#include "online/KV_Login.h"

#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

std::shared_ptr<KV_Login> KV_Login::Create(const std::shared_ptr<Kestrune::KSUser>& user) {
    if (!user || user->_attribs.empty()) return nullptr;
    auto l = std::make_shared<KV_Login>();
    l->CopyFrom(user);
    return l;
}

void KV_Login::CopyFrom(const std::shared_ptr<Kestrune::KSUser>& user) {
    if (!user || user->_attribs.empty()) return;
    const auto& a = user->_attribs;
    auto take = [&](const char* key, std::string& out) {
        if (const auto* v = a.Find(key)) out = *v;
    };
    auto text = [&](const char* key) {
        const auto* v = a.Find(key);
        return v ? *v : std::string();
    };
    take("username", userName);
    take("email", Email);
    take("deviceid", deviceID);
    take("fbid", FB_ID);
    take("googleid", GP_ID);
    take("device", device);
    take("kv_game_id", kv_game_id);
    take("kv_device_id", kv_device_id);
    take("kv_version", kv_version);
    name = KV_AsyncMultiplayer::GetName(userName, text("first_name"), text("last_name"), text("email"));
    if (const auto* url = a.Find("picture_url")) {
        if (!GP_ID.empty()) GP_PicUrl = *url;
        if (!FB_ID.empty()) FB_PicUrl = *url;
    }
    take("device_id", deviceID);
    if (!GP_ID.empty()) GP_PicUrl = user->picture_url();
    if (!FB_ID.empty()) FB_PicUrl = user->picture_url();
    pic = user->picture;
    if (FB_ID.empty()) take("FB_ID", FB_ID);
    take("FB_Email", FB_Email);
    take("FB_PicUrl", FB_PicUrl);
    take("KV_ID", KV_ID);
    if (GP_ID.empty()) take("GP_ID", GP_ID);
    take("GP_Email", GP_Email);
    take("GP_PicUrl", GP_PicUrl);
    if (Email.empty()) take("Email", Email);
}

void KV_Login::LoadPicture(bool forced) {
    std::weak_ptr<KV_Login> weak = weak_from_this();
    KV_WWWRequest::LoadPicture(userName, picUrl(), forced, pic, [weak](std::shared_ptr<engine::Texture2D> t) {
        if (auto self = weak.lock()) self->pic = std::move(t);
    });
}

void KV_Login::SetPic(const std::shared_ptr<engine::Texture2D>& texture) {
    if (texture) pic = texture;
}

nlohmann::ordered_json KV_Login::ToJsonObject() const {
    nlohmann::ordered_json j;
    j["type"] = type;
    j["userName"] = userName;
    j["name"] = name;
    j["deviceID"] = deviceID;
    j["device"] = device;
    j["kv_game_id"] = kv_game_id;
    j["kv_device_id"] = kv_device_id;
    j["kv_version"] = kv_version;
    j["KV_ID"] = KV_ID;
    j["FB_ID"] = FB_ID;
    j["FB_Email"] = FB_Email;
    j["FB_PicUrl"] = FB_PicUrl;
    j["GP_ID"] = GP_ID;
    j["GP_Email"] = GP_Email;
    j["GP_PicUrl"] = GP_PicUrl;
    j["Email"] = Email;
    j["picUrl"] = picUrl();
    return j;
}

std::shared_ptr<std::map<std::string, nlohmann::json>> KV_Login::ToDictionary() const {
    auto j = nlohmann::json::parse(ToJson(), nullptr, false);
    if (!j.is_object()) return nullptr;
    return std::make_shared<std::map<std::string, nlohmann::json>>(
        j.get<std::map<std::string, nlohmann::json>>());
}

std::shared_ptr<KV_Login> KV_Login::Create(const std::string& json) {
    if (json.empty() || json.find(TypeName) == std::string::npos) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto l = std::make_shared<KV_Login>();
    for (auto [key, field] : {std::pair{"userName", &l->userName},
                              {"name", &l->name},
                              {"deviceID", &l->deviceID},
                              {"device", &l->device},
                              {"kv_game_id", &l->kv_game_id},
                              {"kv_device_id", &l->kv_device_id},
                              {"kv_version", &l->kv_version},
                              {"KV_ID", &l->KV_ID},
                              {"FB_ID", &l->FB_ID},
                              {"FB_Email", &l->FB_Email},
                              {"FB_PicUrl", &l->FB_PicUrl},
                              {"GP_ID", &l->GP_ID},
                              {"GP_Email", &l->GP_Email},
                              {"GP_PicUrl", &l->GP_PicUrl},
                              {"Email", &l->Email}})
        if (auto it = j.find(key); it != j.end() && it->is_string()) *field = it->get<std::string>();
    return l;
}

}  // namespace KV_Async
