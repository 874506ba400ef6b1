#include "backend/gifts/GiftRequest.h"

#include "backend/ReadingResponse.h"
#include "backend/ReplyMembers.h"
#include "backend/gifts/GiftsEvents.h"
#include "engine/Debug.h"

namespace Kestrune {

std::shared_ptr<KSGiftRequest::ItemList> KSGiftRequest::ReadItems(const nlohmann::json& list) {
    if (!list.is_array()) throw ReplyMemberError("extra");
    auto items = std::make_shared<ItemList>();
    for (const auto& element : list) {
        auto item = std::make_shared<KSGiftItem>();
        item->update(element);
        items->push_back(item);
    }
    return items;
}

void KSGiftRequest::Create(const std::shared_ptr<KSUser>& user, std::shared_ptr<ItemList> list,
                           std::int64_t expiry, const std::string& tag) {
    std::make_shared<Internal::Modules::Gifts::NewGiftRequest>(user, std::move(list), expiry, tag)->Execute();
}

void KSGiftRequest::FetchGiftRequests(const std::shared_ptr<KSUser>& user, std::int32_t start,
                                      std::int32_t limit, SortOrder sort, const std::string& tag) {
    Internal::Modules::Gifts::Manager::FetchGiftRequests(user, start, limit, sort, tag);
}

void KSGiftRequest::Reply(const std::shared_ptr<KSUser>& user, std::shared_ptr<ItemList> list, bool accept,
                          const std::string& tag) {
    std::make_shared<Internal::Modules::Gifts::GiftReplyRequest>(user, shared_from_this(), accept,
                                                                 list ? std::move(list) : items, tag)
        ->Execute();
}

}  // namespace Kestrune

namespace Kestrune::Internal::Modules::Gifts {

using Events::Args;
using Raise = Events::Gifts;
using GiftResponse = ReadingResponse<Raise>;
using nlohmann::json;

NewGiftRequest::NewGiftRequest(std::shared_ptr<KSUser> sender, ItemsPtr list, std::int64_t lifetime,
                               std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "gifts/{0}/{1}/request/new", std::move(sender), std::move(tag)),
      items(std::move(list)),
      expiry(lifetime) {
    AddField("expiry", std::to_string(expiry));
    if (items) AddField("items", KSGiftItem::ToJsonArray(*items));
}

bool NewGiftRequest::ProcessResponse(const std::string& text) {
    GiftResponse(shared_from_this(), "OnNewGiftRequestFailed", [this](const json& reply) {
        auto request = std::make_shared<KSGiftRequest>();
        request->sender = user;
        request->request_id = ReplyMembers::Text(reply, "request_id");
        if (ReplyMembers::Has(reply, "request")) {
            const auto& body = ReplyMembers::Object(reply, "request");
            if (ReplyMembers::Has(body, "expiry_time"))
                request->expiry_timestamp =
                    ReplyMembers::Integer(ReplyMembers::Object(body, "expiry_time"), "timestamp");
            // Without "extra" the server echoes nothing: the caller's own list stands for the items.
            request->items =
                ReplyMembers::Has(body, "extra") ? KSGiftRequest::ReadItems(body.at("extra")) : items;
        }
        Raise::RaiseEvent("OnNewGiftRequestSuccess", Args(request, TAG));
    }).Parse(text);
    return true;
}

ListGiftsRequest::ListGiftsRequest(std::shared_ptr<KSUser> who, std::int32_t start, std::int32_t limit,
                                   SortOrder sort, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "gifts/{0}/{1}/list", std::move(who), std::move(tag)) {
    AddField("start", std::to_string(start));
    AddField("limit", std::to_string(limit));
    AddField("sort", sort == SortOrder::SORT_DESC ? "desc" : "asc");
}

bool ListGiftsRequest::ProcessResponse(const std::string& text) {
    GiftResponse(shared_from_this(), "OnListGiftsFailed", [this](const json& reply) {
        std::vector<Raise::RequestPtr> requests;
        for (const auto& element : ReplyMembers::Array(reply, "requests")) {
            auto request = std::make_shared<KSGiftRequest>();
            request->request_id = ReplyMembers::Text(element, "id");
            request->sender = KSUser::Make();
            request->sender->update_attribs(json{{"attribs", ReplyMembers::Object(element, "user")}});
            request->expiry_timestamp =
                ReplyMembers::Integer(ReplyMembers::Object(element, "expiry_time"), "timestamp");
            request->items = KSGiftRequest::ReadItems(ReplyMembers::Array(element, "extra"));
            requests.push_back(request);
        }
        Raise::RaiseEvent("OnListGiftsSuccess", Args(requests, TAG));
    }).Parse(text);
    return true;
}

GiftReplyRequest::GiftReplyRequest(std::shared_ptr<KSUser> sender, std::shared_ptr<KSGiftRequest> answered,
                                   bool yes, ItemsPtr list, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "gifts/{0}/{1}/request/reply", std::move(sender), std::move(tag)),
      request(std::move(answered)),
      accept(yes),
      items(std::move(list)) {
    AddField("request_id", request->request_id);
    AddField("resp", accept ? "accept" : "deny");
    if (items) AddField("items", KSGiftItem::ToJsonArray(*items));
}

bool GiftReplyRequest::ProcessResponse(const std::string& text) {
    GiftResponse(shared_from_this(), "OnGiftReplyFailed", [this](const json&) {
        Raise::RaiseEvent("OnGiftReplySuccess", Args(request, accept, items, TAG));
    }).Parse(text);
    return true;
}

SendGiftsRequest::SendGiftsRequest(std::shared_ptr<KSUser> sender, ItemsPtr list,
                                   std::shared_ptr<std::vector<std::shared_ptr<KSUser>>> receivers,
                                   std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "gifts/{0}/{1}/send", std::move(sender), std::move(tag)),
      items(std::move(list)),
      users(std::move(receivers)) {
    if (items) AddField("items", KSGiftItem::ToJsonArray(*items));
    if (users) AddUsersField("to", *users);
}

bool SendGiftsRequest::ProcessResponse(const std::string& text) {
    GiftResponse(shared_from_this(), "OnSendGiftsFailed", [this](const json& reply) {
        std::vector<Raise::SentGift> sent;
        for (const auto& element : ReplyMembers::Array(reply, "gifts")) {
            Raise::SentGift gift;
            gift.item = std::make_shared<KSGiftItem>();
            gift.item->update(ReplyMembers::Object(element, "extra"));
            gift.receiver = KSUser::Make();
            gift.receiver->update_attribs(ReplyMembers::Object(element, "receiver"));
            gift.txn_id = ReplyMembers::Text(element, "id");
            sent.push_back(std::move(gift));
        }
        Raise::RaiseEvent("OnSendGiftsSuccess", Args(user, sent, TAG));
    }).Parse(text);
    return true;
}

void Manager::FetchGiftRequests(const std::shared_ptr<KSUser>& user, std::int32_t start, std::int32_t limit,
                                SortOrder sort, const std::string& tag) {
    std::make_shared<ListGiftsRequest>(user, start, limit, sort, tag)->Execute();
}

bool Manager::SendGifts(const std::shared_ptr<KSUser>& user, ItemsPtr items,
                        std::shared_ptr<std::vector<std::shared_ptr<KSUser>>> users, const std::string& tag) {
    if (users) {
        for (const auto& receiver : *users) {
            if (receiver->mode.empty() || receiver->id.empty()) {
                engine::Debug::LogError(receiver->mode.empty()
                                            ? "SendGiftsRequest: receiver user mode should not be empty"
                                            : "SendGiftsRequest: receiver user id should not be empty");
                return false;
            }
        }
    }
    std::make_shared<SendGiftsRequest>(user, std::move(items), std::move(users), tag)->Execute();
    return true;
}

}  // namespace Kestrune::Internal::Modules::Gifts
