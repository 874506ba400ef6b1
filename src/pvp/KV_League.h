#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "online/KV_AsyncMultiplayer.h"

namespace Kestrune {
struct KSLeague;
}

namespace KV_Async {

class KV_GameScore;

/// One league or event as the online layer knows it (least form: identity, status, timing, platform
/// validity and its leaderboards with the player's entry).
class KV_League {
public:
    static constexpr const char* TypeName = "KV_Async.KV_League";
    static inline std::int64_t timeOffsetSec = 30;
    using Status_t = KV_AsyncMultiplayer::KV_LeagueStatus;

    struct LeaderboardConfig {
        std::string id;
        std::shared_ptr<KV_GameScore> you;
    };
    struct PlatformConfig {
        std::string game_id, device;
        bool IsCrossPlatform() const;
    };

    std::string type = TypeName;
    std::string id;
    std::string type_id;
    std::string name, description;
    bool bIsEligible = false;
    bool bIsCrossPlatform = false;
    std::int64_t startTimeStamp = -1, endTimeStamp = -1;
    double timeRemaining = -1;
    std::shared_ptr<std::vector<std::map<std::string, nlohmann::json>>> customConfigs;
    std::shared_ptr<std::vector<LeaderboardConfig>> leaderboardConfigs;
    std::shared_ptr<std::vector<PlatformConfig>> platformConfigs;

    Status_t Status() const { return status; }
    void SetStatus(Status_t value);
    bool IsEndless() const { return endTimeStamp == 0 && timeRemaining == 0; }

    /// None when the backend league has no start time.
    static std::shared_ptr<KV_League> Create(const Kestrune::KSLeague& league);
    void CopyFrom(const Kestrune::KSLeague& league);
    bool IsValidLeague() const;
    void RefreshTimeRemaining();
    void calculateTimeRemaining();
    void Update(double elapsed);
    void Clear();

private:
    Status_t status = Status_t::None;
};

/// The logged-in player's known leagues.
class KV_Leagues {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Leagues";

    std::string type = TypeName;
    std::string userName;
    std::int32_t count = 0;
    std::shared_ptr<std::vector<std::shared_ptr<KV_League>>> leagueList =
        std::make_shared<std::vector<std::shared_ptr<KV_League>>>();

    /// The index of the added or refreshed league; -1 without a start time, when not valid here, or for a
    /// listed id no league holds.
    int AddLeague(const Kestrune::KSLeague& league, KV_AsyncMultiplayer::KV_LeagueStatus status);
    std::shared_ptr<KV_League> GetLeague(const std::string& leagueId) const;
    /// The started leagues (only the endless ones while the own league service is on).
    const std::vector<std::shared_ptr<KV_League>>& RunningLeagues();
    void Update(double elapsed);
    void Clear();

private:
    std::vector<std::string> Ids;
    std::vector<std::shared_ptr<KV_League>> runningLeagues;
};

/// A completed league waiting for its reward.
class KV_LeagueRewardData {
public:
    std::string userName;
    std::shared_ptr<KV_League> league;
    std::shared_ptr<KV_GameScore> you;
    bool bIsRewarded = false;

    KV_LeagueRewardData() = default;
    KV_LeagueRewardData(std::shared_ptr<KV_League> league, std::shared_ptr<KV_GameScore> you);
    void Clear();
};

}  // namespace KV_Async
