#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KV_Async {
class KV_League;
}

/// The league the player takes part in (least form: the selected league, its milestones by victory
/// points, the last milestone given and the reward expiry).
class PVPLeagueData {
public:
    static constexpr const char* GIVENMILESTONEREWARDVP = "GIVENMILESTONEREWARDVP";
    static constexpr const char* GIVENMILESTONEREWARDVPindex = "GIVENMILESTONEREWARDVPindex";

    std::shared_ptr<KV_Async::KV_League> currentSelectedleague;
    /// Victory points of each milestone, ascending; empty until the league's reward content is read.
    std::vector<int> mileStoneRewardVP;

    explicit PVPLeagueData(std::shared_ptr<KV_Async::KV_League> league);
    /// Chosen from a list: the first league.
    explicit PVPLeagueData(const std::vector<std::shared_ptr<KV_Async::KV_League>>& leagues);

    /// Asks for the player's entry on the selected league's first leaderboard ("FORMILESTONEREWARD").
    void GetMyScore() const;
    /// The next milestone past the last one given that the points reach, or none.
    std::optional<int> GetUserMileStoneRewardItem(int victoryPoints) const;
    void SetMileStoneRewardVP(int victoryPoints) const;
    /// The reward items of the prize band holding the rank; none while no prize bands are read.
    std::optional<std::vector<std::string>> GetUserRewardItem(int rank) const;
    int GetRewardExpiryTimeInDays() const { return 30; }
};
