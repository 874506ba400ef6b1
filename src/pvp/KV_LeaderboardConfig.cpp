/*
 * Builds a leaderboard's settings from a map of JSON values, picking out known keys and checking
 * value types. CopyFrom passes the nested "user_rank" object to ReadUserRank, which joins the
 * current player's identity from the online layer with the place given in the JSON. The board id
 * is stamped on that place last.
 */
#include "pvp/KV_LeaderboardConfig.h"

#include "online/KV_Player.h"
#include "pvp/KV_GameScore.h"

namespace KV_Async {

namespace {
// The type is checked first because get<std::string>() throws on a JSON value that is not a
// string.
std::string TextOf(const nlohmann::json& v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}
}  // namespace

std::shared_ptr<KV_LeaderboardConfig> KV_LeaderboardConfig::Create(
    const std::map<std::string, nlohmann::json>* map) {
    if (!map || map->empty()) return nullptr;
    auto entry = std::make_shared<KV_LeaderboardConfig>();
    entry->CopyFrom(*map);
    return entry;
}

void KV_LeaderboardConfig::CopyFrom(const std::map<std::string, nlohmann::json>& map) {
    using Save = KV_AsyncMultiplayer::KV_Score_Save_Type;
    using Order = KV_AsyncMultiplayer::KV_Score_Order_Type;
    for (const auto& [key, value] : map) {
        if (key == "lb_name") {
            name = TextOf(value);
        } else if (key == "lb_description") {
            description = TextOf(value);
        } else if (key == "lb_field") {
            field = TextOf(value);
        } else if (key == "lb_id") {
            id = TextOf(value);
        } else if (key == "lb_save_order") {
            const auto text = TextOf(value);
            // Any other text leaves the earlier setting in place, which is None on a new board.
            if (text == "replace") scoreSaveType = Save::Replace;
            if (text == "add") scoreSaveType = Save::Add;
        } else if (key == "lb_ordering") {
            const auto text = TextOf(value);
            if (text == "asc") scoreOredring = Order::Ascending;
            if (text == "desc") scoreOredring = Order::Descending;
        } else if (key == "total_entries") {
            if (value.is_number_integer()) totalEntries = value.get<std::int64_t>();
        } else if (key == "user_rank" && value.is_object()) {
            ReadUserRank(value);
        }
    }
    // The own place belongs to this board, whichever order the keys came in.
    if (you && you->id.empty()) you->id = id;
}

void KV_LeaderboardConfig::ReadUserRank(const nlohmann::json& rank) {
    // An existing place is reused, so numbers missing from `rank` keep their earlier values.
    if (!you) you = std::make_shared<KV_GameScore>();
    auto* layer = KV_AsyncMultiplayer::Instance();
    // Without a layer or a current player, the names and picture stay as they are and just the
    // numbers below are read.
    if (const auto player = layer ? layer->CurrentPlayer() : nullptr) {
        you->userName = player->userName;
        you->firstName = player->firstName;
        you->lastName = player->lastName;
        you->name = player->firstName.empty() ? player->userName : player->firstName;
        you->picUrl = player->picUrl;
        you->SetPic(player->GetPic());
        you->LoadPicture(false);
    }
    if (auto v = rank.find("rank_global"); v != rank.end() && v->is_number_integer())
        you->rank = v->get<std::int64_t>();
    if (auto v = rank.find("score"); v != rank.end() && v->is_number()) you->score = v->get<double>();
    // Left unset on a fresh place when the key is missing, so DidPlayed() stays false.
    if (auto v = rank.find("global_delta"); v != rank.end() && v->is_number_integer())
        you->delta = v->get<std::int64_t>();
}

}  // namespace KV_Async
