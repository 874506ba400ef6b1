#pragma once
#include <string>

#include "engine/math/Color.h"

/// One leaderboard row. The player's own display name and the four row colours are shared by all rows, so
/// a row knows by itself whether it is the player's and how it is coloured.
class Player {
public:
    std::string name;
    std::string srNo;
    std::string score;

    /// The player's own display name, shared by all rows.
    static inline std::string userName;

    /// The rank and name colours of every row, and the two used for the player's own row.
    static void SetColors(const engine::Color& rank, const engine::Color& text,
                          const engine::Color& hilightRank, const engine::Color& hilightText);
    /// All four white again.
    static void ResetColors();

    engine::Color srColor() const { return isPlayer() ? s_hilightSrColor : s_srColor; }
    engine::Color nameColor() const { return isPlayer() ? s_hilightNameColor : s_nameColor; }
    /// The row's name is the player's, ignoring case.
    bool isPlayer() const;

private:
    static inline engine::Color s_srColor = engine::Color::white();
    static inline engine::Color s_nameColor = engine::Color::white();
    static inline engine::Color s_hilightSrColor = engine::Color::white();
    static inline engine::Color s_hilightNameColor = engine::Color::white();
};
