// The online layer's league reward check: completed member leagues the player played in are queued for
// their reward, own entries and member leagues the records lack are fetched, and leagues that can give
// nothing leave the membership map.
#include <algorithm>

#include "backend/KSException.h"
#include "core/foundations/TextHelpers.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/KV_Text.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"

namespace KV_Async {

namespace {
using Status = KV_AsyncMultiplayer::KV_LeagueStatus;

bool Add(std::vector<std::string>& list, const std::string& id) {
    if (id.empty() || std::find(list.begin(), list.end(), id) != list.end()) return false;
    list.push_back(id);
    return true;
}
std::string StoredId(const std::string& stored) {
    return KV_Text::ReplaceAll(stored, KV_Player::CrossPlatformPostFix, "");
}
bool IsRewardsTag(const std::string& tag) {
    return tag.find(KV_AsyncMultiplayer::rewardsTag) != std::string::npos;
}
}  // namespace

std::string KV_AsyncMultiplayer::RewardsTag(const std::string& leagueId, const std::string& boardId) {
    return rewardsTag + ";" + leagueId + ";" + boardId;
}

bool KV_AsyncMultiplayer::AddUnKnownLeagues(const std::string& leagueId) {
    return Add(unKnownLeagues, leagueId);
}

bool KV_AsyncMultiplayer::AddCheckingLeague(const std::string& boardId) {
    return Add(checkingLeagues, boardId);
}

bool KV_AsyncMultiplayer::AddRewardedLeagues(const std::shared_ptr<KV_League>& league,
                                             const std::shared_ptr<KV_GameScore>& you) {
    if (!league || !you || !you->DidPlayed()) return false;
    for (const auto& r : rewardedLeagues)
        if (r && r->league && r->you && r->league->id == league->id && r->you->id == you->id) return false;
    rewardedLeagues.push_back(std::make_shared<KV_LeagueRewardData>(league, you));
    return true;
}

void KV_AsyncMultiplayer::CheckForLeagueRewards(const std::vector<std::shared_ptr<KV_League>>* leagues,
                                                bool skipUnknownLeagues) {
    for (std::size_t i = rewardedLeagues.size(); i-- > 0;) {
        auto& r = rewardedLeagues[i];
        if (!r || !r->bIsRewarded) continue;
        r->Clear();
        rewardedLeagues.erase(rewardedLeagues.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!PlayerPresent()) return;
    const auto& map = player->existingLeagues;
    const KV_Leagues::List* list = leagues;
    if (!list && player->leagues && player->leagues->leagueList) list = player->leagues->leagueList.get();
    if (list && !list->empty() && map && !map->empty()) {
        for (const auto& league : *list) {
            if (!league || !league->leaderboardConfigs || league->Status() != Status::Completed) continue;
            for (const auto& [typeId, stored] : *map) {
                if (StoredId(stored) != league->id) continue;
                for (const auto& board : *league->leaderboardConfigs) {
                    if (!board) continue;
                    if (board->you && board->you->DidPlayed())
                        AddRewardedLeagues(league, board->you);
                    else if (AddCheckingLeague(board->id))
                        GetMyGameScores(board->id, RewardsTag(league->id, board->id));
                }
            }
        }
    }
    HandOverRewards();
    if (!skipUnknownLeagues) CheckUnknownLeagues();
}

void KV_AsyncMultiplayer::HandOverRewards() {
    if (rewardedLeagues.empty()) return;
    std::vector<std::string> ids;
    for (const auto& r : rewardedLeagues)
        if (r && r->league) ids.push_back(r->league->id);
    SetLeaguesOver(ids);
    // A copy: a handler may mark entries rewarded and start the next check.
    const auto queued = rewardedLeagues;
    OnCanProcessLeagueRewards.Raise(queued);
}

void KV_AsyncMultiplayer::CheckUnknownLeagues() {
    if (!PlayerPresent() || !player->existingLeagues || player->existingLeagues->empty()) return;
    const auto* list =
        player->leagues && player->leagues->leagueList ? player->leagues->leagueList.get() : nullptr;
    for (const auto& [typeId, stored] : *player->existingLeagues) {
        const std::string id = StoredId(stored);
        // Asked for when the list is empty or any league of it has another id; the details of a league that
        // is listed after all only settle it again.
        if (!list || list->empty()) {
            AddUnKnownLeagues(id);
            continue;
        }
        for (const auto& league : *list)
            if (!league || league->id != id) AddUnKnownLeagues(id);
    }
    const auto ids = unKnownLeagues;
    for (const auto& id : ids) GetLeagueInfo(id, RewardsTag(id, ""));
}

void KV_AsyncMultiplayer::RewardsFromEntry(const std::string& tag) {
    if (!IsRewardsTag(tag)) return;
    const auto parts = TextHelpers::Split(tag, ';');
    if (gameScore) {
        // The league may be one fetched by id or one of the player's list.
        std::vector<std::shared_ptr<KV_League>> candidates = leaguesInfo;
        if (PlayerPresent() && player->leagues && player->leagues->leagueList)
            candidates.insert(candidates.end(), player->leagues->leagueList->begin(),
                              player->leagues->leagueList->end());
        const auto entry = gameScore;
        for (const auto& league : candidates) {
            if (!league || !league->leaderboardConfigs || league->Status() != Status::Completed) continue;
            const auto& boards = *league->leaderboardConfigs;
            const bool onBoard = std::any_of(boards.begin(), boards.end(),
                                             [&](const auto& b) { return b && b->id == entry->id; });
            if (!onBoard) continue;
            if (entry->DidPlayed())
                AddRewardedLeagues(league, entry);
            else
                SetLeagueOver(league);
        }
        HandOverRewards();
    }
    // The board is released whatever the reply held, so a later check may ask again.
    const std::string board = parts.size() >= 3 && !parts[2].empty() ? parts[2]
                              : gameScore                            ? gameScore->id
                                                                     : std::string();
    std::erase(checkingLeagues, board);
}

void KV_AsyncMultiplayer::RewardsFromEntryFailure(const Ex& e, const std::string& tag) {
    if (!IsRewardsTag(tag)) return;
    const auto parts = TextHelpers::Split(tag, ';');
    // No entry on the board: the player took no part, so the league can give nothing.
    if (e.err_code == -11002 && parts.size() >= 2) SetLeagueOver(parts[1]);
    if (parts.size() >= 3 && !parts[2].empty()) std::erase(checkingLeagues, parts[2]);
}

}  // namespace KV_Async
