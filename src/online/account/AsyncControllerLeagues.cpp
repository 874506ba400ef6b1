// The account controller's leagues: the current league, the reward box, the victory points of global
// events and the global leaderboard around the player.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/WallClock.h"
#include "engine/platform/PlayerPrefs.h"
#include "online/KV_Player.h"
#include "online/KV_Text.h"
#include "online/account/AsyncController.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"
#include "pvp/LeagueReward.h"
#include "pvp/PVPLeagueData.h"
#include "pvp/PVPRewardDelivery.h"

namespace {
using Log = KVUtils::Diagnostics::Debug;
using KV_Async::KV_League;
}  // namespace

void AsyncController::RunningLeagues_KV() {
    if (auto* layer = Layer::Instance()) layer->GetRunningLeagues_KV("");
}

// Once OnRunningLeagueEventSuccess has stored league data, later calls ask for nothing. Until that
// answer arrives, each call sends another request.
void AsyncController::RunningLeaguesOnceShown() {
    if (!currentleaguedata && IsPlayerCanSeeLeague()) RunningLeagues_KV();
}

// Writes the same "hp" score that SendGlobalEventVP fills, so the points of the last global event
// go back to zero. Without a signed-in user the reset is dropped, not queued.
void AsyncController::ResetLeagueVP() {
    auto* layer = Layer::Instance();
    if (!layer || !layer->IsUserLoggedIn()) return;
    OrderedMap<std::string, std::string> scores;
    scores.Set("hp", "0");
    layer->UpdateProfileScores(m_Username, scores);
}

bool AsyncController::IsGlobalEvent(const KV_League* league) {
    return PVPLeagueData::IsGlobalEvent(league);
}

// The match is by league id. Entries without reward data or without a league are passed over, so
// they neither match nor block a later reward.
bool AsyncController::CheckRewardAddedTORewardBox(const std::string& leagueId) const {
    if (!rewardBoxList) return false;
    return std::any_of(rewardBoxList->begin(), rewardBoxList->end(), [&](const auto& r) {
        return r && r->rewardData && r->rewardData->league && r->rewardData->league->id == leagueId;
    });
}

void AsyncController::ProcessReward(const std::shared_ptr<KV_Async::KV_LeagueRewardData>& data) {
    if (!data || !data->you || !data->you->DidPlayed()) return;
    data->bIsRewarded = true;
    PVPLeagueData league(data->league);
    // The rank is held between 0 and one billion before it is narrowed, so a larger 64-bit rank
    // cannot wrap into a negative int.
    const auto rank = static_cast<int>(std::clamp<std::int64_t>(data->you->rank, 0, 1'000'000'000));
    const auto* items = league.GetUserRewardItem(rank);
    if (!items || items->empty()) return;
    using namespace std::chrono;
    const std::int64_t now = duration_cast<seconds>(engine::WallClock::UtcNow().time_since_epoch()).count();
    const std::int64_t end = data->league ? data->league->endTimeStamp : 0;
    // The days are turned into seconds and added to the league's end. With an end of 1000000 and 2
    // days the limit is 1172800: at that second the difference is 0 and the reward has expired,
    // one second earlier it is 1 and still counts.
    if (end + static_cast<std::int64_t>(league.GetRewardExpiryTimeInDays()) * 86400 - now < 1)
        Log::Log("Reward Expired");
    else
        Log::Log("Got Reward for rank " + std::to_string(rank) + " in league " +
                 (data->league ? data->league->id : std::string()));
}

void AsyncController::GetTopNearleaderboard(int count, int higher, int lower) {
    layerCalls.GetNearByGameScores(Global_Leaderboard_ID(), count, higher, lower, GLOBAL_TOP_NEAR_LIST);
}

void AsyncController::OnRunningLeagueEventSuccess(const std::shared_ptr<KV_Async::KV_Leagues>& leagues,
                                                  const LeagueList& added, const std::string&) {
    const bool canSee = IsPlayerCanSeeLeague();
    Log::Log(std::string("IS PLAYER CAN SEE LEAGUE:") + (canSee ? "True" : "False"));
    if (!canSee) return;
    Log::Log("OnRunningLeagueEventSuccess" + std::to_string(leagues ? leagues->count : 0));
    auto* layer = Layer::Instance();
    auto player = layer ? layer->CurrentPlayer() : nullptr;
    // Looks for a league the player already belongs to, by league type and then by id. The loop
    // does not stop at a match, so with several the last one in the list becomes the current
    // league, replacing any held before.
    if (player && player->existingLeagues && !player->existingLeagues->empty())
        for (const auto& league : added) {
            if (!league) continue;
            auto it = player->existingLeagues->find(league->type_id);
            // A cross-platform membership is stored with "|||" after the id.
            if (it != player->existingLeagues->end() &&
                KV_Async::KV_Text::ReplaceAll(it->second, KV_Async::KV_Player::CrossPlatformPostFix, "") ==
                    league->id)
                currentleaguedata = std::make_shared<PVPLeagueData>(league);
        }
    // Reached with nothing held when no membership matched and no earlier answer left data. This
    // is treated as a new league: the milestone marks go back to 0 and are saved before the
    // listener hears of it. A null list gives empty league data, not a null pointer.
    if (!currentleaguedata) {
        currentleaguedata = std::make_shared<PVPLeagueData>(
            leagues && leagues->leagueList ? *leagues->leagueList : LeagueList{});
        engine::PlayerPrefs::SetInt(PVPLeagueData::GIVENMILESTONEREWARDVP, 0);
        engine::PlayerPrefs::SetInt(PVPLeagueData::GIVENMILESTONEREWARDVPindex, 0);
        engine::PlayerPrefs::Save();
        PVPRewardDelivery::isnewleagustartshowed = true;
        // The callback is copied first, so it may replace or clear newLeaguestarted while it runs.
        // It stays registered for the next new league.
        if (auto cb = newLeaguestarted) cb();
    }
    if (layer) layer->SelectLeague(currentleaguedata->currentSelectedleague);
    // A one-time callback: the member is emptied before the call, so a callback that registers a
    // new one from inside does not have it wiped afterwards.
    if (auto cb = std::exchange(OnGotrunningLeague, nullptr)) cb();
}

void AsyncController::OnGetRunningLeaguesFailureEvent(int, const std::string&, const std::string&) {
    Log::Log("OnGetRunningLeaguesFailureEvent");
}

// A league that has just started takes the same path as the running list, so it can match a
// membership or count as a new league in the same way.
void AsyncController::OnLeaguesStartedEventSucess(const std::shared_ptr<KV_Async::KV_Leagues>& leagues,
                                                  const LeagueList& added, const std::string& tag) {
    Log::Log("OnLeaguesStartedEventSucess");
    OnRunningLeagueEventSuccess(leagues, added, tag);
}

void AsyncController::OnUpcomingLeagueEventSuccess(const std::shared_ptr<KV_Async::KV_Leagues>&,
                                                   const LeagueList&, const std::string&) {
    Log::Log("OnUpcomingLeagueEventSuccess");
}

void AsyncController::OnGetFutureLeaguesEventSuccess(const std::shared_ptr<KV_Async::KV_Leagues>&,
                                                     const LeagueList&, const std::string&) {
    Log::Log("OnGetFutureLeaguesEventSuccess");
}

void AsyncController::OnGetFutureLeaguesEventFailed(int, const std::string&, const std::string&) {
    Log::Log("OnGetFutureLeaguesEventFailed");
}

// No value and 0 mean different things to the callers. No value, for a missing board or player
// entry, sends nothing; 0, for an entry that was not played, is sent. Just the first leaderboard
// is read, and a score of 12.9 counts as 12.
std::optional<int> AsyncController::GlobalEventVP(const KV_League& league) {
    if (!league.leaderboardConfigs || league.leaderboardConfigs->empty()) return std::nullopt;
    const auto& board = league.leaderboardConfigs->front();
    if (!board) return std::nullopt;
    const auto& you = board->you;
    if (!you) return std::nullopt;
    return you->DidPlayed() ? static_cast<int>(std::trunc(you->score)) : 0;
}

void AsyncController::LeagueCompetedEventSuccess(const std::shared_ptr<KV_Async::KV_Leagues>&,
                                                 const LeagueList& list, const std::string&) {
    Log::Log("LeagueCompetedEventSuccess");
    // Every completed global event in the list sends its points to the one "hp" score, in list
    // order, so the order matters when several finish together.
    for (const auto& league : list) {
        if (!league) continue;
        Log::Log("LeagueCompetedEventSuccess---------->" + league->id);
        if (!league->customConfigs || league->customConfigs->empty() ||
            league->Status() != LeagueStatus::Completed || !IsGlobalEvent(league.get()))
            continue;
        if (auto vp = GlobalEventVP(*league)) SendGlobalEventVP(*vp);
    }
}

void AsyncController::LeagueStatusChangedEvent(KV_League* league, LeagueStatus, LeagueStatus now,
                                               const std::string&) {
    Log::Log("LeagueStatusChangedEvent" + (league ? league->id : std::string()));
    if (!currentleaguedata || !league || now != LeagueStatus::Completed) return;
    const auto& current = currentleaguedata->currentSelectedleague;
    // Compared by id, because the league in the event need not be the same object as the selected
    // one.
    if (!current || current->id != league->id) return;
    if (IsGlobalEvent(league))
        if (auto vp = GlobalEventVP(*league)) SendGlobalEventVP(*vp);
    // Runs for each completed current league, global event or not, so the next league starts its
    // milestones from the first.
    engine::PlayerPrefs::SetInt(PVPLeagueData::GIVENMILESTONEREWARDVPindex, 0);
    engine::PlayerPrefs::Save();
}

void AsyncController::OnCanProcessLeagueRewards(
    const std::vector<std::shared_ptr<KV_Async::KV_LeagueRewardData>>& rewards) {
    if (!rewardBoxList) rewardBoxList = std::make_shared<std::vector<std::shared_ptr<LeagueReward>>>();
    Log::Log("OnCanProcessLeagueRewards");
    for (const auto& reward : rewards) {
        if (!reward) continue;
        const std::string id = reward->league ? reward->league->id : std::string();
        Log::Log("OnCanProcessLeagueRewards---------->" + id);
        // The box is checked again for each reward, so a league repeated within one answer or
        // across several answers is added once. Rewards of leagues the player did not play are
        // left out.
        if (reward->you && reward->you->DidPlayed() && !CheckRewardAddedTORewardBox(id))
            rewardBoxList->push_back(std::make_shared<LeagueReward>(LeagueReward::EVENT_REWARD, reward, 0));
    }
    // Called even when nothing was added, so a listener waiting for the rewards still gets its
    // turn.
    if (auto cb = processReward) cb();
}

void AsyncController::OnGlobalLeaderboardSuccess(const std::shared_ptr<KV_Async::KV_GameScores>& scores,
                                                 const std::string& tag) {
    Log::Log("OnGlobalLeaderboardSuccess");
    if (auto cb = LeaderboardCallback) cb(scores, tag);
}

void AsyncController::OnGlobalLeaderboardFailure(int, const std::string&, const std::string&) {
    Log::Log("OnGlobalLeaderboardFailure");
    // Uses the same callback as success, with null scores and an empty tag, so a listener must
    // check the scores before reading them.
    if (auto cb = LeaderboardCallback) cb(nullptr, "");
}
