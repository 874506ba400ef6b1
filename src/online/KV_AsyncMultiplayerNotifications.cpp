// The online layer's notification polling, polled-message handling, push registration and posting.
#include <variant>

#include "backend/KSException.h"
#include "backend/KSManager.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/leagues/KSLeague.h"
#include "backend/notifications/KSNotificationMessage.h"
#include "backend/social/KSFriendRequest.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_FriendRequests.h"
#include "online/KV_GiftRequests.h"
#include "online/KV_Gifts.h"
#include "online/KV_Player.h"
#include "online/KV_ServerLayer.h"
#include "pvp/KV_League.h"
#include "pvp/KV_Session.h"
#include "pvp/KV_Sessions.h"

namespace KV_Async {

namespace {
/// The kind's name as the batch's log lines write it; its number for a value outside the list.
std::string MsgTypeName(Kestrune::KSMsgType type) {
    using T = Kestrune::KSMsgType;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind; at run time an unlisted value such as 99 falls through to the number below.
    switch (type) {
        case T::MSG_TYPE_NONE:
            return "MSG_TYPE_NONE";
        case T::MSG_TYPE_SESSION_CLOSED:
            return "MSG_TYPE_SESSION_CLOSED";
        case T::MSG_TYPE_USER_JOINED_SESSION:
            return "MSG_TYPE_USER_JOINED_SESSION";
        case T::MSG_TYPE_USER_LEFT_SESSION:
            return "MSG_TYPE_USER_LEFT_SESSION";
        case T::MSG_TYPE_USER_ACTION:
            return "MSG_TYPE_USER_ACTION";
        case T::MSG_TYPE_NEW_CHALLENGE:
            return "MSG_TYPE_NEW_CHALLENGE";
        case T::MSG_TYPE_CHALLENGE_REPLY:
            return "MSG_TYPE_CHALLENGE_REPLY";
        case T::MSG_TYPE_NEW_COMPLETED_SESSION:
            return "MSG_TYPE_NEW_COMPLETED_SESSION";
        case T::MSG_TYPE_TIMER_COMPLETED:
            return "MSG_TYPE_TIMER_COMPLETED";
        case T::MSG_TYPE_TIMER_CANCELLED:
            return "MSG_TYPE_TIMER_CANCELLED";
        case T::MSG_TYPE_ACHIEVEMENT_COMPLETED:
            return "MSG_TYPE_ACHIEVEMENT_COMPLETED";
        case T::MSG_TYPE_LEAGUE_COMPLETED:
            return "MSG_TYPE_LEAGUE_COMPLETED";
        case T::MSG_TYPE_LEAGUE_UPCOMING:
            return "MSG_TYPE_LEAGUE_UPCOMING";
        case T::MSG_TYPE_LEAGUE_STARTED:
            return "MSG_TYPE_LEAGUE_STARTED";
        case T::MSG_TYPE_FRIEND_REQUEST:
            return "MSG_TYPE_FRIEND_REQUEST";
        case T::MSG_TYPE_GIFT_REQUEST_RECEIVED:
            return "MSG_TYPE_GIFT_REQUEST_RECEIVED";
        case T::MSG_TYPE_GIFT_RECEIVED:
            return "MSG_TYPE_GIFT_RECEIVED";
        case T::MSG_TYPE_TEST:
            return "MSG_TYPE_TEST";
    }
    return std::to_string(static_cast<int>(type));
}
// Works like MsgTypeName, for the kind of payload a message carries.
std::string DataTypeName(Kestrune::KSNotificationMessage::DataType type) {
    using D = Kestrune::KSNotificationMessage::DataType;
    switch (type) {
        case D::NONE:
            return "NONE";
        case D::SESSION:
            return "SESSION";
        case D::HISTORY_RECORD:
            return "HISTORY_RECORD";
        case D::LEAGUE:
            return "LEAGUE";
        case D::FRIEND_REQUEST:
            return "FRIEND_REQUEST";
        case D::GIFT_REQUEST:
            return "GIFT_REQUEST";
    }
    return std::to_string(static_cast<int>(type));
}
}  // namespace

void KV_AsyncMultiplayer::StartPollingNotifications(int pollInterval, const std::string& tag) {
    if (!LoggedInPlayer()) return;
    // Zero or a negative interval leaves the manager's current one in place.
    if (pollInterval > 0)
        if (auto* m = Kestrune::KSManager::instance()) m->notification_poll_interval = pollInterval;
    // PollNotificationsOnce refuses to run until this is set, so a single poll needs an earlier
    // StartPollingNotifications.
    bPollNotificationsActive = true;
    // The flag is false here and true in PollNotificationsOnce. This path doesn't go through
    // InitialCheck, which matters when the reply is closed.
    Kestrune::KSManager::StartNotificationLoop(currentPlayerUser, false, tag);
}

void KV_AsyncMultiplayer::StopPollingNotifications() {
    if (!LoggedInPlayer()) return;
    // Clearing this as well lets a single poll start again after the next
    // StartPollingNotifications, even if no reply to the last one came.
    bPollInProgress = false;
    bPollNotificationsActive = false;
    Kestrune::KSManager::StopNotificationLoop();
}

void KV_AsyncMultiplayer::PollNotificationsOnce(const std::string& tag) {
    // InitialCheck comes last, so a call refused for any other reason never reaches it.
    if (bPollInProgress || !bPollNotificationsActive || !LoggedInPlayer() || !InitialCheck(tag)) return;
    // Set before the request goes out; further single polls are refused until a reply, a failure
    // or StopPollingNotifications clears it.
    bPollInProgress = true;
    Kestrune::KSManager::StartNotificationLoop(currentPlayerUser, true, tag);
}

void KV_AsyncMultiplayer::OnNotificationMsgsReceivedEvent(
    const std::vector<std::shared_ptr<Kestrune::KSNotificationMessage>>& msgs, const std::string& tag) {
    using T = Kestrune::KSMsgType;
    Log("OnNotificationMsgsReceivedEvent tag " + tag);
    // Keeps one batch from sending more than one running-league request, whichever of the three
    // places below wants it first.
    bool askedRunning = false;
    if (!msgs.empty()) {
        // These members describe the latest batch that held messages; an empty batch leaves them
        // as they were.
        sessionIndexes.clear();
        leagueStartedIds.clear();
        leagueCompletedIds.clear();
        leagueUpcomingIds.clear();
        friendRequestIds.clear();
        giftRequestIds.clear();
        giftIds.clear();
        for (const auto& msg : msgs) {
            if (!msg) continue;
            Log("msg.type " + MsgTypeName(msg->type));
            if (msg->data_type() != Kestrune::KSNotificationMessage::DataType::NONE)
                Log("msg.data_type " + DataTypeName(msg->data_type()));
            const int kind = static_cast<int>(msg->type);
            // The gate to the switch below: a kind handled there is reached only if its number
            // passes here, so a new case needs this test widened too. Kind 12 goes on; kind 5
            // stops.
            const bool acting = kind == 7 || (kind >= 11 && kind <= 16);
            if (!acting) {
                // The name was logged above already; this adds the number for a few listed kinds
                // and for values outside 1 to 17. Kind 20 is logged and skipped, kind 5 is skipped
                // without this line.
                if (kind == 2 || kind == 3 || kind == 4 || kind == 10 || kind < 1 || kind > 17)
                    Log("KSMsgType " + std::to_string(kind));
                continue;
            }
            // A message is acted on only if it names the current player as receiver and that
            // receiver has a user name. The player is tested for each message, before the
            // reference below is taken.
            if (!PlayerPresent() || UserNameOf(msg->receiver) != player->userName ||
                !HasUserName(msg->receiver))
                continue;
            auto& p = *player;
            switch (msg->type) {
                case T::MSG_TYPE_NEW_COMPLETED_SESSION: {
                    auto* record = std::get_if<std::shared_ptr<Kestrune::KSHistoryRecord>>(&msg->data);
                    // Two tests: get_if gives null when the payload is of another type, and the
                    // shared pointer inside may itself be null.
                    if (!record || !*record) break;
                    Log("record.sess_id " + (*record)->sess_id);
                    Log("record.league_id " + (*record)->league_id);
                    if (!p.sessions) p.sessions = std::make_shared<KV_Sessions>();
                    // A session the player already has is dropped, so a repeated message neither
                    // adds it twice nor reports it again.
                    if (p.sessions->GetSession((*record)->sess_id)) break;
                    const int index = p.sessions->AddSession(record->get(), 0);
                    if (index < 0) break;
                    // Sessions are remembered by index, while the other batch lists keep the
                    // records themselves.
                    sessionIndexes.push_back(index);
                    auto session = (*p.sessions->sessionList)[static_cast<std::size_t>(index)];
                    // Reached only for a newly added session, so a repeated message doesn't load
                    // the picture again.
                    session->LoadOppnPicture();
                    Log(session->ToJson());
                    break;
                }
                case T::MSG_TYPE_LEAGUE_COMPLETED:
                case T::MSG_TYPE_LEAGUE_UPCOMING:
                case T::MSG_TYPE_LEAGUE_STARTED: {
                    auto* league = std::get_if<Kestrune::KSLeague>(&msg->data);
                    // Leagues are held in the message by value, so one test is enough here, unlike
                    // for history records and gift requests.
                    if (!league) break;
                    if (!p.leagues) p.leagues = std::make_shared<KV_Leagues>();
                    // Status and target list are picked by the same two comparisons and must stay
                    // in step. In both, the last branch takes whatever is left, so another league
                    // kind added to these cases would count as Started.
                    const auto status = msg->type == T::MSG_TYPE_LEAGUE_COMPLETED ? KV_LeagueStatus::Completed
                                        : msg->type == T::MSG_TYPE_LEAGUE_UPCOMING ? KV_LeagueStatus::UpComing
                                                                                   : KV_LeagueStatus::Started;
                    auto& ids = msg->type == T::MSG_TYPE_LEAGUE_COMPLETED  ? leagueCompletedIds
                                : msg->type == T::MSG_TYPE_LEAGUE_UPCOMING ? leagueUpcomingIds
                                                                           : leagueStartedIds;
                    const int index = p.leagues->AddLeague(*league, status);
                    // A negative index means the league wasn't taken, and it then appears in no
                    // event.
                    if (index >= 0) ids.push_back((*p.leagues->leagueList)[static_cast<std::size_t>(index)]);
                    break;
                }
                case T::MSG_TYPE_FRIEND_REQUEST: {
                    auto* request = std::get_if<Kestrune::KSFriendRequest>(&msg->data);
                    if (!request) break;
                    if (!p.friendRequests) p.friendRequests = std::make_shared<KV_FriendRequests>();
                    // The player's own requests are dropped. A sender without a user name can't be
                    // matched to the player and passes.
                    if (HasUserName(request->sender) && UserNameOf(request->sender) == p.userName) break;
                    const int index = p.friendRequests->AddFriendRequest(*request);
                    if (index >= 0)
                        friendRequestIds.push_back(
                            (*p.friendRequests->requestList)[static_cast<std::size_t>(index)]);
                    break;
                }
                case T::MSG_TYPE_GIFT_REQUEST_RECEIVED:
                case T::MSG_TYPE_GIFT_RECEIVED: {
                    auto* request = std::get_if<std::shared_ptr<Kestrune::KSGiftRequest>>(&msg->data);
                    if (!request || !*request) break;
                    // Both gift kinds carry the same payload type; the message kind decides which
                    // store, direction and batch list apply.
                    const bool received = msg->type == T::MSG_TYPE_GIFT_RECEIVED;
                    // Only the store that is needed is created, but before the sender and
                    // direction tests, so it can exist and still be empty.
                    if (received && !p.gifts) p.gifts = std::make_shared<KV_Gifts>();
                    if (!received && !p.giftRequests) p.giftRequests = std::make_shared<KV_GiftRequests>();
                    const auto& sender = (*request)->sender;
                    if (HasUserName(sender) && UserNameOf(sender) == p.userName) break;
                    const auto wanted = received ? Kestrune::KSGiftRequestDirection::GIFT_REPLY
                                                 : Kestrune::KSGiftRequestDirection::GIFT_REQUEST;
                    // The payload's direction has to agree with the message kind; a request sent
                    // under the received-gift kind, or the reverse, is ignored.
                    if ((*request)->dir != wanted) break;
                    if (received) {
                        const int index = p.gifts->AddGift(*request);
                        if (index >= 0)
                            giftIds.push_back((*p.gifts->giftList)[static_cast<std::size_t>(index)]);
                    } else {
                        const int index = p.giftRequests->AddGiftRequest(*request);
                        if (index >= 0)
                            giftRequestIds.push_back(
                                (*p.giftRequests->requestList)[static_cast<std::size_t>(index)]);
                    }
                    break;
                }
                default:
                    break;
            }
        }
        // Events are raised after the whole batch is read, once per kind and not per message:
        // three new friend requests give one event with three records.
        if (PlayerPresent()) {
            auto& p = *player;
            // A non-empty list implies that p.sessions exists, since an index is stored only after
            // the session went into it. The same holds for the other stores below.
            if (!sessionIndexes.empty()) {
                // Run before the event, so listeners get sessions on which this pass has already
                // been made.
                p.sessions->CheckForRevengeTaken();
                OnGetSessionsSuccessEvent.Raise(p.sessions, p.sessions->RecentSessions(), tag);
            }
            if (!leagueStartedIds.empty()) {
                OnLeaguesStartedEvent.Raise(p.leagues, leagueStartedIds, tag);
                // The service is asked again after a league starts, because only its replies set
                // bIsEligible and the type id on the player's leagues.
                if (KV_ServerLayer::IsUsingRunningLeagues_KV()) {
                    GetRunningLeagues_KV();
                    askedRunning = true;
                }
            }
            if (!leagueCompletedIds.empty()) {
                OnLeaguesCompletedEvent.Raise(p.leagues, leagueCompletedIds, tag);
                // A batch with both a started and a completed league sends one request: the
                // started branch has set askedRunning, so this one is passed over.
                if (KV_ServerLayer::IsUsingRunningLeagues_KV() && !askedRunning) {
                    GetRunningLeagues_KV();
                    askedRunning = true;
                }
                // Doesn't depend on the service switch; the completed leagues are already in the
                // player's list with their new status, which is what the check looks for.
                CheckForLeagueRewards(nullptr, false);
            }
            if (!leagueUpcomingIds.empty()) OnLeaguesUpcomingEvent.Raise(p.leagues, leagueUpcomingIds, tag);
            // The first argument is the player's full store, the second points to the records from
            // this batch alone.
            if (!friendRequestIds.empty())
                OnGetPendingFriendRequestsSuccessEvent.Raise(p.friendRequests, &friendRequestIds, tag);
            if (!giftRequestIds.empty())
                OnGetPendingGiftRequestsSuccessEvent.Raise(p.giftRequests, &giftRequestIds, tag);
        }
    }
    // The last argument is false for a single poll, which went through InitialCheck, and true for
    // a batch of the running loop, which didn't. The flag may therefore be cleared only after this
    // call.
    OnSuccess(msgs, tag, !bPollInProgress);
    bPollInProgress = false;
    // True for the first successful poll with a player present, even one without messages;
    // failures leave the flag unset, so the event still comes with a later success.
    if (PlayerPresent() && !bNotificationPollCalledOnce) {
        bNotificationPollCalledOnce = true;
        OnNotificationPollCalledOnce.Raise();
        // Asks for the running leagues once at the start, unless this same batch has already done
        // so.
        if (KV_ServerLayer::IsUsingRunningLeagues_KV() && !askedRunning) GetRunningLeagues_KV();
    }
}

void KV_AsyncMultiplayer::OnNotificationReqFailedEvent(const Ex& e, const std::string& tag) {
    Log("OnNotificationReqFailedEvent " + e.Message() + " tag " + tag);
    // Uses the flag as the success path does, so it too must be read before it is cleared. No
    // event is raised, and bPollNotificationsActive stays set.
    OnFaliure(e, e.err_code, e.err_str, tag, !bPollInProgress);
    bPollInProgress = false;
}

void KV_AsyncMultiplayer::RegisterDeviceToken(const std::string& deviceToken, const std::string& tag) {
    // An empty token never reaches the backend; the call returns before InitialCheck.
    if (deviceToken.empty() || !IsLoginCreated() || !currentPlayerUser) return;
    // The push token is an identifier of the device: it is neither logged nor used as a tag.
    const std::string sendTag = tag.empty() ? "RegisterDeviceToken" : tag;
    if (!InitialCheck(sendTag)) return;
    Log("RegisterDeviceToken");
    Kestrune::KSManager::RegisterDeviceForPushNotifications(currentPlayerUser, deviceToken, sendTag);
}

void KV_AsyncMultiplayer::UnRegisterDeviceToken(const std::string& tag) {
    if (!IsLoginCreated() || !currentPlayerUser || !InitialCheck(tag)) return;
    Kestrune::KSManager::UnregisterDeviceFromPushNotifications(currentPlayerUser, tag);
}

void KV_AsyncMultiplayer::OnDeviceRegistrationSucceededEvent(const std::string& tag) {
    Log("OnDeviceRegistrationSucceededEvent tag " + tag);
    Succeed(tag, OnRegisterDeviceTokenSuccessEvent);
}

void KV_AsyncMultiplayer::OnDeviceRegistrationFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnDeviceRegistrationFailedEvent", e, tag, OnRegisterDeviceTokenFailureEvent);
}

// Registering and unregistering have separate events, so a listener can tell them apart without
// reading the tag.
void KV_AsyncMultiplayer::OnDeviceUnregistrationSucceededEvent(const std::string& tag) {
    Log("OnDeviceUnregistrationSucceededEvent tag " + tag);
    Succeed(tag, OnUnRegisterDeviceTokenSuccessEvent);
}

void KV_AsyncMultiplayer::OnDeviceUnregistrationFailedEvent(const Ex& e, const std::string& tag) {
    Fail("OnDeviceUnregistrationFailedEvent", e, tag, OnUnRegisterDeviceTokenFailureEvent);
}

void KV_AsyncMultiplayer::PostNotification(const std::string& uName, const std::string& msg, int config,
                                           bool bPushOnly,
                                           const OrderedMap<std::string, std::string>& customData,
                                           const std::string& tag) {
    if (!IsLoginCreated() || uName.empty() || msg.empty()) return;
    auto receiver = GetUser(KV_Login_Type::UserName, uName);
    // An unknown receiver ends the call before InitialCheck, so no request is opened and no
    // failure event follows.
    if (!receiver || !InitialCheck(tag)) return;
    // Push-only is passed on only together with a config other than -1: bPushOnly with config 3
    // sends true, with config -1 it sends false.
    Kestrune::KSManager::PostNotification(receiver, msg, customData, std::nullopt, std::nullopt, config,
                                          bPushOnly && config != -1, tag);
}

void KV_AsyncMultiplayer::OnPostNotificationSuccess(const std::string& tag) {
    // There is no payload to report; the request is closed first, and listeners then get just the
    // tag.
    OnSuccess({}, tag);
    OnPostNotificationSuccessEvent.Raise(tag);
}

void KV_AsyncMultiplayer::OnPostNotificationFailed(const Ex& e, const std::string& tag) {
    Fail("OnPostNotificationFailed", e, tag, OnPostNotificationFailureEvent);
}

}  // namespace KV_Async
