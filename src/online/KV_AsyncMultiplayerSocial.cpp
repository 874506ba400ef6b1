// The online layer's friends, friend requests, access-token answers, gifts and chat.
#include <algorithm>

#include "backend/KSException.h"
#include "backend/KSManager.h"
#include "backend/chat/ChatConnectionInfo.h"
#include "backend/gifts/KSGiftItem.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/social/KSFriend.h"
#include "backend/social/KSFriendRequest.h"
#include "backend/social/SocialRequest.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_ChatHandler.h"
#include "online/KV_FriendRequest.h"
#include "online/KV_FriendRequests.h"
#include "online/KV_Friends.h"
#include "online/KV_GiftData.h"
#include "online/KV_GiftRequest.h"
#include "online/KV_GiftRequests.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "online/KV_User.h"

namespace KV_Async {

// ---- friends --------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::GetFriendList(KV_Friend_Status status, int startIndex, int limit,
                                        const std::string& tag) {
    // Without a logged-in player the call ends before InitialCheck, so no open request is counted
    // that no answer would ever close.
    if (!LoggedInPlayer()) return;
    // When the check refuses the call, no answer arrives to move the automatic paging on. It is
    // stopped here, because IsAutoUpdating would otherwise stay true with no request under way.
    if (!InitialCheck(tag)) {
        if (player->friends && player->friends->IsAutoUpdating()) player->friends->StopAutoUpdate();
        return;
    }
    // Only NonPlaying and Playing narrow the search. None, All and Max fall through to ALL, so
    // paging that was started with None fetches both kinds of friends.
    const auto filter = status == KV_Friend_Status::NonPlaying ? Kestrune::SocialFilterMode::UNREGISTERED
                        : status == KV_Friend_Status::Playing  ? Kestrune::SocialFilterMode::REGISTERED
                                                               : Kestrune::SocialFilterMode::ALL;
    currentPlayerUser->FetchFriends(filter, startIndex, limit, tag);
}

// Sends one backend call for the whole list, not one per user. Null entries and the player's own
// name are left out on the way, and the result comes back through OnFriendRequestSentEvent or
// OnFriendRequestSendFailedEvent.
void KV_AsyncMultiplayer::SendFriendRequests(const std::vector<std::shared_ptr<KV_User>>* users,
                                             const std::string& tag) {
    if (!users || users->empty() || !LoggedInPlayer()) return;
    std::vector<std::shared_ptr<Kestrune::KSUser>> friends;
    std::string defaultTag;
    for (const auto& u : *users) {
        if (!u || u->userName == player->userName) continue;
        friends.push_back(Kestrune::KSUser::Make("username", u->userName));
        // Builds the fallback tag from the names that were kept: users "a" and "b" give "a;b;". A
        // tag passed by the caller replaces it entirely.
        defaultTag += u->userName + ";";
    }
    const std::string sendTag = tag.empty() ? defaultTag : tag;
    if (!InitialCheck(sendTag)) return;
    currentPlayerUser->SendFriendRequests(friends, sendTag);
}

void KV_AsyncMultiplayer::GetPendingFriendRequests(const std::string& tag) {
    // The order matters: InitialCheck runs only once a player is known to be logged in, so a call
    // dropped here leaves nothing counted.
    if (!LoggedInPlayer() || !InitialCheck(tag)) return;
    currentPlayerUser->ListFriendRequests(tag);
}

void KV_AsyncMultiplayer::ReplyFriendRequest(const std::shared_ptr<KV_FriendRequest>& request, bool accept,
                                             const std::string& tag) {
    if (!request || !LoggedInPlayer() || request->userName == player->userName) return;
    // A record without id or user name gives no backend request: nothing is counted for it.
    auto backend = KV_FriendRequest::Create(request.get());
    if (!backend) return;
    // With no tag from the caller the request id serves as the tag, which lets a listener match
    // the answer to its request. The reply event itself carries nothing but the tag.
    const std::string sendTag = tag.empty() ? request->id : tag;
    if (!InitialCheck(sendTag)) return;
    currentPlayerUser->FriendRequestReply(*backend, accept, sendTag);
    // The record is marked as soon as the call is handed over, since OnFriendRequestRepliedEvent
    // gets no request to look up. Gift replies differ: their record is marked when the answer
    // arrives.
    request->bAccepted = accept;
    request->bReplied = true;
}

// Takes in one page of friends and, while automatic paging runs, asks for the next one. The page
// is merged before OnSuccess and the event, so listeners already see the new friends.
void KV_AsyncMultiplayer::OnFriendListRetrievedEvent(const std::vector<Kestrune::KSFriend>& friends,
                                                     const std::string& tag) {
    Log("OnFriendListRetrievedEvent  tag " + tag);
    const bool logged = PlayerPresent();
    if (logged) {
        // The list is created on the first answer and given the player's name, which
        // UpdateFriendList later puts into its tags.
        if (!player->friends) {
            player->friends = std::make_shared<KV_Friends>();
            player->friends->userName = player->userName;
        }
        auto& f = *player->friends;
        if (!friends.empty()) {
            for (const auto& one : friends) f.AddFriend(&one);
            // A page shorter than the limit is the last one. With a limit of 10, a page of 10 goes
            // on and a page of 7 stops; if the graph holds exactly 20 friends, the third page is
            // empty and the branch below stops the paging.
            if (f.IsAutoUpdating() && static_cast<int>(friends.size()) < f.AutoLimit()) f.StopAutoUpdate();
        } else if (f.IsAutoUpdating()) {
            f.StopAutoUpdate();
        }
    }
    OnSuccess(friends, tag);
    if (logged) {
        OnGetFriendListSuccessEvent.Raise(player->friends, tag);
        // The next page is requested last, after OnSuccess has dealt with this answer. The state
        // is read again because a listener may have stopped the paging or dropped the list. None
        // keeps the current filter and the startIndex that AddFriend has moved forward.
        if (player->friends && player->friends->IsAutoUpdating())
            player->friends->UpdateFriendList(KV_Friend_Status::None);
    }
}

void KV_AsyncMultiplayer::OnFriendListRetrievalFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnFriendListRetrievalFailedEvent", e, tag, OnGetFriendListFailureEvent);
    // A failed page ends the automatic paging. If the flag stayed set, the next successful friend
    // list answer, even one asked for by hand, would start it again.
    if (PlayerPresent() && player->friends && player->friends->IsAutoUpdating())
        player->friends->StopAutoUpdate();
}

void KV_AsyncMultiplayer::OnFriendRequestSentEvent(std::int64_t found, const std::string& tag) {
    Log("OnFriendRequestSentEvent " + std::to_string(found) + " tag " + tag);
    // The success is reported even when no player is present any more, because the request was
    // counted when it was sent. Only the event depends on a player.
    OnSuccess(found, tag);
    if (PlayerPresent()) OnSendFriendRequestsSuccessEvent.Raise(found, tag);
}

void KV_AsyncMultiplayer::OnFriendRequestSendFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnFriendRequestSendFailedEvent", e, tag, OnSendFriendRequestsFailureEvent);
}

void KV_AsyncMultiplayer::OnFriendRequestsRetrievedEvent(
    const std::vector<Kestrune::KSFriendRequest>& requests, const std::string& tag) {
    Log("OnFriendRequestsRetrievedEvent " + std::to_string(requests.size()) + " tag " + tag);
    // Collects the records this answer added or updated. It stays unset when there was nothing to
    // take in, so listeners get a null pointer then; a list that is present but empty means
    // requests came but none gave a record.
    std::optional<std::vector<std::shared_ptr<KV_FriendRequest>>> touched;
    if (PlayerPresent() && !requests.empty()) {
        if (!player->friendRequests) {
            player->friendRequests = std::make_shared<KV_FriendRequests>();
            player->friendRequests->userName = player->userName;
        }
        auto& list = *player->friendRequests;
        for (const auto& r : requests) {
            // Skips requests the player sent. HasUserName comes first so that the name is read
            // only from a sender that has one.
            if (HasUserName(r.sender) && UserNameOf(r.sender) == player->userName) continue;
            if (!touched) touched.emplace();
            const int index = list.AddFriendRequest(r);
            // A negative index means that no record came of this request, so it must not be used
            // to read the list.
            if (index >= 0) touched->push_back((*list.requestList)[static_cast<std::size_t>(index)]);
        }
    }
    OnSuccess(requests, tag);
    // The second argument points to a local of this method. Listeners must copy the records they
    // want to keep beyond the event.
    if (PlayerPresent())
        OnGetPendingFriendRequestsSuccessEvent.Raise(player->friendRequests, touched ? &*touched : nullptr,
                                                     tag);
}

void KV_AsyncMultiplayer::OnFriendRequestRetrievalFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnFriendRequestRetrievalFailedEvent", e, tag, OnGetPendingFriendRequestsFailureEvent);
}

void KV_AsyncMultiplayer::OnFriendRequestRepliedEvent(const std::string& tag) {
    Log("OnFriendRequestRepliedEvent  tag " + tag);
    // The answer names no request, so only the number of pending replies changes, for example from
    // 3 to 2. This happens before Succeed is given the event, so that listeners find the new
    // number.
    if (PlayerPresent() && player->friendRequests)
        player->friendRequests->SetPendingReplies(player->friendRequests->PendingReplies() - 1);
    Succeed(tag, OnReplyFriendRequestSuccessEvent);
}

void KV_AsyncMultiplayer::OnFriendRequestReplyFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnFriendRequestReplyFailedEvent", e, tag, OnReplyFriendRequestFailureEvent);
}

// The answer does not say which service the token belongs to. The type stored in accessTokenType
// decides which picture is loaded and which event is raised.
void KV_AsyncMultiplayer::OnTokenUpdateSuccessEvent(const std::string& tag) {
    Log("OnTokenUpdateSuccessEvent  tag " + tag);
    OnSuccess({}, tag);
    if (PlayerPresent()) {
        player->LoadPicture(accessTokenType);
        if (accessTokenType == KV_Login_Type::Google)
            OnSetGooglePlusTokenSuccessEvent.Raise(tag);
        else if (accessTokenType == KV_Login_Type::Facebook)
            OnSetFacebookTokenSuccessEvent.Raise(tag);
    }
    // Must stay the last step: both the picture load and the choice of the event above read the
    // type.
    accessTokenType = KV_Login_Type::None;
}

void KV_AsyncMultiplayer::OnTokenUpdateFailedEvent(const Ex& e, const std::string& tag) {
    Log("OnTokenUpdateFailedEvent " + e.Message() + " tag " + tag);
    // The general failure report comes first and does not depend on the type. A type other than
    // Google or Facebook raises no event of its own, and unlike success, failure is told without a
    // player too.
    OnFaliure(e, e.err_code, e.err_str, tag);
    if (accessTokenType == KV_Login_Type::Google)
        OnSetGooglePlusTokenFailureEvent.Raise(e.err_code, e.err_str, tag);
    else if (accessTokenType == KV_Login_Type::Facebook)
        OnSetFacebookTokenFailureEvent.Raise(e.err_code, e.err_str, tag);
}

// ---- gifts ----------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::SendGiftRequests(const std::shared_ptr<KV_GiftData>& giftData,
                                           std::int64_t expirySeconds, const std::string& tag) {
    if (!KV_ServerLayer::IsGiftingEnabled() || !giftData || giftData->customData.empty() || !LoggedInPlayer())
        return;
    // Data of flags alone makes an item without attributes: nothing to ask for, nothing counted.
    auto item = KV_GiftData::Create(giftData.get());
    if (!item || item->attribs.empty()) return;
    // The check comes after the item is known to be usable, as it counts a request that only an
    // answer closes.
    if (!InitialCheck(tag)) return;
    // The backend takes a list of items, but the layer puts exactly one into each request.
    // ReplyGiftRequest likewise examines only the first item.
    auto items = std::make_shared<Kestrune::KSGiftRequest::ItemList>();
    items->push_back(item);
    currentPlayerUser->SendGiftRequest(items, expirySeconds, tag);
}

void KV_AsyncMultiplayer::ReplyGiftRequest(const std::shared_ptr<KV_GiftRequest>& request, bool accept,
                                           const std::string& tag) {
    if (!KV_ServerLayer::IsGiftingEnabled() || !request || !LoggedInPlayer() ||
        request->userName == player->userName)
        return;
    auto backend = KV_GiftRequest::Create(request.get());
    // The tests run from left to right and each one protects the next: the list must have an entry
    // before entry 0 is read, and that entry must exist before its attributes are.
    if (!backend || backend->items->empty() || !(*backend->items)[0] ||
        (*backend->items)[0]->attribs.empty() || backend->request_id.empty() || !backend->sender)
        return;
    const std::string sendTag = tag.empty() ? backend->request_id : tag;
    if (!InitialCheck(sendTag)) return;
    // The record is not marked here. OnGiftRequestRepliedEvent sets its flags once the backend has
    // confirmed the reply.
    currentPlayerUser->GiftRequestReply(backend, backend->items, accept, sendTag);
}

void KV_AsyncMultiplayer::GetPendingGiftRequests(int startIndex, int limit, const std::string& tag) {
    // A limit of 0 or a start index of -1 is dropped silently, with no failure event. InitialCheck
    // stands last so that none of these cases counts a request.
    if (!KV_ServerLayer::IsGiftingEnabled() || limit <= 0 || startIndex < 0 || !LoggedInPlayer() ||
        !InitialCheck(tag))
        return;
    currentPlayerUser->ListGiftRequests(startIndex, limit, Kestrune::SortOrder::SORT_ASC, tag);
}

void KV_AsyncMultiplayer::OnGiftRequestSentEvent(const std::shared_ptr<Kestrune::KSGiftRequest>& request,
                                                 const std::string& tag) {
    Log("OnKSGiftRequestSentEvent Kestrune.KSGiftRequest tag " + tag);
    OnSuccess(request, tag);
    // The record is built for the listeners only and is not added to the player's gift requests,
    // which hold what OnGiftRequestsRetrievedEvent takes in.
    if (PlayerPresent()) OnSendGiftRequestsSuccessEvent.Raise(KV_GiftRequest::Create(request), tag);
}

void KV_AsyncMultiplayer::OnGiftRequestSendFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnGiftRequestSendFailedEvent", e, tag, OnSendGiftRequestsFailureEvent);
}

void KV_AsyncMultiplayer::OnGiftRequestsRetrievedEvent(
    const std::vector<std::shared_ptr<Kestrune::KSGiftRequest>>& requests, const std::string& tag) {
    Log("OnGiftRequestsRetrievedEvent " + std::to_string(requests.size()) + " tag " + tag);
    std::optional<std::vector<std::shared_ptr<KV_GiftRequest>>> touched;
    if (PlayerPresent()) {
        // Unlike the friend requests, the list is created even for an empty answer, because the
        // paging step below works on it.
        if (!player->giftRequests) {
            player->giftRequests = std::make_shared<KV_GiftRequests>();
            player->giftRequests->userName = player->userName;
        }
        auto& list = *player->giftRequests;
        for (const auto& r : requests) {
            if (!r || (HasUserName(r->sender) && UserNameOf(r->sender) == player->userName)) continue;
            if (!touched) touched.emplace();
            const int index = list.AddGiftRequest(r);
            if (index >= 0) touched->push_back((*list.requestList)[static_cast<std::size_t>(index)]);
        }
        // Automatic paging marks its tags with the page size before "|||". For a tag starting
        // "20|||", an answer of 15 requests is the last page and one of 20 leads to the next. A
        // tag without the separator comes from another fetch and leaves the paging alone.
        const auto at = tag.find("|||");
        if (at != std::string::npos && list.IsAutoPooling()) {
            int pageSize = 0;
            // stoi throws when the prefix is no number or too large. The catch keeps that
            // exception inside the handler and counts the page size as 0.
            try {
                pageSize = std::stoi(tag.substr(0, at));
            } catch (...) {
                pageSize = 0;
            }
            if (static_cast<int>(requests.size()) < pageSize)
                list.StopPoolingRequests();
            else
                list.PoolNextRequests();
        }
    }
    OnSuccess(requests, tag);
    if (PlayerPresent())
        OnGetPendingGiftRequestsSuccessEvent.Raise(player->giftRequests, touched ? &*touched : nullptr, tag);
}

void KV_AsyncMultiplayer::OnGiftRequestRetrievalFailedEvent(const Ex& e, const std::string& tag) {
    Log("OnGiftRequestRetrievalFailedEvent " + e.Message() + " tag " + tag);
    // Only a failed page of the automatic paging stops it, which the separator in the tag tells.
    // It is stopped before the failure is reported, so listeners do not find it still running.
    if (tag.find("|||") != std::string::npos && PlayerPresent() && player->giftRequests &&
        player->giftRequests->IsAutoPooling())
        player->giftRequests->StopPoolingRequests();
    OnFaliure(e, e.err_code, e.err_str, tag);
    OnGetPendingGiftRequestsFailureEvent.Raise(e.err_code, e.err_str, tag);
}

void KV_AsyncMultiplayer::OnGiftRequestRepliedEvent(
    const std::shared_ptr<Kestrune::KSGiftRequest>& request, bool accepted,
    const std::shared_ptr<std::vector<std::shared_ptr<Kestrune::KSGiftItem>>>&, const std::string& tag) {
    Log("OnGiftRequestRepliedEvent  tag " + tag);
    // Stays null without a player or a gift list, or when the list does not know the request. The
    // event is still raised in the last case, so its listeners must expect a null record.
    std::shared_ptr<KV_GiftRequest> record;
    if (PlayerPresent() && player->giftRequests) {
        auto& list = *player->giftRequests;
        list.SetPendingReplies(list.PendingReplies() - 1);
        record = list.GetGiftRequest(request);
        if (record) {
            record->bAccepted = accepted;
            record->bReplied = true;
        }
    }
    OnSuccess({}, tag);
    if (PlayerPresent()) OnReplyGiftRequestSuccessEvent.Raise(record, tag);
}

void KV_AsyncMultiplayer::OnGiftRequestReplyFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnGiftRequestReplyFailedEvent", e, tag, OnReplyGiftRequestFailureEvent);
}

// ---- chat -----------------------------------------------------------------------------------------

void KV_AsyncMultiplayer::JoinChatServer(const std::string& tag) {
    if (!KV_ServerLayer::IsChatEnabled() || !LoggedInPlayer() || !InitialCheck(tag)) return;
    Kestrune::KSManager::JoinChat(currentPlayerUser, std::nullopt, tag);
}

void KV_AsyncMultiplayer::SendBroadcastMessage(const std::string& text) {
    // The player is tested before the handler and the handler before its connection. InitialCheck
    // closes the chain, so an empty text or a missing connection counts nothing.
    if (!KV_ServerLayer::IsChatEnabled() || !PlayerPresent() || !chatHandler || !chatHandler->IsConnected() ||
        text.empty() || !InitialCheck("SendBroadcastMessage"))
        return;
    // Capturing the text by reference is sound because Send runs the function before it returns
    // and does not keep it.
    chatHandler->Send("SendBroadcastMessage", [&](KV_ChatHandler& h) { h.PostBroadcastMessage(text); });
}

void KV_AsyncMultiplayer::SendP2PMessage(const std::string& uName, const std::string& text) {
    if (!KV_ServerLayer::IsChatEnabled() || !PlayerPresent() || !chatHandler || !chatHandler->IsConnected() ||
        text.empty() || uName.empty() || uName == player->userName || !InitialCheck("SendP2PMessage"))
        return;
    auto user = KV_ChatHandler::Create(uName);
    // The optional holds a user here: Create returns none only for an empty name, which the test
    // above has ruled out.
    chatHandler->Send("SendP2PMessage", [&](KV_ChatHandler& h) { h.PostP2PMessage(*user, text); });
}

void KV_AsyncMultiplayer::SendGroupMessage(const std::string& sessionId, const std::string& text) {
    if (!KV_ServerLayer::IsChatEnabled() || !PlayerPresent() || !chatHandler || !chatHandler->IsConnected() ||
        text.empty() || sessionId.empty())
        return;
    // A channel the client is not in would refuse the post and leave the counted request open.
    const std::string channel = sessionId.front() == '#' ? sessionId : "#" + sessionId;
    // Asks the handler for its channels directly, as the copy behind ChannelsConnected is
    // refreshed only in OnServerJoined. The name with "#" serves this lookup, so "abc" and "#abc"
    // both find "#abc".
    const auto joined = chatHandler->Channels();
    if (!joined.count(channel)) {
        Log("SendGroupMessage: channel " + channel + " not joined");
        return;
    }
    if (!InitialCheck("SendGroupMessage")) return;
    chatHandler->Send("SendGroupMessage", [&](KV_ChatHandler& h) { h.PostSessMessage(sessionId, text); });
}

void KV_AsyncMultiplayer::OnChatMsgSentSuccess(const std::string& text, const std::string& tag) {
    // Only a line that carries one of the layer's sends closes a counted request; protocol lines do not.
    OnSuccess(text, tag, tag.empty());
    // Raised for protocol lines as well; listeners can tell them by their empty tag.
    OnChatMsgSuccessEvent.Raise(text, tag);
}

void KV_AsyncMultiplayer::OnChatMsgFailed(const Ex& e, const std::string& tag) {
    Log("OnChatMsgFailed " + e.Message() + " tag " + tag);
    OnFaliure(e, e.err_code, e.err_str, tag);
    OnChatMsgFailureEvent.Raise(e.err_code, e.err_str, tag);
}

void KV_AsyncMultiplayer::OnChatJoinSuccessEvent(const Kestrune::ChatConnectionInfo& info,
                                                 const std::string& tag) {
    // The first join builds the handler, whose constructor connects at once. An existing handler
    // is kept, together with its pending sends.
    if (!chatHandler) chatHandler = std::make_unique<KV_ChatHandler>(info);
    OnSuccess(info, tag);
    OnJoinChatServerSuccessEvent.Raise(tag);
}

void KV_AsyncMultiplayer::OnChatJoinFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnChatJoinFailedEvent", e, tag, OnJoinChatServerFailureEvent);
}

}  // namespace KV_Async
