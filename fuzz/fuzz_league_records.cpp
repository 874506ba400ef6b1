// League records and leaderboard entries as the backend and the league-list service send them: a league
// object read by the backend client and then sorted, validated and counted down by the game's records.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "backend/leaderboards/KSLeaderboard.h"
#include "backend/leagues/KSLeague.h"
#include "backend/users/KSUser.h"
#include "online/KV_AsyncMultiplayer.h"
#include "pvp/KV_GameScore.h"
#include "pvp/KV_League.h"

// Takes one JSON value through the backend's league, the player's list of leagues and a single
// league record, then builds a score view and a reward record for each leaderboard that record
// lists.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    auto object = nlohmann::json::parse(fuzzsupport::Text(data, size), nullptr, false);
    if (object.is_discarded()) return 0;
    // The clock is pinned to one second, so whatever is computed from it repeats when the same
    // input is run again.
    KV_Async::KV_AsyncMultiplayer::currentTimeInSeconds = 1'700'000'000;
    Kestrune::KSLeague league;
    // JSON members of an unexpected type can make the read throw; such a league is turned down and
    // the run ends normally.
    try {
        league.Update(object);
    } catch (const std::exception&) {
        return 0;
    }
    KV_Async::KV_Leagues leagues;
    // The same league is added under both statuses, so the second call meets a list that has
    // already been offered it.
    for (auto status : {KV_Async::KV_AsyncMultiplayer::KV_LeagueStatus::Started,
                        KV_Async::KV_AsyncMultiplayer::KV_LeagueStatus::UpComing})
        leagues.AddLeague(league, status);
    if (auto record = KV_Async::KV_League::Create(league)) {
        (void)record->IsValidLeague();
        record->UpdateStatus();
        (void)record->TimeRemainingStr();
        record->Update(1e9);
        (void)record->TimeRemainingStr();
        if (record->leaderboardConfigs)
            for (const auto& board : *record->leaderboardConfigs) {
                KV_Async::KV_GameScores view;
                view.id = board->id;
                Kestrune::KSLeaderboard page;
                page.lb_id = board->id;
                Kestrune::LBEntry entry;
                entry.user = Kestrune::KSUser::Make();
                if (board->you) entry.pos_delta = board->you->delta;
                page.entries.push_back(entry);
                view.PopulateYou(&entry);
                view.Populate(view.global, &page);
                KV_Async::KV_LeagueRewardData reward(record, view.you);
            }
    }
    leagues.Update(1e9);
    (void)leagues.RunningLeagues();
    leagues.Clear();
    return 0;
}
