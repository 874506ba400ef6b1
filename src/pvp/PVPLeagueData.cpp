#include "pvp/PVPLeagueData.h"

#include "engine/platform/PlayerPrefs.h"
#include "online/AsyncController.h"
#include "pvp/KV_League.h"

PVPLeagueData::PVPLeagueData(std::shared_ptr<KV_Async::KV_League> league)
    : currentSelectedleague(std::move(league)) {}

PVPLeagueData::PVPLeagueData(const std::vector<std::shared_ptr<KV_Async::KV_League>>& leagues) {
    if (!leagues.empty()) currentSelectedleague = leagues.front();
}

void PVPLeagueData::GetMyScore() const {
    if (!currentSelectedleague || !currentSelectedleague->leaderboardConfigs ||
        currentSelectedleague->leaderboardConfigs->empty())
        return;
    const auto& board = currentSelectedleague->leaderboardConfigs->front();
    if (!board) return;
    if (auto* layer = KV_AsyncMultiplayer::Instance())
        layer->GetMyGameScores(board->id, AsyncController::MilestoneTag);
}

std::optional<int> PVPLeagueData::GetUserMileStoneRewardItem(int victoryPoints) const {
    const int given = engine::PlayerPrefs::GetInt(GIVENMILESTONEREWARDVP, 0);
    std::optional<int> reached;
    for (int vp : mileStoneRewardVP)
        if (vp > given && vp <= victoryPoints) reached = vp;
    return reached;
}

void PVPLeagueData::SetMileStoneRewardVP(int victoryPoints) const {
    engine::PlayerPrefs::SetInt(GIVENMILESTONEREWARDVP, victoryPoints);
    engine::PlayerPrefs::Save();
}

std::optional<std::vector<std::string>> PVPLeagueData::GetUserRewardItem(int) const {
    return std::nullopt;
}
