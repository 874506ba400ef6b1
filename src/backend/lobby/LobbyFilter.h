#pragma once
#include <string>

namespace Kestrune {

/// Which value of the users the server compares: the level or the profile score "rp" or "xp".
enum class LobbyFilter { LEVEL = 0, RP = 1, XP = 2 };

inline std::string LobbyFilterName(LobbyFilter filter) {
    return filter == LobbyFilter::RP ? "rp" : filter == LobbyFilter::XP ? "xp" : "level";
}

}  // namespace Kestrune
