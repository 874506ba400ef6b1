#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "online/KV_RequestList.h"

namespace Kestrune {
class KSGiftRequest;
}

namespace KV_Async {

class KV_GiftRequest;

/// The gift requests the player received, with automatic paging ("pooling") of the request list.
class KV_GiftRequests : public KV_RequestList<KV_GiftRequests, KV_GiftRequest> {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GiftRequests";

    std::string type = TypeName;

    bool IsAutoPooling() const { return bAutoPooling; }
    std::int32_t PoolLimit() const { return poolLimit; }
    /// Values below 1 become 20.
    void SetPoolLimit(std::int32_t v) { poolLimit = v < 1 ? 20 : v; }
    std::int32_t StartIndex() const { return startIndex; }

    int AddGiftRequest(const std::shared_ptr<Kestrune::KSGiftRequest>& request);
    std::shared_ptr<KV_GiftRequest> GetGiftRequest(
        const std::shared_ptr<Kestrune::KSGiftRequest>& request) const;
    void StartPoolingRequests();
    void PoolNextRequests();
    void StopPoolingRequests();
    void Update(double elapsed);
    /// Also stops the paging.
    void Clear();

private:
    void AskPage();
    std::int32_t startIndex = 0;
    bool bAutoPooling = false;
    std::int32_t poolLimit = 20;
};

}  // namespace KV_Async
