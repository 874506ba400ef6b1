#include "online/KV_GiftRequests.h"

#include "backend/gifts/KSGiftRequest.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_GiftRequest.h"
#include "online/KV_ServerLayer.h"

namespace KV_Async {

int KV_GiftRequests::AddGiftRequest(const std::shared_ptr<Kestrune::KSGiftRequest>& request) {
    if (!request) return -1;
    return Add(request->request_id, request->sender, request);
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
    KV_RequestList::Clear();
    startIndex = 0;
    bAutoPooling = false;
}

}  // namespace KV_Async
