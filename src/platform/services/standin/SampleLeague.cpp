#include "services/standin/SampleLeague.h"

namespace services::standin {

using nlohmann::json;

std::string SampleLeagueContent() {
    const json prizes = {
        {"Array",
         {{{"index", 1},
           {"startRank", 1},
           {"endRank", "99"},
           {"rewardName", "Top 99"},
           {"RewardArray",
            {{{"ItemType", "Currency"}, {"ItemKey", "PREMIUM"}, {"ItemCount", 500}},
             {{"ItemType", 5}, {"ItemKey", "GOLD_LEAGUE"}, {"ItemCount", 1}}}}},
          {{"index", 2},
           {"startRank", 100},
           {"endRank", 999},
           {"rewardName", "Top 999"},
           {"RewardArray", {{{"ItemType", "Currency"}, {"ItemKey", "GRIND"}, {"ItemCount", "2000"}}}}},
          {{"index", 3},
           {"startRank", 5000},
           {"endRank", 99999},
           {"rewardName", "5000+"},
           {"RewardArray", {{{"ItemType", "Energy"}, {"ItemKey", "ENERGY"}, {"ItemCount", 1}}}}}}}};
    const json milestones = {
        {"array",
         {{{"Index", 1},
           {"MileStoneVP", "50"},
           {"rewardName", "First steps"},
           {"RewardArray", {{{"ItemType", "Currency"}, {"ItemKey", "INTEL"}, {"ItemCount", 300}}}}},
          {{"Index", 2},
           {"mileStoneVP", 100},
           {"rewardName", "Veteran"},
           {"RewardArray",
            {{{"ItemType", "Currency"}, {"ItemKey", "PREMIUM"}, {"ItemCount", 50}},
             {{"ItemType", "Energy"}, {"ItemKey", "ENERGY"}, {"ItemCount", 2}}}}}}}};
    const json rules = {{"Array",
                         {{{"titleText", "Win points"},
                           {"bodyText", "Attack bases#Defend yours"},
                           {"iconString", json::array()}},
                          {{"titleText", "Climb"}, {"bodyText", "Rank high"}}}}};
    const json content = {{"POPUP", {{"Text", "The Spring event has begun"}, {"iconString", json::array()}}},
                          {"prizes", prizes.dump()},
                          {"MILESTONEREWARDS", milestones},
                          {"Rules", rules}};
    return content.dump();
}

json SampleLeagueJson(std::int64_t start, std::int64_t end, std::int64_t remaining) {
    return {
        {"league_id", "sample_league"},
        {"name", "Spring"},
        {"description", "The sample league"},
        {"start_time_timestamp", start},
        {"start_time", "2023-11-14 22:13:20"},
        {"end_time_timestamp", end},
        {"end_time", "2023-11-15 22:13:20"},
        {"time_remaining", {{"total_seconds", remaining}}},
        {"config",
         {{{"config_type", "platform"}, {"config_data", {{{"game_id", "hovren-android"}, {"device", ""}}}}},
          {{"config_type", "leaderboards"},
           {"config_data",
            {{{"lb_id", "sample_board"}, {"lb_name", "Spring board"}, {"lb_ordering", "desc"}}}}},
          {{"config_type", "rewards"}, {"config_data", {{{"content", SampleLeagueContent()}}}}},
          {{"config_type", "custom"},
           {"config_data",
            {{{"EventType", "LEAGUE_EVENT"},
              {"EligiblityType", "LIFE_TIME_VP"},
              {"LeagueType", "SILVER_LEAGUE"}}}}}}}};
}

}  // namespace services::standin
