#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace KV_Async {
class KV_League;
}

namespace testsupport {

/// The sample league "Spring" as the backend writes it: a platform entry for the sample game id, one
/// leaderboard, reward content with a start popup, prize bands (1-99, 100-999, "5000+"), two milestones
/// and rules, and custom settings of a silver league event open to lifetime victory points. The reward
/// content is written the way the league service does: keys in mixed case, values as texts holding JSON
/// and whole numbers as texts.
nlohmann::json SampleLeagueJson(std::int64_t start, std::int64_t end, std::int64_t remaining);
/// The reward content alone, as one JSON text.
std::string SampleLeagueContent();
/// The sample league as the online layer keeps it.
std::shared_ptr<KV_Async::KV_League> SampleLeague(std::int64_t start = 1'700'000'000,
                                                  std::int64_t end = 1'700'086'400,
                                                  std::int64_t remaining = 86'400);

}  // namespace testsupport
