/*
 * Declares a league builder whose default end lies 86,400 after its start, matching the default
 * remaining time.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "services/standin/SampleLeague.h"

namespace KV_Async {
// Enough for the shared_ptr below; callers that use its members include pvp/KV_League.h.
class KV_League;
}

namespace testsupport {

using services::standin::SampleLeagueContent;
using services::standin::SampleLeagueJson;
/// The sample league as the online layer keeps it.
std::shared_ptr<KV_Async::KV_League> SampleLeague(std::int64_t start = 1'700'000'000,
                                                  std::int64_t end = 1'700'086'400,
                                                  std::int64_t remaining = 86'400);

}  // namespace testsupport
