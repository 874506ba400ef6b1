#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/gifts/KSGiftItem.h"
#include "backend/users/SortOrder.h"

namespace Kestrune {

class KSUser;

enum class KSGiftRequestDirection { GIFT_REQUEST = 0, GIFT_REPLY = 1 };

/// One gift request, or the answer that brings gifts.
class KSGiftRequest : public std::enable_shared_from_this<KSGiftRequest> {
public:
    using ItemList = std::vector<std::shared_ptr<KSGiftItem>>;

    std::shared_ptr<KSUser> sender;
    std::string request_id;
    std::int64_t expiry_timestamp = 0;  ///< 0 until set, -1 in a reply notification
    KSGiftRequestDirection dir = KSGiftRequestDirection::GIFT_REQUEST;
    std::shared_ptr<ItemList> items = std::make_shared<ItemList>();

    /// One item per element of a list of item objects; ReplyMemberError when one cannot be read.
    static std::shared_ptr<ItemList> ReadItems(const nlohmann::json& list);

    static void Create(const std::shared_ptr<KSUser>& user, std::shared_ptr<ItemList> items,
                       std::int64_t expiry = 86400, const std::string& tag = "");
    static void FetchGiftRequests(const std::shared_ptr<KSUser>& user, std::int32_t start = 0,
                                  std::int32_t limit = 100, SortOrder sort = SortOrder::SORT_ASC,
                                  const std::string& tag = "");
    /// Answers this request; without items it sends, and hands back, the request's own list.
    void Reply(const std::shared_ptr<KSUser>& user, std::shared_ptr<ItemList> items = nullptr,
               bool accept = true, const std::string& tag = "");
};

}  // namespace Kestrune
