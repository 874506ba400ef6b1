#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrune {
class KSGiftRequest;
}

namespace KV_Async {

class KV_GiftRequest;

/// The gift requests the player received, with automatic paging ("pooling") of the request list.
class KV_GiftRequests {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GiftRequests";

    std::string type = TypeName;
    std::string userName;
    std::int32_t count = 0;
    std::shared_ptr<std::vector<std::shared_ptr<KV_GiftRequest>>> requestList =
        std::make_shared<std::vector<std::shared_ptr<KV_GiftRequest>>>();

    std::int32_t PendingReplies() const { return pendingReplies; }
    void SetPendingReplies(std::int32_t v) { pendingReplies = v < 0 ? 0 : v; }
    bool IsAutoPooling() const { return bAutoPooling; }
    std::int32_t PoolLimit() const { return poolLimit; }
    /// Values below 1 become 20.
    void SetPoolLimit(std::int32_t v) { poolLimit = v < 1 ? 20 : v; }
    std::int32_t StartIndex() const { return startIndex; }

    static std::string GetKey(const std::string& id, const std::string& firstName,
                              const std::string& lastName);
    int AddGiftRequest(const std::shared_ptr<Kestrune::KSGiftRequest>& request);
    std::shared_ptr<KV_GiftRequest> GetGiftRequest(
        const std::shared_ptr<Kestrune::KSGiftRequest>& request) const;
    void StartPoolingRequests();
    void PoolNextRequests();
    void StopPoolingRequests();
    void Update(double elapsed);
    void Clear();
    std::string ToJson();
    static std::shared_ptr<KV_GiftRequests> Create(const std::string& json);

private:
    void AskPage();
    std::int32_t pendingReplies = 0;
    std::shared_ptr<std::vector<std::string>> Ids;
    std::int32_t startIndex = 0;
    bool bAutoPooling = false;
    std::int32_t poolLimit = 20;
};

}  // namespace KV_Async
