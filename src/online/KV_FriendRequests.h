#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kestrune {
struct KSFriendRequest;
}

namespace KV_Async {

class KV_FriendRequest;

/// The friend requests the player received.
class KV_FriendRequests {
public:
    static constexpr const char* TypeName = "KV_Async.KV_FriendRequests";

    std::string type = TypeName;
    std::string userName;
    std::int32_t count = 0;
    std::shared_ptr<std::vector<std::shared_ptr<KV_FriendRequest>>> requestList =
        std::make_shared<std::vector<std::shared_ptr<KV_FriendRequest>>>();

    std::int32_t PendingReplies() const { return pendingReplies; }
    void SetPendingReplies(std::int32_t v) { pendingReplies = v < 0 ? 0 : v; }

    static std::string GetKey(const std::string& id, const std::string& firstName,
                              const std::string& lastName);
    int AddFriendRequest(const Kestrune::KSFriendRequest& request);
    void Clear();
    std::string ToJson();
    static std::shared_ptr<KV_FriendRequests> Create(const std::string& json);

private:
    std::int32_t pendingReplies = 0;
    std::shared_ptr<std::vector<std::string>> Ids;
};

}  // namespace KV_Async
