#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}
namespace Kestrune {
struct KSLeaderboard;
struct LBEntry;
}  // namespace Kestrune

namespace KV_Async {

class KV_ProfileScores;
class KV_User;

/// One leaderboard entry as the game shows it: a player's names, picture, score, rank and rank change on
/// one board.
class KV_GameScore : public std::enable_shared_from_this<KV_GameScore> {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GameScore";

    std::string type = TypeName;
    std::string userName;
    std::string firstName, lastName, email;
    std::string name;
    std::string id;  ///< the board id
    double score = 0;
    std::int64_t rank = 0;
    std::int64_t bestRank = 0;
    std::optional<std::int64_t> delta;  ///< present only when the user took part in the board's period
    std::int64_t rankFriends = 0;
    std::string picUrl;
    std::shared_ptr<engine::Texture2D> pic;
    std::shared_ptr<KV_User> user;  ///< made by GetUser
    std::shared_ptr<KV_ProfileScores> profileScores;

    /// None for no entry; starts the picture load.
    static std::shared_ptr<KV_GameScore> Create(const Kestrune::LBEntry* entry);

    bool DidPlayed() const { return delta.has_value(); }
    /// No texture changes nothing.
    void SetPic(const std::shared_ptr<engine::Texture2D>& texture);
    const std::shared_ptr<engine::Texture2D>& GetPic() const { return pic; }
    /// From the picture cache unless forced; downloads when forced or no usable picture is held.
    void LoadPicture(bool forced);
    void OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture);
    void OnPicFailure(const std::string&) {}
    /// The entry as a user, made once and refreshed; the view made before (or none) without a user name.
    std::shared_ptr<KV_User> GetUser();
    /// Asks for the entry's user's profile scores, tagged "KV_Async.KV_GameScore;board;user".
    void GetProfileScores();
    /// Takes the scores when their user name is the entry's and the entry's non-empty board id is `boardId`.
    void UpdateProfileScores(const std::shared_ptr<KV_ProfileScores>& scores, const std::string& boardId);
};

/// A leaderboard view: the player's own entry and the global, friends and nearby lists of one board.
class KV_GameScores {
public:
    static constexpr const char* TypeName = "KV_Async.KV_GameScores";
    using List = std::vector<std::shared_ptr<KV_GameScore>>;

    std::string type = TypeName;
    std::string gameType;
    std::string id;  ///< the board id
    std::shared_ptr<KV_GameScore> you;
    std::shared_ptr<List> global, friends, nearBy;  ///< absent until filled
    std::int64_t totalEntries = -1;

    /// `you` becomes a new entry of the view's board; nothing for no entry.
    void PopulateYou(const Kestrune::LBEntry* entry);
    /// Appends the board's entries to `list` (made when absent); nothing for no board or no entries.
    void Populate(std::shared_ptr<List>& list, const Kestrune::KSLeaderboard* board);
    void UpdateProfileScores(const std::shared_ptr<KV_ProfileScores>& scores, const std::string& boardId);
    void Clear();
};

}  // namespace KV_Async
