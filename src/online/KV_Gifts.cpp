#include "online/KV_Gifts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/gifts/KSGiftRequest.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Gift.h"
#include "online/KV_GiftData.h"
#include "online/KV_SenderFields.h"
#include "online/KV_User.h"
#include "plugins/foundation/KV_ExternDeclarations.h"

namespace KV_Async {

std::string KV_Gifts::GetKey(const std::string& id, const std::string& firstName,
                             const std::string& lastName) {
    return KV_SenderFields::CollectionKey(id, firstName, lastName);
}

int KV_Gifts::AddGift(const std::shared_ptr<Kestrune::KSGiftRequest>& request) {
    if (!request || request->request_id.empty() || !request->sender) return -1;
    if (!Ids) Ids = std::make_shared<std::vector<std::string>>();
    if (!giftList) giftList = std::make_shared<std::vector<std::shared_ptr<KV_Gift>>>();
    const std::string key = KV_SenderFields::SenderKey(request->request_id, request->sender);
    if (std::find(Ids->begin(), Ids->end(), key) != Ids->end()) {
        for (std::size_t i = 0; i < giftList->size(); ++i) {
            auto& g = (*giftList)[i];
            if (g->id != request->request_id) continue;
            const bool wasExpired = g->bExpired;
            const bool wasClaimed = g->bClaimed;
            g->CopyFrom(*request);
            if (!wasExpired && g->bExpired && !g->bClaimed) SetUnClaimedGifts(unClaimedGifts - 1);
            if (g->bExpired) return static_cast<int>(i);
            if (wasClaimed != g->bClaimed) SetUnClaimedGifts(unClaimedGifts + (g->bClaimed ? -1 : 1));
            return static_cast<int>(i);
        }
        return -1;
    }
    auto gift = KV_Gift::Create(request);
    if (!gift) return -1;
    giftList->push_back(gift);
    count = static_cast<std::int32_t>(giftList->size());
    Ids->push_back(key);
    if (gift->fromUser) gift->fromUser->LoadPicture(false);
    KVPlugins::KV_ExternDeclarations::NativeLog(gift->ToJson(),
                                                KVPlugins::KV_ExternDeclarations::LogType::Error);
    if (!gift->bClaimed) SetUnClaimedGifts(unClaimedGifts + 1);
    return count - 1;
}

std::shared_ptr<KV_GiftData> KV_Gifts::ClaimGift(const std::shared_ptr<KV_Gift>& gift) {
    if (!giftList || giftList->empty() || !gift) return nullptr;
    const auto now = KV_AsyncMultiplayer::TimeInSecondsNow();
    if (gift->giftData) {
        gift->bExpired = gift->giftData->expiryTimeStamp != 0 && gift->giftData->expiryTimeStamp < now;
        if (gift->bExpired) return nullptr;
    } else if (gift->bExpired) {
        return nullptr;
    }
    if (gift->bClaimed) return nullptr;
    gift->bClaimed = true;
    SetUnClaimedGifts(unClaimedGifts - 1);
    return gift->giftData;
}

void KV_Gifts::CheckForExpiry(std::int64_t now) {
    if (!giftList) return;
    for (const auto& g : *giftList)
        if (g->giftData) g->IsExpired(now);
}

bool KV_Gifts::IsExpired(const std::shared_ptr<KV_Gift>& gift, std::int64_t now) {
    if (!giftList || giftList->empty() || !gift) return false;
    return gift->IsExpired(now);
}

std::shared_ptr<KV_Gift> KV_Gifts::GetGift(int index) const {
    if (!giftList || index < 0 || index >= count || index >= static_cast<int>(giftList->size()))
        return nullptr;
    return (*giftList)[static_cast<std::size_t>(index)];
}

void KV_Gifts::Update(double elapsed) {
    if (!giftList) return;
    for (const auto& g : *giftList) g->Update(elapsed);
}

void KV_Gifts::Clear() {
    if (giftList) giftList->clear();
    giftList.reset();
    if (Ids) Ids->clear();
    Ids.reset();
    count = 0;
    unClaimedGifts = 0;
}

std::string KV_Gifts::ToJson() {
    count = giftList ? static_cast<std::int32_t>(giftList->size()) : 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (giftList)
        for (const auto& g : *giftList) list.push_back(nlohmann::ordered_json::parse(g->ToJson()));
    nlohmann::ordered_json j;
    j["type"] = type;
    j["id"] = id;
    j["userName"] = userName;
    j["updatedOn"] = updatedOn;
    j["count"] = count;
    j["UnClaimedGifts"] = unClaimedGifts;
    j["giftList"] = list;
    return j.dump();
}

}  // namespace KV_Async
