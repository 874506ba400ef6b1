#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace services::standin {

/// The sample league "Spring" as the backend writes it: a platform entry for the sample game id, one
/// leaderboard, reward content with a start popup, prize bands (1-99, 100-999, "5000+"), two milestones
/// and rules, and custom settings of a silver league event open to lifetime victory points. The reward
/// content is written the way the league service does: keys in mixed case, values as texts holding JSON
/// and whole numbers as texts.
nlohmann::json SampleLeagueJson(std::int64_t start, std::int64_t end, std::int64_t remaining);
/// The reward content alone, as one JSON text.
std::string SampleLeagueContent();

}  // namespace services::standin
