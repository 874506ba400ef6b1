#include "online/KV_Gift.h"

#include "backend/gifts/KSGiftItem.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_GiftData.h"
#include "online/KV_GiftRequest.h"
#include "online/KV_User.h"
#include "online/KV_WWWRequest.h"

namespace KV_Async {

std::shared_ptr<KV_Gift> KV_Gift::Create(const std::shared_ptr<Kestrune::KSGiftRequest>& request) {
    if (!request || request->request_id.empty() || !request->sender) return nullptr;
    auto g = std::make_shared<KV_Gift>();
    g->CopyFrom(*request);
    return g;
}

std::shared_ptr<KV_Gift> KV_Gift::Create(const std::string& json) {
    if (json.empty()) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto g = std::make_shared<KV_Gift>();
    auto text = [&](const char* key, std::string& out) {
        if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    text("id", g->id);
    text("userName", g->userName);
    text("name", g->name);
    if (auto it = j.find("bExpired"); it != j.end() && it->is_boolean()) g->bExpired = it->get<bool>();
    if (auto it = j.find("bClaimed"); it != j.end() && it->is_boolean()) g->bClaimed = it->get<bool>();
    if (auto it = j.find("timeRemaining"); it != j.end() && it->is_number())
        g->timeRemaining = it->get<double>();
    if (auto it = j.find("giftData"); it != j.end() && it->is_object())
        g->giftData = KV_GiftData::Create(it->dump());
    return g;
}

void KV_Gift::CopyFrom(const Kestrune::KSGiftRequest& request) {
    if (request.request_id.empty() || !request.sender) return;
    if (!fromUser) fromUser = std::make_shared<KV_User>();
    const auto& sender = request.sender;
    fromUser->picUrl = sender->picture_url();
    fromUser->SetPic(sender->picture);
    id = request.request_id;
    fromUser->userName = userName = sender->id;
    auto attr = [&](const char* key, std::string& out) {
        if (const auto* v = sender->_attribs.Find(key)) out = *v;
    };
    attr("first_name", fromUser->firstName);
    attr("last_name", fromUser->lastName);
    attr("email", fromUser->email);
    attr("picture_url", fromUser->picUrl);
    fromUser->CopyFrom(sender);
    if (request.items && !request.items->empty() && (*request.items)[0] &&
        !(*request.items)[0]->attribs.empty()) {
        if (!giftData) giftData = std::make_shared<KV_GiftData>();
        giftData->Fill(*(*request.items)[0]);
        const auto now = KV_AsyncMultiplayer::TimeInSecondsNow();
        bExpired = giftData->expiryTimeStamp != 0 && giftData->expiryTimeStamp < now;
        if (giftData->expiryTimeStamp > 0 && !bExpired)
            timeRemaining = static_cast<double>(giftData->expiryTimeStamp) - static_cast<double>(now);
    }
    const auto& pic = fromUser->pic;
    if (pic && pic->width() > 0 && pic->height() > 0) KV_WWWRequest::AddTexture(pic, GetKey());
    fromUser->name = KV_AsyncMultiplayer::GetName(fromUser->userName, fromUser->firstName, fromUser->lastName,
                                                  fromUser->email);
    name = fromUser->name;
}

bool KV_Gift::IsExpired(std::int64_t now) {
    if (giftData) bExpired = giftData->expiryTimeStamp != 0 && giftData->expiryTimeStamp < now;
    return bExpired;
}

void KV_Gift::Update(double elapsed) {
    if (bExpired || bClaimed || !giftData || giftData->expiryTimeStamp == 0) return;
    timeRemaining -= elapsed;
    if (timeRemaining < 0) {
        timeRemaining = 0;
        bExpired = true;
    }
}

std::string KV_Gift::TimeRemainingStr() const {
    return KV_GiftRequest::FormatRemaining(timeRemaining);
}

std::string KV_Gift::GetKey() const {
    if (!fromUser) return {};
    return fromUser->userName.empty() ? fromUser->firstName + "_" + fromUser->lastName : fromUser->userName;
}

std::string KV_Gift::ToJson() {
    if (!giftData) giftData = std::make_shared<KV_GiftData>();
    nlohmann::ordered_json j;
    j["type"] = type;
    j["id"] = id;
    j["userName"] = userName;
    j["name"] = name;
    j["fromUser"] = fromUser ? fromUser->ToJsonObject() : nlohmann::ordered_json(nullptr);
    j["giftData"] = giftData->ToJsonObject();
    j["bExpired"] = bExpired;
    j["bClaimed"] = bClaimed;
    j["timeRemaining"] = timeRemaining;
    return j.dump();
}

}  // namespace KV_Async
