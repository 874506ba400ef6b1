#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KV_Async {

class KV_ProfileScores;
class KV_User;

/// One ranked entry of a leaderboard (least form: what the online layer attaches scores to).
class KV_GameScore {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GameScore";

    std::string type = TypeName;
    std::string id;  ///< the board id
    std::string userName;
    std::string firstName, lastName, name, picUrl;
    double score = 0;
    std::int64_t rank = 0;
    std::optional<std::int64_t> rankDelta;
    std::shared_ptr<KV_ProfileScores> profileScores;

    bool DidPlayed() const { return rankDelta.has_value(); }
    /// Takes the scores when their user name is the entry's and the entry's non-empty board id is `boardId`.
    void UpdateProfileScores(const std::shared_ptr<KV_ProfileScores>& scores, const std::string& boardId);
    /// Fetches the entry's user's profile scores, tagged "KV_Async.KV_GameScore;board;user".
    void GetProfileScores();
};

/// A leaderboard view: the player's own entry and the global, friends and nearby lists.
class KV_GameScores {
public:
    std::string id;
    std::int64_t totalEntries = -1;
    std::shared_ptr<KV_GameScore> you;
    std::vector<std::shared_ptr<KV_GameScore>> global, friends, nearby;

    void UpdateProfileScores(const std::shared_ptr<KV_ProfileScores>& scores, const std::string& boardId);
};

}  // namespace KV_Async
