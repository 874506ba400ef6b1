/*
 * Parses the sample JSON into a backend league, then copies that into the online type, so a test's
 * league passes through both conversion steps.
 */
#include "support/SampleLeague.h"

#include "backend/leagues/KSLeague.h"
#include "pvp/KV_League.h"

namespace testsupport {

std::shared_ptr<KV_Async::KV_League> SampleLeague(std::int64_t start, std::int64_t end,
                                                  std::int64_t remaining) {
    Kestrune::KSLeague backend;
    backend.Update(SampleLeagueJson(start, end, remaining));
    auto league = std::make_shared<KV_Async::KV_League>();
    league->CopyFrom(backend);
    return league;
}

}  // namespace testsupport
