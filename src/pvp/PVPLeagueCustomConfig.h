#pragma once
#include <string>

namespace engine {
class Sprite;
}

enum class EVENT_TYPE : int { GLOBAL_EVENT = 0, LEAGUE_EVENT = 1 };
enum class LEAGUE_ELIGIBLITY_TYPE : int {
    LIFE_TIME_VP = 0,
    GLOBAL_EVENT_VP = 1,
    VEHICLE = 2,
    WEAPON = 3,
    CURRENCY = 4
};
enum class LEAGUE_TYPE : int { BRONZE_LEAGUE = 0, SILVER_LEAGUE = 1, GOLD_LEAGUE = 2 };

/// A league's custom settings: what kind of event it is, who may enter and how long its rewards stay.
class PVPLeagueCustomConfig {
public:
    EVENT_TYPE EventType = EVENT_TYPE::GLOBAL_EVENT;
    LEAGUE_ELIGIBLITY_TYPE EligiblityType = LEAGUE_ELIGIBLITY_TYPE::LIFE_TIME_VP;
    LEAGUE_TYPE LeagueType = LEAGUE_TYPE::BRONZE_LEAGUE;
    int EligiblityCurrencyType = 0;
    std::string EligibilityKey;
    int EligibilityAmount = 0;
    int RewardExpiryTimeInDays = 0;

    /// The localised label of the event kind.
    std::string GetEventTypeName() const;
    /// The localised label of the league tier; empty for a value outside the tiers.
    std::string GetLeagueTypeName() const;
    engine::Sprite* GetEventSprite() const;
    /// None for a global event.
    engine::Sprite* GetLeagueSprite() const;

    /// The member named by the text (or given by its number); false, leaving `out`, for neither.
    static bool Parse(const std::string& text, EVENT_TYPE& out);
    static bool Parse(const std::string& text, LEAGUE_ELIGIBLITY_TYPE& out);
    static bool Parse(const std::string& text, LEAGUE_TYPE& out);
};
