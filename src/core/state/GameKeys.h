#pragma once

/// The game-data version and the prefix of the game's own preference keys.
class GameKeys {
public:
    static constexpr const char* GameID = "RA4ZU.";
    /// Plain-store integer: 1 when local changes still have to reach the player's online game data.
    static constexpr const char* HAS_LOCAL_MODIFICATIONS = "RA4ZU.HAS_LOCAL_MODIFICATIONS";
    static constexpr const char* GAME_VERSION = "0.1.70";
};
