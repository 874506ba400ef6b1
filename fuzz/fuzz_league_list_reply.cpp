// The league-list service's reply as it arrives: read into leagues or the error it stands for, and the
// leagues taken into a player's list as the online layer takes them.
#include "FuzzSupport.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_RunningLeaguesReply.h"
#include "pvp/KV_League.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Setup();
    KV_Async::KV_AsyncMultiplayer::currentTimeInSeconds = 1'700'000'000;
    const auto reply = KV_Async::KV_RunningLeaguesReply::Read(fuzzsupport::Text(data, size));
    if (reply.error) {
        (void)reply.error->Message();
        return 0;
    }
    KV_Async::KV_Leagues leagues;
    for (const auto& entry : reply.leagues) {
        const int i =
            leagues.AddLeague(entry.league, KV_Async::KV_AsyncMultiplayer::KV_LeagueStatus::Started);
        if (i < 0) continue;
        auto& record = (*leagues.leagueList)[static_cast<std::size_t>(i)];
        record->type_id = entry.type_id;
        (void)record->TimeRemainingStr();
    }
    leagues.Update(1e9);
    (void)leagues.RunningLeagues();
    leagues.Clear();
    return 0;
}
