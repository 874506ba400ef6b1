// A backend reply as every module reads it: the envelope first, then the module's members.
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "backend/achievements/AchievementRequest.h"
#include "backend/chat/ChatJoinRequest.h"
#include "backend/gifts/GiftRequest.h"
#include "backend/leaderboards/LeaderboardRequest.h"
#include "backend/leagues/LeagueRequest.h"
#include "backend/lobby/LobbyRequest.h"
#include "backend/notifications/NotificationRequest.h"
#include "backend/notifications/PushRequest.h"
#include "backend/scores/ProfileScoresRequest.h"
#include "backend/sessions/SessionRequest.h"
#include "backend/social/SocialRequest.h"
#include "backend/storage/StateRequest.h"
#include "backend/timer/Timer.h"
#include "backend/timer/TimerRequest.h"
#include "backend/users/KSUser.h"
#include "backend/users/LoginRequest.h"
#include "backend/users/ProfileRequest.h"
#include "backend/users/ProfileSearchRequest.h"
#include "backend/wallet/KSWallet.h"
#include "backend/wallet/WalletRequest.h"

namespace M = Kestrune::Internal::Modules;

namespace {

// Fresh records each run: a reply writes into its request's user, wallet or timer.
std::vector<std::shared_ptr<Kestrune::BaseRequest>> Requests() {
    // Nearly all requests of this list share this user, and the list is run in order, so what one
    // reply writes into it is there for the requests after it. The login comes first for the same
    // text that then goes to the logout and the profile requests.
    auto user = Kestrune::KSUser::Make("device", "fuzz-user");
    auto wallet = std::make_shared<Kestrune::KSWallet>(user);
    // The wallet is built from the user and then hung on it, so a request that holds the user and
    // one that holds the wallet reach the same record.
    user->wallet = wallet;
    auto timer = std::make_shared<Kestrune::Timer>();
    // TimerCancelRequest is given the timer and no user, so the owner and the id have to be on the
    // timer before the request is made.
    timer->owner = user;
    timer->timer_id = "t1";
    // Shared by the profile search, the score update and the state update, which all take string
    // pairs.
    OrderedMap<std::string, std::string> pairs;
    pairs.Set("level", "3");
    // Both the debit and the credit use this amount.
    OrderedMap<std::string, float> amounts;
    amounts.Set("gold", 5.0f);
    // The entry point runs the requests in the order they stand here, through their common base
    // type. A request added to this list is fuzzed without any further change.
    return {
        std::make_shared<M::UserProfile::LoginRequest>(user, "fuzz"),
        std::make_shared<M::UserProfile::LogoutRequest>(user, "fuzz"),
        std::make_shared<M::UserProfile::ProfileRequest>(user, "fuzz", true),
        std::make_shared<M::UserProfile::ProfileUpdateRequest>(user, "fuzz"),
        std::make_shared<M::UserProfile::ProfileCreationRequest>(user, "fuzz"),
        std::make_shared<M::UserProfile::ProfileSearchRequest>(pairs, "fuzz"),
        std::make_shared<M::UserProfile::HistoryRequest>(user, 0, 10, Kestrune::SortOrder::SORT_DESC, "fuzz"),
        std::make_shared<M::Scores::ProfileScoreUpdateRequest>(user, pairs, "fuzz"),
        std::make_shared<M::Scores::ProfileScoresRequest>(user, "fuzz"),
        std::make_shared<M::Wallet::ListWalletRequest>(wallet, "fuzz"),
        std::make_shared<M::Wallet::DebitWalletRequest>(wallet, amounts, "fuzz"),
        std::make_shared<M::Wallet::CreditWalletRequest>(wallet, amounts, "fuzz"),
        std::make_shared<M::Storage::FetchStateRequest>(user, "latest", std::nullopt, "fuzz"),
        std::make_shared<M::Storage::UpdateStateRequest>(user, pairs, "latest", "fuzz"),
        std::make_shared<M::Storage::ListStateKeysRequest>(user, "latest", "fuzz"),
        std::make_shared<M::Timer::CurrentTimeRequest>("fuzz"),
        std::make_shared<M::Timer::TimerAddRequest>(user, 60, Kestrune::TimerType::TIMER_ONE_SHOT, "fuzz"),
        std::make_shared<M::Timer::TimerCancelRequest>(timer, "fuzz"),
    };
}

// Builds a second set of records with its own user, so nothing that replies wrote into the records
// of Requests carries over. The records outlive this function through the shared pointers the
// requests hold.
std::vector<std::shared_ptr<Kestrune::BaseRequest>> MoreRequests() {
    auto user = Kestrune::KSUser::Make("username", "fuzz-user");
    auto oppn = Kestrune::KSUser::Make("username", "fuzz-oppn");
    auto session = std::make_shared<Kestrune::KSSession>("s1", user);
    // Both players are put into the session, one to play and one waiting, so the join, turn,
    // challenge reply and close requests work on a session that already has members.
    session->AddMemberWithScores(user, "play");
    session->AddMemberWithScores(oppn, "waiting");
    // Filed under the same id the session was made with. BulkCloseSessionsRequest below names
    // "s1", which the user holds, and "s2", which is not added here, so a known and an unknown id
    // are both covered.
    user->active_sessions.Set("s1", session);
    auto gift = std::make_shared<Kestrune::KSGiftRequest>();
    // GiftReplyRequest answers this gift, so it needs an id before the request is built.
    gift->request_id = "g1";
    // This is the count-and-value constructor: a list of one entry, the opponent.
    auto users = std::make_shared<std::vector<std::shared_ptr<Kestrune::KSUser>>>(1, oppn);
    using Kestrune::LobbyFilter;
    // A board is asked for either by type or by id. The global request gets the typed query and
    // the user's request the named one, so both forms meet every input.
    M::Leaderboards::BoardQuery typed{Kestrune::LBType::RP, 0, 10, std::nullopt};
    M::Leaderboards::BoardQuery named{std::nullopt, 0, 10, std::string("b1")};
    // Some arguments are left null or without a value on purpose of coverage, such as those of
    // SwitchTurnRequest, NewGiftRequest and ChatJoinRequest, so their reply handling also runs for
    // requests that carry less.
    return {
        std::make_shared<M::Sessions::NewSessionRequest>(user, OrderedMap<std::string, std::string>{}, true,
                                                         true, std::nullopt, "fuzz"),
        std::make_shared<M::Sessions::UpdateSessionAttribsRequest>(
            session, user, OrderedMap<std::string, std::string>{}, false, "fuzz"),
        std::make_shared<M::Sessions::SessionJoinRequest>(user, session, "fuzz"),
        std::make_shared<M::Sessions::UserActionRequest>(user, session, "a",
                                                         OrderedMap<std::string, std::string>{}, std::nullopt,
                                                         std::nullopt, true, true, "fuzz"),
        std::make_shared<M::Sessions::SwitchTurnRequest>(user, nullptr, session, "fuzz"),
        std::make_shared<M::Sessions::NewChallengeRequest>(
            user, oppn, 1.0, OrderedMap<std::string, std::string>{}, true, "fuzz"),
        std::make_shared<M::Sessions::ReplyChallengeRequest>(
            session, user, oppn, 1.0, OrderedMap<std::string, std::string>{}, true, "fuzz"),
        std::make_shared<M::Sessions::NewCompletedSessionRequest>(
            user, oppn, 1, 2, "win", "", false, OrderedMap<std::string, std::string>{}, true, "fuzz"),
        std::make_shared<M::Sessions::CloseSessionRequest>(user, session, "fuzz"),
        std::make_shared<M::Sessions::BulkCloseSessionsRequest>(std::vector<std::string>{"s1", "s2"}, user,
                                                                "fuzz"),
        std::make_shared<M::Lobby::OppnSearchRequest>(user, LobbyFilter::LEVEL, 3.0f, 0, 10, "fuzz"),
        std::make_shared<M::Lobby::RandomOppnSearchRequest>(user, LobbyFilter::RP, 3.0f, 5.0f, 5, false,
                                                            false, OrderedMap<std::string, std::string>{},
                                                            "fuzz"),
        std::make_shared<M::Leagues::RunningLeaguesRequest>(user, "fuzz"),
        std::make_shared<M::Leagues::LeagueDetailsRequest>("l1", "fuzz"),
        std::make_shared<M::Leaderboards::GlobalLBRequest>(typed, "fuzz"),
        std::make_shared<M::Leaderboards::UserLBRequest>(user, named, "fuzz"),
        std::make_shared<M::Leaderboards::UserLBEntryRequest>(user, "b1", "fuzz"),
        std::make_shared<M::Leaderboards::UserLBNearbyEntriesRequest>(user, "b1", 10, 5, -1, -1, "fuzz"),
        std::make_shared<M::Notifications::NotificationRequest>(user, 50, "fuzz"),
        std::make_shared<M::Notifications::RegisterDeviceRequest>(user, "android", "token", "fuzz"),
        std::make_shared<M::Social::SocialGraphRequest>(user, Kestrune::SocialFilterMode::ALL, 0, 10, "fuzz"),
        std::make_shared<M::Social::ListFriendRequests>(user, "fuzz"),
        std::make_shared<M::Social::AddFriendRequest>(
            user, std::vector<std::shared_ptr<Kestrune::KSUser>>{oppn}, "fuzz"),
        std::make_shared<M::Gifts::NewGiftRequest>(user, nullptr, 60, "fuzz"),
        std::make_shared<M::Gifts::ListGiftsRequest>(user, 0, 10, Kestrune::SortOrder::SORT_ASC, "fuzz"),
        std::make_shared<M::Gifts::GiftReplyRequest>(user, gift, true, nullptr, "fuzz"),
        std::make_shared<M::Gifts::SendGiftsRequest>(user, nullptr, users, "fuzz"),
        std::make_shared<M::Achievements::AllAchievementsRequest>("fuzz"),
        std::make_shared<M::Achievements::UserAchievementsRequest>(user, "fuzz"),
        std::make_shared<M::Chat::ChatJoinRequest>(user, std::nullopt, "fuzz"),
    };
}

}  // namespace

// Gives one input to every request of both lists, 18 and then 30, so a single input is read 48
// times. A reply that suits one module is thereby also tried on all the others, which have to turn
// it down without crashing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Comes before any request is built, so that nothing logs or touches a data folder before both
    // are redirected. Calls after the first cost next to nothing.
    fuzzsupport::Setup();
    // Copied by length, so zero bytes inside the input are kept, and all requests read the same
    // text.
    const std::string text = fuzzsupport::Text(data, size);
    // The result is dropped because a refused reply is a normal outcome for random input. What
    // ends a run is a crash, a sanitizer report or an exception, since none is caught here. The
    // records are made anew for each input, so an input that fails does so again when replayed
    // alone.
    for (const auto& request : Requests()) (void)request->ProcessResponse(text);
    // The first list and its records are already released at this point, as the temporary vector
    // lives only as long as its loop.
    for (const auto& request : MoreRequests()) (void)request->ProcessResponse(text);
    return 0;
}
