#pragma once
#include <memory>
#include <string>
#include <vector>

#include "backend/EventRaiser.h"
#include "backend/gifts/KSGiftRequest.h"

namespace Kestrune::Events {

/// Results of the gift module.
class Gifts {
public:
    using RequestPtr = std::shared_ptr<KSGiftRequest>;
    using ItemsPtr = std::shared_ptr<KSGiftRequest::ItemList>;
    /// One sent gift: its transaction id, the item and the receiver.
    struct SentGift {
        std::string txn_id;
        std::shared_ptr<KSGiftItem> item;
        std::shared_ptr<KSUser> receiver;
    };

    static engine::Event<const std::vector<RequestPtr>&, const std::string&> OnListGiftsSuccess;
    static FailureEvent OnListGiftsFailed;
    static engine::Event<const RequestPtr&, const std::string&> OnNewGiftRequestSuccess;
    static FailureEvent OnNewGiftRequestFailed;
    /// The request, accept, the items of the call (the request's own when none were given), the tag.
    static engine::Event<const RequestPtr&, bool, const ItemsPtr&, const std::string&> OnGiftReplySuccess;
    static FailureEvent OnGiftReplyFailed;
    static engine::Event<const std::shared_ptr<KSUser>&, const std::vector<SentGift>&, const std::string&>
        OnSendGiftsSuccess;
    static FailureEvent OnSendGiftsFailed;

    static void RaiseEvent(const std::string& name, const EventArgs& args);
};

}  // namespace Kestrune::Events
