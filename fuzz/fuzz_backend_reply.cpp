// A backend reply as every module reads it: the envelope first, then the module's members.
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "backend/scores/ProfileScoresRequest.h"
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
    auto user = Kestrune::KSUser::Make("device", "fuzz-user");
    auto wallet = std::make_shared<Kestrune::KSWallet>(user);
    user->wallet = wallet;
    auto timer = std::make_shared<Kestrune::Timer>();
    timer->owner = user;
    timer->timer_id = "t1";
    OrderedMap<std::string, std::string> pairs;
    pairs.Set("level", "3");
    OrderedMap<std::string, float> amounts;
    amounts.Set("gold", 5.0f);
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    const std::string text = fuzzsupport::Text(data, size);
    for (const auto& request : Requests()) (void)request->ProcessResponse(text);
    return 0;
}
