#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrune {
class KSGiftRequest;
}

namespace KV_Async {

class KV_Gift;
class KV_GiftData;

/// The gifts the player received. Claiming is local: granting the content is the caller's business.
class KV_Gifts {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Gifts";

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::int64_t updatedOn = 0;
    std::int32_t count = 0;
    std::shared_ptr<std::vector<std::shared_ptr<KV_Gift>>> giftList;

    std::int32_t UnClaimedGifts() const { return unClaimedGifts; }
    void SetUnClaimedGifts(std::int32_t v) { unClaimedGifts = v < 0 ? 0 : v; }

    static std::string GetKey(const std::string& id, const std::string& firstName,
                              const std::string& lastName);
    int AddGift(const std::shared_ptr<Kestrune::KSGiftRequest>& request);
    /// The gift's data when it was claimed now; none when expired, claimed before or absent.
    std::shared_ptr<KV_GiftData> ClaimGift(const std::shared_ptr<KV_Gift>& gift);
    void CheckForExpiry(std::int64_t now);
    bool IsExpired(const std::shared_ptr<KV_Gift>& gift, std::int64_t now);
    std::shared_ptr<KV_Gift> GetGift(int index) const;
    void Update(double elapsed);
    void Clear();
    std::string ToJson();

private:
    std::int32_t unClaimedGifts = 0;
    std::shared_ptr<std::vector<std::string>> Ids;
};

}  // namespace KV_Async
