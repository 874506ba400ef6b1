#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/KV_AsyncMultiplayer.h"

namespace Kestrune {
struct KSFriend;
}

namespace KV_Async {

class KV_Friend;

/// The player's friend list, with automatic paging through the friend graph.
class KV_Friends {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Friends";

    std::string type = TypeName;
    std::string userName;
    std::int32_t count = 0;
    std::shared_ptr<std::vector<std::shared_ptr<KV_Friend>>> friendList =
        std::make_shared<std::vector<std::shared_ptr<KV_Friend>>>();

    bool IsAutoUpdating() const { return bAutoUpdate; }
    std::int32_t AutoLimit() const { return autoLimit; }
    std::int32_t StartIndex() const { return startIndex; }

    static std::string GetKey(const std::string& id, const std::string& firstName,
                              const std::string& lastName);
    /// The index of the added or updated friend; -1 for none or a listed key without that id.
    int AddFriend(const Kestrune::KSFriend* backendFriend);
    void UpdateFriendList(KV_AsyncMultiplayer::KV_Friend_Status status);
    void StopAutoUpdate();
    void Clear();
    std::string ToJson();
    static std::shared_ptr<KV_Friends> Create(const std::string& json);

private:
    std::shared_ptr<std::vector<std::string>> Ids;
    std::int32_t startIndex = 0;
    bool bAutoUpdate = false;
    KV_AsyncMultiplayer::KV_Friend_Status friendStatus = KV_AsyncMultiplayer::KV_Friend_Status::None;
    std::int32_t autoLimit = 10;
};

}  // namespace KV_Async
