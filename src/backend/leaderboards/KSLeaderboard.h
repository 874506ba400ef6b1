#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

class KSUser;

/// A board ranked by one profile score; its key is the member name in lower case.
enum class LBType { WINS = 0, PLAYED = 1, LEVEL = 2, WIN_LOSS_RATIO = 3, RP = 4, XP = 5, HP = 6 };
std::string LBTypeKey(LBType type);

/// One ranked user on a board.
struct LBEntry {
    std::shared_ptr<KSUser> user;
    std::uint64_t rank = 0;
    std::uint64_t rank_friends = 0;
    double score = 0;
    std::optional<std::int64_t> pos_delta;
};

/// One board of a reply; every reply makes new ones.
struct KSLeaderboard {
    std::optional<std::string> lb_id;
    std::optional<LBType> type;  ///< set only when a type was asked without a board id
    std::optional<std::string> field;
    std::vector<LBEntry> entries;
    std::int64_t total_entries = -1;
};

}  // namespace Kestrune
