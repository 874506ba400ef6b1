#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/BaseResponse.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/users/KSUserRequest.h"

namespace Kestrune::Internal::Modules::Gifts {

using ItemsPtr = std::shared_ptr<KSGiftRequest::ItemList>;

/// POST "gifts/{0}/{1}/request/new" with "expiry" and, when given, "items".
class NewGiftRequest : public KSUserRequest {
public:
    NewGiftRequest(std::shared_ptr<KSUser> sender, ItemsPtr items, std::int64_t expiry, std::string tag);
    ItemsPtr items;
    std::int64_t expiry;
    bool ProcessResponse(const std::string& text) override;
};

/// GET "gifts/{0}/{1}/list" with "start", "limit" and "sort".
class ListGiftsRequest : public KSUserRequest {
public:
    ListGiftsRequest(std::shared_ptr<KSUser> user, std::int32_t start, std::int32_t limit, SortOrder sort,
                     std::string tag);
    bool ProcessResponse(const std::string& text) override;
};

/// POST "gifts/{0}/{1}/request/reply" with "request_id", "resp" and, when given, "items".
class GiftReplyRequest : public KSUserRequest {
public:
    GiftReplyRequest(std::shared_ptr<KSUser> sender, std::shared_ptr<KSGiftRequest> request, bool accept,
                     ItemsPtr items, std::string tag);
    std::shared_ptr<KSGiftRequest> request;
    bool accept;
    ItemsPtr items;
    bool ProcessResponse(const std::string& text) override;
};

/// POST "gifts/{0}/{1}/send" with "items" and "to", each when given.
class SendGiftsRequest : public KSUserRequest {
public:
    SendGiftsRequest(std::shared_ptr<KSUser> sender, ItemsPtr items,
                     std::shared_ptr<std::vector<std::shared_ptr<KSUser>>> users, std::string tag);
    ItemsPtr items;
    std::shared_ptr<std::vector<std::shared_ptr<KSUser>>> users;
    bool ProcessResponse(const std::string& text) override;
};

/// The gift module's list and send operations.
class Manager {
public:
    static void FetchGiftRequests(const std::shared_ptr<KSUser>& user, std::int32_t start = 0,
                                  std::int32_t limit = 100, SortOrder sort = SortOrder::SORT_ASC,
                                  const std::string& tag = "");
    /// False, with nothing sent, when a receiver lacks a login mode or an id (the reason is logged).
    static bool SendGifts(const std::shared_ptr<KSUser>& user, ItemsPtr items,
                          std::shared_ptr<std::vector<std::shared_ptr<KSUser>>> users,
                          const std::string& tag = "");
};

}  // namespace Kestrune::Internal::Modules::Gifts
