#include "online/KV_GiftRequest.h"

#include <cmath>
#include <cstdio>

#include "backend/gifts/KSGiftItem.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/users/KSUser.h"
#include "engine/rendering/Texture2D.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_GiftData.h"
#include "online/KV_Text.h"
#include "online/KV_User.h"

namespace KV_Async {

std::shared_ptr<KV_GiftRequest> KV_GiftRequest::Create(
    const std::shared_ptr<Kestrune::KSGiftRequest>& request) {
    if (!request || request->request_id.empty() || !request->sender) return nullptr;
    auto r = std::make_shared<KV_GiftRequest>();
    r->CopyFrom(*request);
    return r;
}

std::shared_ptr<Kestrune::KSGiftRequest> KV_GiftRequest::Create(const KV_GiftRequest* record) {
    if (!record || record->id.empty() || record->userName.empty()) return nullptr;
    KV_AsyncMultiplayer::Log("timeRemaining " + KV_Text::Number(record->timeRemaining));
    auto r = std::make_shared<Kestrune::KSGiftRequest>();
    r->request_id = record->id;
    r->sender = Kestrune::KSUser::Make("username", record->userName);
    if (record->giftData && !record->giftData->customData.empty())
        if (auto item = KV_GiftData::Create(record->giftData.get())) r->items->push_back(item);
    return r;
}

void KV_GiftRequest::CopyFrom(const Kestrune::KSGiftRequest& request) {
    if (request.request_id.empty() || !request.sender) return;
    picUrl = request.sender->picture_url();
    pic = request.sender->picture;
    id = request.request_id;
    for (const auto& [k, v] : request.sender->_attribs) ApplyAttribute(k, v);
    FillFromUser(request.sender, request.sender->picture);
    if (request.items && !request.items->empty() && (*request.items)[0] &&
        !(*request.items)[0]->attribs.empty()) {
        if (!giftData) giftData = std::make_shared<KV_GiftData>();
        giftData->Fill(*(*request.items)[0]);
        const double diff = static_cast<double>(request.expiry_timestamp) -
                            static_cast<double>(KV_AsyncMultiplayer::TimeInSecondsNow());
        timeRemaining = diff;
        bExpired = diff < 0;
        if (diff < 0) timeRemaining = 0;
    }
    FinishSender();
}

void KV_GiftRequest::Update(double elapsed) {
    if (bReplied || bAccepted || bExpired) return;
    timeRemaining -= elapsed;
    if (timeRemaining < 0) {
        timeRemaining = 0;
        bExpired = true;
    }
}

std::string KV_GiftRequest::FormatRemaining(double seconds) {
    if (!(seconds > -1)) return {};
    auto total = static_cast<long long>(std::floor(seconds < 0 ? 0 : seconds));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld D:%02lld H:%02lld M:%02lld S", total / 86400, (total / 3600) % 24,
                  (total / 60) % 60, total % 60);
    return buf;
}

std::string KV_GiftRequest::TimeRemainingStr() const {
    return FormatRemaining(timeRemaining);
}

nlohmann::ordered_json KV_GiftRequest::ToJsonObject() const {
    nlohmann::ordered_json j;
    WriteSender(j, type);
    j["bAccepted"] = bAccepted;
    j["bExpired"] = bExpired;
    j["bReplied"] = bReplied;
    j["timeRemaining"] = timeRemaining;
    j["giftData"] = giftData ? giftData->ToJsonObject() : nlohmann::ordered_json(nullptr);
    return j;
}

}  // namespace KV_Async
