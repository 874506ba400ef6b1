#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pvp/PVPLeagueCustomConfig.h"
#include "pvp/PVPLeagueMilestoneReward.h"
#include "pvp/PVPLeaguePopUpData.h"
#include "pvp/PVPLeaguePrizeReward.h"
#include "pvp/PVPLeagueRule.h"
#include "pvp/PVPRewardItem.h"

namespace KV_Async {
class KV_League;
}
namespace engine {
class Sprite;
}
class UIManager;

/// The league or event the player takes part in, as the menus and the reward delivery see it: its reward
/// content (start popup, prize bands, milestones, rules), its custom settings, the milestone progress kept
/// in two preferences, and its leaderboard requests.
class PVPLeagueData {
public:
    using League = std::shared_ptr<KV_Async::KV_League>;
    static constexpr const char* GIVENMILESTONEREWARDVP = "GIVENMILESTONEREWARDVP";
    static constexpr const char* GIVENMILESTONEREWARDVPindex = "GIVENMILESTONEREWARDVPindex";
    static constexpr int RewardExpiryTimeInDaysconst = 30;

    std::vector<PVPLeaguePrizeReward> prizeContainer;
    /// In the order given.
    std::vector<PVPLeagueMilestoneReward> milestoneContainer;
    std::vector<PVPLeagueRule> rulesContianer;
    PVPLeaguePopUpData eventStartPopUpdata;
    League currentSelectedleague;
    PVPLeagueCustomConfig customConfigdata;
    /// Chosen from a list, and a league was found.
    bool isNeweleague = false;

    explicit PVPLeagueData(League league);
    /// The global event, else the last lifetime or global-event-points league; leagues without reward
    /// content and other eligibilities are passed over.
    explicit PVPLeagueData(const std::vector<League>& leagues);

    /// Reads the league's reward content and custom settings; a piece that is absent or unreadable keeps
    /// the earlier value.
    void ProcessLeagueData(League league);
    void SetCustomDataconfig();
    std::optional<std::string> GetCurrentSelectedLeagueCustomData(const std::string& key) const;
    /// The text form of the key's value in the league's first custom entry.
    static std::optional<std::string> GetCurrentSelectedLeagueCustomData(const League& league,
                                                                         const std::string& key);
    std::string GetEventName() const;
    static EVENT_TYPE GetEventType(const League& league);
    static LEAGUE_TYPE GetLeagueType(const League& league);
    /// The first reward entry carries "content".
    static bool IsValidLeague(const League& league);
    static bool IsGlobalEvent(const KV_Async::KV_League* league);
    static std::optional<std::string> GetEligiblityType(const League& league);

    /// The first band holding the rank, both ends included.
    const PVPLeaguePrizeReward* GetUserReward(int rank) const;
    const std::vector<std::shared_ptr<PVPRewardItem>>* GetUserRewardItem(int rank) const;
    /// The first milestone after the last given index that the points reach.
    const PVPLeagueMilestoneReward* GetUserMileStoneRewardItem(int victoryPoints) const;
    /// The victory points of the last milestone; 0 without milestones.
    int GetMaxMileStoneVP() const;
    static void SetMileStoneRewardVP(int victoryPoints);
    static int GetMileStoneRewardVP();
    static void SetLastGivenMileStoneRewardVPindex(int index);
    static int GetLastGivenMileStoneRewardVPindex();
    /// The custom "RewardExpiryTimeInDays", 30 without it.
    int GetRewardExpiryTimeInDays() const;

    /// The board round the player on the league's first leaderboard, tagged with the league id.
    void GetTopNearleaderboard(int topCount, int countAbove, int countBelow) const;
    /// The player's own entry on the league's first leaderboard ("FORMILESTONEREWARD").
    void GetMyScore() const;
    engine::Sprite* SetItemImages(PVPRewardItem& item) const;
    /// Analytics "Live_Event_Menu" for the panel.
    static void SendLeagueKVA(const std::string& panelName);
    /// The current league's name, event kind and, for a league event, tier; empty without one.
    static std::string GetKVAEventString();

private:
    const std::string* FirstLeaderboardId() const;
};
