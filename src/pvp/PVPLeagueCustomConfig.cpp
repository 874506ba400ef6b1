/*
 * Gives a league's event kind and tier their localised labels and pictures, and converts setting
 * texts into the three enums. The Parse overloads share ParseMember and differ only in the table
 * of names they pass. The label and picture getters read EventType and LeagueType as they stand at
 * the time of the call and cache nothing here.
 */
#include "pvp/PVPLeagueCustomConfig.h"

#include <utility>
#include <vector>

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/UtilityClass.h"
#include "engine/rendering/Sprite.h"
#include "plugins/foundation/Util.h"

namespace {

// The exact name wins, then a number equal to a listed value. For LEAGUE_TYPE both "GOLD_LEAGUE"
// and "2" give GOLD_LEAGUE, while "7" returns false and leaves out as it was, so callers can
// preload it with a fallback.
template <class E>
bool ParseMember(const std::string& text, const std::vector<std::pair<std::string, E>>& names, E& out) {
    for (const auto& [name, value] : names)
        if (name == text) {
            out = value;
            return true;
        }
    if (auto number = KVPlugins::Utilities::Util::TryConvertStringTo<int>(text))
        for (const auto& [name, value] : names)
            if (static_cast<int>(value) == *number) {
                out = value;
                return true;
            }
    return false;
}

engine::Sprite* Picture(const char* path) {
    return GeneralUtils::UtilityClass::Load<engine::Sprite>(path);
}

}  // namespace

std::string PVPLeagueCustomConfig::GetEventTypeName() const {
    return LocalizationManager::GetTranslation(EventType == EVENT_TYPE::LEAGUE_EVENT ? "key_LEAGUE_EVENT"
                                                                                     : "key_GLOBAL_EVENT");
}

std::string PVPLeagueCustomConfig::GetLeagueTypeName() const {
    switch (LeagueType) {
        case LEAGUE_TYPE::BRONZE_LEAGUE:
            return LocalizationManager::GetTranslation("key_BronzeLeague");
        case LEAGUE_TYPE::SILVER_LEAGUE:
            return LocalizationManager::GetTranslation("key_SilverLeague");
        case LEAGUE_TYPE::GOLD_LEAGUE:
            return LocalizationManager::GetTranslation("key_GoldLeague");
    }
    // Reached only if LeagueType holds a number outside the enum, which Parse never produces.
    return {};
}

engine::Sprite* PVPLeagueCustomConfig::GetEventSprite() const {
    return Picture(EventType == EVENT_TYPE::LEAGUE_EVENT ? "UIIcons/PVP/League_event"
                                                         : "UIIcons/PVP/global_event");
}

engine::Sprite* PVPLeagueCustomConfig::GetLeagueSprite() const {
    // LeagueType defaults to BRONZE_LEAGUE even for a global event, so without this test such an
    // event would show the bronze picture.
    if (EventType != EVENT_TYPE::LEAGUE_EVENT) return nullptr;
    switch (LeagueType) {
        case LEAGUE_TYPE::BRONZE_LEAGUE:
            return Picture("UIIcons/PVP/league_bootcamp");
        case LEAGUE_TYPE::SILVER_LEAGUE:
            return Picture("UIIcons/PVP/league_commander");
        case LEAGUE_TYPE::GOLD_LEAGUE:
            return Picture("UIIcons/PVP/league_specialOps");
    }
    return nullptr;
}

bool PVPLeagueCustomConfig::Parse(const std::string& text, EVENT_TYPE& out) {
    return ParseMember<EVENT_TYPE>(
        text, {{"GLOBAL_EVENT", EVENT_TYPE::GLOBAL_EVENT}, {"LEAGUE_EVENT", EVENT_TYPE::LEAGUE_EVENT}}, out);
}

bool PVPLeagueCustomConfig::Parse(const std::string& text, LEAGUE_ELIGIBLITY_TYPE& out) {
    using L = LEAGUE_ELIGIBLITY_TYPE;
    // A member added to the enum needs a row here too, since the number form is also checked
    // against this table.
    return ParseMember<L>(text,
                          {{"LIFE_TIME_VP", L::LIFE_TIME_VP},
                           {"GLOBAL_EVENT_VP", L::GLOBAL_EVENT_VP},
                           {"VEHICLE", L::VEHICLE},
                           {"WEAPON", L::WEAPON},
                           {"CURRENCY", L::CURRENCY}},
                          out);
}

bool PVPLeagueCustomConfig::Parse(const std::string& text, LEAGUE_TYPE& out) {
    using L = LEAGUE_TYPE;
    return ParseMember<L>(text,
                          {{"BRONZE_LEAGUE", L::BRONZE_LEAGUE},
                           {"SILVER_LEAGUE", L::SILVER_LEAGUE},
                           {"GOLD_LEAGUE", L::GOLD_LEAGUE}},
                          out);
}
