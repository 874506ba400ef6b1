#include "backend/gifts/GiftsEvents.h"

namespace Kestrune::Events {

engine::Event<const std::vector<Gifts::RequestPtr>&, const std::string&> Gifts::OnListGiftsSuccess;
FailureEvent Gifts::OnListGiftsFailed;
engine::Event<const Gifts::RequestPtr&, const std::string&> Gifts::OnNewGiftRequestSuccess;
FailureEvent Gifts::OnNewGiftRequestFailed;
engine::Event<const Gifts::RequestPtr&, bool, const Gifts::ItemsPtr&, const std::string&>
    Gifts::OnGiftReplySuccess;
FailureEvent Gifts::OnGiftReplyFailed;
engine::Event<const std::shared_ptr<KSUser>&, const std::vector<Gifts::SentGift>&, const std::string&>
    Gifts::OnSendGiftsSuccess;
FailureEvent Gifts::OnSendGiftsFailed;

void Gifts::RaiseEvent(const std::string& name, const EventArgs& args) {
    static const EventSlot table[] = {
        Slot("OnListGiftsSuccess", OnListGiftsSuccess),
        Slot("OnListGiftsFailed", OnListGiftsFailed),
        Slot("OnNewGiftRequestSuccess", OnNewGiftRequestSuccess),
        Slot("OnNewGiftRequestFailed", OnNewGiftRequestFailed),
        Slot("OnGiftReplySuccess", OnGiftReplySuccess),
        Slot("OnGiftReplyFailed", OnGiftReplyFailed),
        Slot("OnSendGiftsSuccess", OnSendGiftsSuccess),
        Slot("OnSendGiftsFailed", OnSendGiftsFailed),
    };
    RaiseByName(table, name, args);
}

}  // namespace Kestrune::Events
