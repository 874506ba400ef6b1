#include "online/KV_GiftRequests.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/gifts/KSGiftRequest.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_GiftRequest.h"
#include "online/KV_SenderFields.h"
#include "online/KV_ServerLayer.h"
#include "plugins/foundation/KV_ExternDeclarations.h"

namespace KV_Async {

namespace {
std::string Attr(const std::shared_ptr<Kestrune::KSUser>& u, const char* key) {
    const auto* v = u ? u->_attribs.Find(key) : nullptr;
    return v ? *v : std::string();
}
}  // namespace

std::string KV_GiftRequests::GetKey(const std::string& id, const std::string& firstName,
                                    const std::string& lastName) {
    return KV_SenderFields::CollectionKey(id, firstName, lastName);
}

int KV_GiftRequests::AddGiftRequest(const std::shared_ptr<Kestrune::KSGiftRequest>& request) {
    if (!request || request->request_id.empty() || !request->sender) return -1;
    if (!Ids) Ids = std::make_shared<std::vector<std::string>>();
    if (!requestList) requestList = std::make_shared<std::vector<std::shared_ptr<KV_GiftRequest>>>();
    const std::string key =
        GetKey(request->request_id, Attr(request->sender, "first_name"), Attr(request->sender, "last_name"));
    if (std::find(Ids->begin(), Ids->end(), key) != Ids->end()) {
        for (std::size_t i = 0; i < requestList->size(); ++i) {
            auto& r = (*requestList)[i];
            if (r->id != request->request_id) continue;
            const bool was = r->bReplied;
            r->CopyFrom(*request);
            if (was != r->bReplied) SetPendingReplies(pendingReplies + (r->bReplied ? -1 : 1));
            return static_cast<int>(i);
        }
        return -1;
    }
    auto record = KV_GiftRequest::Create(request);
    if (!record) return -1;
    requestList->push_back(record);
    count = static_cast<std::int32_t>(requestList->size());
    Ids->push_back(key);
    record->LoadPicture(false);
    KVPlugins::KV_ExternDeclarations::NativeLog(record->ToJson(),
                                                KVPlugins::KV_ExternDeclarations::LogType::Error);
    if (!record->bReplied) SetPendingReplies(pendingReplies + 1);
    return count - 1;
}

std::shared_ptr<KV_GiftRequest> KV_GiftRequests::GetGiftRequest(
    const std::shared_ptr<Kestrune::KSGiftRequest>& request) const {
    if (!request || request->request_id.empty() || !request->sender || !requestList || requestList->empty())
        return nullptr;
    for (const auto& r : *requestList)
        if (r->id == request->request_id) return r;
    return nullptr;
}

void KV_GiftRequests::AskPage() {
    if (auto* layer = KV_AsyncMultiplayer::Instance())
        layer->GetPendingGiftRequests(startIndex, poolLimit, std::to_string(poolLimit) + "|||" + userName);
}

void KV_GiftRequests::StartPoolingRequests() {
    if (!KV_ServerLayer::IsGiftingEnabled() || bAutoPooling) return;
    bAutoPooling = true;
    AskPage();
}

void KV_GiftRequests::PoolNextRequests() {
    if (!bAutoPooling) return;
    startIndex += poolLimit;
    AskPage();
}

void KV_GiftRequests::StopPoolingRequests() {
    bAutoPooling = false;
    startIndex = 0;
}

void KV_GiftRequests::Update(double elapsed) {
    if (!requestList) return;
    for (const auto& r : *requestList) r->Update(elapsed);
}

void KV_GiftRequests::Clear() {
    if (requestList) requestList->clear();
    requestList.reset();
    if (Ids) Ids->clear();
    Ids.reset();
    count = 0;
    startIndex = 0;
    bAutoPooling = false;
}

std::string KV_GiftRequests::ToJson() {
    count = requestList ? static_cast<std::int32_t>(requestList->size()) : 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (requestList)
        for (const auto& r : *requestList) list.push_back(r->ToJsonObject());
    nlohmann::ordered_json j;
    j["type"] = type;
    j["userName"] = userName;
    j["count"] = count;
    j["PendingReplies"] = pendingReplies;
    j["requestList"] = list;
    return j.dump();
}

std::shared_ptr<KV_GiftRequests> KV_GiftRequests::Create(const std::string& json) {
    if (json.empty() || json.find(TypeName) == std::string::npos) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto r = std::make_shared<KV_GiftRequests>();
    if (auto it = j.find("userName"); it != j.end() && it->is_string()) r->userName = it->get<std::string>();
    return r;
}

}  // namespace KV_Async
