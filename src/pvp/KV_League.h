#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/KV_AsyncMultiplayer.h"
#include "pvp/KV_DataConfig.h"
#include "pvp/KV_LeaderboardConfig.h"
#include "pvp/KV_PlatformConfig.h"

namespace Kestrune {
struct KSLeague;
}

namespace KV_Async {

class KV_GameScore;

/// One league or event as the online layer knows it: its typed configuration sorted into five lists, a
/// status derived from the time remaining, and that time counted down on the layer's clock.
class KV_League {
public:
    static constexpr const char* TypeName = "KV_Async.KV_League";
    /// Seconds added to every positive remaining time.
    static inline std::int64_t timeOffsetSec = 30;
    static std::int64_t TimeOffset() { return timeOffsetSec; }
    using Status_t = KV_AsyncMultiplayer::KV_LeagueStatus;
    template <class T>
    using Configs = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::string type_id;  ///< key of the player's league membership map
    std::string game_id, device;
    bool bIsEligible = false;  ///< came from the own league-list service
    bool bIsCrossPlatform = false;
    std::int64_t startTimeStamp = -1, endTimeStamp = -1;
    /// -2 upcoming and not yet computed; -1 completed or not given; 0 endless or run out; else seconds left.
    double timeRemaining = -1;
    std::string name, description;
    Configs<KV_EligiblityConfig> eligiblityConfigs;  ///< each list absent until its first entry
    Configs<KV_RewardConfig> rewardConfigs;
    Configs<KV_CustomConfig> customConfigs;
    Configs<KV_LeaderboardConfig> leaderboardConfigs;
    Configs<KV_PlatformConfig> platformConfigs;

    Status_t Status() const { return status; }
    /// A change from a status other than None raises the layer's status-changed event.
    void SetStatus(Status_t value);
    bool IsUpcoming() const { return timeRemaining == -2; }
    bool IsCompleted() const { return timeRemaining == -1; }
    bool IsRunning() const { return timeRemaining > 0; }
    bool IsEndless() const { return endTimeStamp == 0 && timeRemaining == 0; }
    /// "DD D:HH H:MM M:SS S"; empty while the time is not above -1.
    std::string TimeRemainingStr() const;

    /// None when the backend league has no start time.
    static std::shared_ptr<KV_League> Create(const Kestrune::KSLeague& league);
    void CopyFrom(const Kestrune::KSLeague& league);
    /// Runs here when a platform entry is cross-platform or names this game and the login device.
    bool IsValidLeague() const;
    /// The first status, from the time remaining; nothing once a status is set.
    void UpdateStatus();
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
    using List = std::vector<std::shared_ptr<KV_League>>;

    std::vector<std::string> Ids;
    std::string type = TypeName;
    std::string userName;
    std::int32_t count = 0;
    std::shared_ptr<List> leagueList = std::make_shared<List>();

    /// The index of the added or refreshed league; -1 without a start time, when not valid here, or for a
    /// listed id no league holds.
    int AddLeague(const Kestrune::KSLeague& league, KV_AsyncMultiplayer::KV_LeagueStatus status);
    std::shared_ptr<KV_League> GetLeague(const std::string& leagueId) const;
    /// The started leagues (only the endless ones while the own league service is on); refilled per read.
    const List& RunningLeagues();
    /// The upcoming leagues, by the same rule.
    const List& UpComingLeagues();
    void Update(double elapsed);
    void Clear();

private:
    const List& Select(KV_AsyncMultiplayer::KV_LeagueStatus status, List& out);
    List runningLeagues, upComingLeagues;
};

/// A completed league waiting for its reward.
class KV_LeagueRewardData {
public:
    std::string userName;
    std::shared_ptr<KV_League> league;
    std::shared_ptr<KV_GameScore> you;
    bool bIsRewarded = false;

    KV_LeagueRewardData() = default;
    /// Also hands the entry to the first of the league's boards of its id whose own entry differs.
    KV_LeagueRewardData(std::shared_ptr<KV_League> league, std::shared_ptr<KV_GameScore> you);
    void Clear();
};

}  // namespace KV_Async
